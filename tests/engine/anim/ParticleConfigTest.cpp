// Reading particle-designer property lists, and rejecting broken ones with the file, the key
// and the fault.
#include <gtest/gtest.h>

#include <ostream>

#include "SkeletonFixture.h"
#include "engine/anim/ParticleConfig.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::animFixture;
using testing_support::readFile;

// Loads the intact fixture and checks the values it yields, then damages copies of that same
// fixture, one replacement at a time, and expects each to be refused. Both halves go through
// loadParticleConfig, which hands back a config or, on failure, something that tests false with
// the reason in the fault string. The search strings of the broken cases are literal text from
// sparks.plist, so an edit to the fixture can upset either half.
TEST(ParticleConfig, DesignerKeysReadBack) {
    std::string fault;
    auto c = loadParticleConfig(animFixture("sparks.plist"), fault);
    ASSERT_TRUE(c) << fault;
    EXPECT_EQ(c->maxParticles, 100);
    EXPECT_FLOAT_EQ(c->duration, 1);
    EXPECT_EQ(c->emitter, ParticleConfig::Emitter::GRAVITY);
    EXPECT_FLOAT_EQ(c->angle, 90);
    EXPECT_FLOAT_EQ(c->angleVariance, 30);
    EXPECT_FLOAT_EQ(c->gravity.y, -300);
    EXPECT_FLOAT_EQ(c->radialAccelerationVariance, 5);
    EXPECT_FLOAT_EQ(c->tangentialAcceleration, -20);
    EXPECT_FLOAT_EQ(c->startColor.g, 0.8f);
    EXPECT_FLOAT_EQ(c->startColorVariance.b, 0.1f);
    EXPECT_FLOAT_EQ(c->finishColor.a, 0);
    EXPECT_FLOAT_EQ(c->finishSizeVariance, 2);  // the designer's capitalised spelling
    EXPECT_FLOAT_EQ(c->rotationEnd, 180);
    EXPECT_FLOAT_EQ(c->sourcePositionVariance.x, 10);
    EXPECT_EQ(c->blend, BlendFunc::ADDITIVE);  // GL_SRC_ALPHA, GL_ONE
    EXPECT_EQ(c->textureFileName, "spark.png");
    EXPECT_TRUE(c->hasEmbeddedImage);
    // The rate is worked out as maxParticles / lifespan, so 100 particles at 50 a second mean a
    // lifespan of 2 s in the fixture.
    EXPECT_FLOAT_EQ(c->emissionRate(), 50);
    EXPECT_EQ(c->positionType, ParticlePositionType::FREE);
}

struct BrokenPlist {
    const char* from;
    const char* to;
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenPlist.
void PrintTo(const BrokenPlist& c, std::ostream* os) {
    *os << c.fault;
}

class BrokenParticles : public ::testing::TestWithParam<BrokenPlist> {};

TEST_P(BrokenParticles, FaultNamesFileKeyAndFault) {
    std::string text = readFile(animFixture("sparks.plist"));
    const size_t at = text.find(GetParam().from);
    // Stops here if the fixture no longer holds the text, because replace() throws
    // std::out_of_range when given npos.
    ASSERT_NE(at, std::string::npos);
    // Only the first match is replaced, so `from` must occur first at the intended key.
    text.replace(at, std::string(GetParam().from).size(), GetParam().to);
    testing_support::TempDir dir;
    dir.write("particle/broken.plist", text);
    std::string fault;
    EXPECT_FALSE(loadParticleConfig(dir.file("particle/broken.plist"), fault));
    EXPECT_NE(fault.find("particle/broken.plist: "), std::string::npos) << fault;
    EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

// The emitterType search string carries its key because a bare real value could match an earlier
// entry. The last case damages a closing tag, so the XML itself fails and no key is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenParticles,
    ::testing::Values(BrokenPlist{"<key>maxParticles</key>", "<key>maxParticle</key>",
                                  "key 'maxParticles': is missing"},
                      BrokenPlist{"<real>100</real>", "<real>0</real>",
                                  "key 'maxParticles': must be a whole number from 1 to 100000"},
                      BrokenPlist{"<key>emitterType</key><real>0", "<key>emitterType</key><real>3",
                                  "key 'emitterType': must be a whole number from 0 to 1"},
                      BrokenPlist{"<integer>770</integer>", "<integer>5</integer>",
                                  "key 'blendFuncSource': is not a blend factor"},
                      BrokenPlist{"<key>speed</key><real>200</real>",
                                  "<key>speed</key><string>fast</string>",
                                  "key 'speed': must be a number"},
                      BrokenPlist{"<key>angle</key><real>90</real>",
                                  "<key>angle</key><real>90</rea>", "XML error"}));
