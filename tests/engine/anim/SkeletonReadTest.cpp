// Reading the skeleton JSON and atlas fixtures, and rejecting broken ones with the file, the
// place and the fault.
#include <gtest/gtest.h>

#include <ostream>

#include "SkeletonFixture.h"
#include "engine/anim/AtlasReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::animFixture;
using testing_support::readFile;

// Checks what the skeleton and atlas readers produce from the hero fixtures, then what they report
// when the text is damaged. The broken() helper makes one replacement in a fixture, and two
// parameterised suites feed the result straight to parseSkeletonJson or parseAtlas, comparing the
// fault with an expected place and reason. The last tests go through real files, to cover faults
// that appear only when skeleton and atlas are joined, and the logging done by SkeletonAnimation.
TEST(SkeletonRead, HeroFixtureReadsBack) {
    auto hero = testing_support::loadHero();
    ASSERT_TRUE(hero);
    const SkeletonData& data = *hero->getData();
    ASSERT_EQ(data.bones.size(), 3u);
    EXPECT_EQ(data.bones[2].name, "hand");
    // Parents are held as indexes into the bone list, so 1 means the arm bone. A parent has to be
    // listed before its children, which one of the broken cases relies on.
    EXPECT_EQ(data.bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data.bones[1].x, 10);
    EXPECT_FLOAT_EQ(data.bones[1].length, 50);
    ASSERT_EQ(data.slots.size(), 2u);
    EXPECT_EQ(data.slots[1].attachment, "arm_a");
    EXPECT_EQ(data.skins.front().name, "default");
    ASSERT_EQ(data.events.size(), 2u);
    EXPECT_EQ(data.events[0].stringValue, "left");
    const SkeletonAnimationData* swing = data.findAnimation("swing");
    ASSERT_TRUE(swing);
    EXPECT_FLOAT_EQ(swing->duration, 2);
    EXPECT_EQ(swing->events.size(), 4u);
    EXPECT_EQ(swing->events[2].intValue, 2);             // the key's own value
    EXPECT_FLOAT_EQ(swing->events[2].floatValue, 0.5f);  // the event's default
    EXPECT_TRUE(data.findAnimation("idle")->loop);
    EXPECT_FALSE(data.findAnimation("jump")->loop);
    EXPECT_FLOAT_EQ(data.findAnimation("jump")->duration, 1);
}

TEST(SkeletonRead, ScaleMultipliesDistancesNotAngles) {
    auto hero = testing_support::loadHero(0.5f);
    ASSERT_TRUE(hero);
    const SkeletonData& data = *hero->getData();
    // At half scale the arm's setup y of 20 becomes 10, and the body's height of 50 becomes 25.
    EXPECT_FLOAT_EQ(data.bones[1].y, 10);
    EXPECT_FLOAT_EQ(data.attachments[0].height, 25);
    // These indexes count the animation's timelines, not the skeleton's bones: here 0 is the arm's
    // rotation and 1 a translation.
    const BoneTimeline& translate = data.findAnimation("swing")->bones[1];
    ASSERT_EQ(translate.kind, BoneTimeline::Kind::TRANSLATE);
    EXPECT_FLOAT_EQ(translate.keys[1].value.y, -10);
    // An angle stays at 90 whatever the scale, though it sits in the same value field as the
    // scaled translation.
    EXPECT_FLOAT_EQ(data.findAnimation("swing")->bones[0].keys[1].value.x, 90);
}

TEST(SkeletonRead, AtlasRegionsReadBack) {
    std::string fault;
    auto atlas = parseAtlas(readFile(animFixture("hero.atlas")), "hero.atlas", fault);
    ASSERT_TRUE(atlas) << fault;
    ASSERT_EQ(atlas->pages.size(), 1u);
    EXPECT_EQ(atlas->pages[0].name, "hero.png");
    EXPECT_EQ(atlas->pages[0].width, 64);
    ASSERT_EQ(atlas->regions.size(), 3u);
    const AtlasRegion& armA = atlas->regions[1];
    EXPECT_EQ(armA.name, "arm_a");
    EXPECT_EQ(armA.x, 20);
    EXPECT_EQ(armA.width, 40);
    EXPECT_EQ(armA.originalWidth, 50);
    // Ten columns were trimmed from the left of the picture, so offset 10 plus the packed width 40
    // makes up the original width of 50.
    EXPECT_EQ(armA.offsetX, 10);
    EXPECT_TRUE(atlas->regions[2].rotated);
}

// A broken copy of a fixture: `from` replaced by `to` once.
std::string broken(const std::string& fixture, const std::string& from, const std::string& to) {
    std::string text = readFile(animFixture(fixture));
    const size_t at = text.find(from);
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void. When
    // the text is not found the fixture comes back unchanged, and the npos check keeps replace()
    // from throwing.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct BrokenSkeletonCase {
    const char* from;
    const char* to;
    const char* place;
    const char* fault;
};

// Failed cases print their fault rather than their bytes.
void PrintTo(const BrokenSkeletonCase& c, std::ostream* os) {
    *os << c.fault;
}

class BrokenSkeleton : public ::testing::TestWithParam<BrokenSkeletonCase> {};

TEST_P(BrokenSkeleton, FaultNamesFilePlaceAndFault) {
    const BrokenSkeletonCase& c = GetParam();
    std::string fault;
    auto data =
        parseSkeletonJson(broken("hero.json", c.from, c.to), "skeleton/hero.json", 1, fault);
    EXPECT_FALSE(data);
    EXPECT_EQ(fault.rfind("skeleton/hero.json: ", 0), 0u) << fault;
    EXPECT_NE(fault.find(c.place), std::string::npos) << fault;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSkeleton,
    ::testing::Values(
        BrokenSkeletonCase{R"("parent": "arm")", R"("parent": "leg")", "bones[2] 'hand'",
                           "parent 'leg' is not a bone listed before it"},
        BrokenSkeletonCase{R"("bone": "arm", "color")", R"("bone": "tail", "color")",
                           "slots[1] 'arm'", "bone 'tail' is not defined"},
        BrokenSkeletonCase{R"("curve": [0.25, 0, 0.25, 1])", R"("curve": "bouncy")",
                           "animations.swing.bones.arm.rotate[1]", "curve 'bouncy'"},
        BrokenSkeletonCase{R"({ "time": 2, "angle": 0 })", R"({ "time": "late", "angle": 0 })",
                           "animations.swing.bones.arm.rotate[2]", "'time' must be a number"},
        BrokenSkeletonCase{R"({ "time": 2, "angle": 0 })", R"({ "time": 0.5, "angle": 0 })",
                           "animations.swing.bones.arm.rotate[2]", "keys must be in time order"},
        BrokenSkeletonCase{R"("name": "hit" },)", R"("name": "miss" },)",
                           "animations.swing.events[1]", "event 'miss' is not defined"},
        BrokenSkeletonCase{R"("attachment": "arm_a" })", R"("attachment": "arm_z" })",
                           "slots[1] 'arm'", "attachment 'arm_z' is in no skin"},
        BrokenSkeletonCase{R"({ "time": 1, "name": "arm_b" })", R"({ "time": 1, "name": "armb" })",
                           "animations.swing.slots.arm.attachment[1]",
                           "attachment 'armb' is in no skin"},
        BrokenSkeletonCase{R"("color": "ff000080")", R"("color": "red")",
                           "animations.swing.slots.body.color[1]", "must be a colour"},
        BrokenSkeletonCase{R"("hit": { "string": "hand" })", R"("hit": { "string": "hand" },)",
                           "line 24 column 3", "Missing a name"}));

// A million levels of lists, unclosed or closed inside the bone list: a fault naming the file,
// never a stack run out.
TEST(SkeletonRead, DeepNestingIsAFaultNamingTheFile) {
    const std::string deep(1'000'000, '[');
    const std::string closed = deep + std::string(1'000'000, ']');
    for (const std::string& text :
         {deep, broken("hero.json", R"("bones": [)", R"("bones": [)" + closed + ",")}) {
        std::string fault;
        EXPECT_FALSE(parseSkeletonJson(text, "skeleton/deep.json", 1, fault));
        EXPECT_EQ(fault.rfind("skeleton/deep.json: ", 0), 0u) << fault;
    }
}

TEST(SkeletonRead, AttachmentWithoutRegionNamesSlotAndAtlas) {
    testing_support::TempDir dir;
    // The added path makes arm_b ask for region arm_c, which the atlas lacks. Each file is valid
    // by itself, so the fault shows only when load() matches attachments with regions.
    dir.write("hero.json",
              broken("hero.json", R"("arm_b": { "x")", R"("arm_b": { "path": "arm_c", "x")"));
    dir.write("hero.atlas", readFile(animFixture("hero.atlas")));
    testing_support::LogCapture log;
    std::string fault;
    auto resource = SkeletonResource::load(dir.file("hero.json"), dir.file("hero.atlas"), 1, fault);
    EXPECT_FALSE(resource);
    EXPECT_NE(fault.find("hero.json: slot 'arm', attachment 'arm_b': region 'arm_c'"),
              std::string::npos)
        << fault;
    EXPECT_NE(fault.find("hero.atlas"), std::string::npos) << fault;
}

class BrokenSkeletonAtlas : public ::testing::TestWithParam<BrokenSkeletonCase> {};

TEST_P(BrokenSkeletonAtlas, FaultNamesFileLineAndFault) {
    const BrokenSkeletonCase& c = GetParam();
    std::string fault;
    auto atlas = parseAtlas(broken("hero.atlas", c.from, c.to), "skeleton/hero.atlas", fault);
    EXPECT_FALSE(atlas);
    EXPECT_EQ(fault.rfind("skeleton/hero.atlas: ", 0), 0u) << fault;
    EXPECT_NE(fault.find(c.place), std::string::npos) << fault;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSkeletonAtlas,
    ::testing::Values(
        BrokenSkeletonCase{"xy: 20, 0", "xy: 20", "line 16", "'xy' needs 2 whole numbers"},
        BrokenSkeletonCase{"rotate: true", "rotate: sideways", "line 22", "rotate 'sideways'"},
        BrokenSkeletonCase{"  size: 40, 10\n", "", "line 14", "region 'arm_a' has no size"},
        BrokenSkeletonCase{"\nhero.png\n", "\n", "line 2", "before any page name"}));

TEST(SkeletonRead, CreateWithBrokenFileLogsAndGivesNull) {
    testing_support::TempDir dir;
    // Well-formed JSON with an empty bone list, so the refusal comes from the reader's own rule
    // and not from a syntax error.
    dir.write("bad.json", "{ \"bones\": [] }");
    testing_support::LogCapture log;
    EXPECT_EQ(SkeletonAnimation::createWithFile(dir.file("bad.json"), animFixture("hero.atlas")),
              nullptr);
    EXPECT_TRUE(log.has({"bad.json: bones: must list at least the root bone"}));
    EXPECT_EQ(SkeletonAnimation::createWithFile(dir.file("none.json"), animFixture("hero.atlas")),
              nullptr);
    EXPECT_TRUE(log.has({"none.json: the file is missing or unreadable"}));
    // These tests have no fixture class to drain the pool in a teardown, so anything autoreleased
    // here is let go before the test ends.
    AutoreleasePool::instance().drain();
}
