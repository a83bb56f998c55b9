// Sprite sheets: the frames property list in formats 2 and 3, sprites made from frame names,
// and broken sheets reported with the file and the fault.
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/FileUtils.h"
#include "engine/render/PropertyList.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestColours.h"

using engine::Color4B;
using engine::SpriteFrameCache;

namespace {

using testing_support::kBlue;
using testing_support::kRed;

// Wraps the given frame entries in a complete property list with its metadata. The entries go in
// unchecked, so a test can pass broken ones and still have a valid shell around them.
std::string plist(const std::string& frames, int format, const std::string& texture) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>)" +
           frames + R"(</dict>
<key>metadata</key><dict><key>format</key><integer>)" +
           std::to_string(format) + R"(</integer>
<key>textureFileName</key><string>)" +
           texture + R"(</string></dict>
</dict></plist>)";
}

// A red 8 x 8 frame at (0, 0) and a blue 8 x 4 one stored turned at (8, 0) (4 wide, 8 high).
const std::string kFormat2 = R"(
<key>red.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>
<key>offset</key><string>{0,0}</string><key>rotated</key><false/>
<key>sourceSize</key><string>{8,8}</string></dict>
<key>blue.png</key><dict><key>frame</key><string>{{8,0},{8,4}}</string>
<key>offset</key><string>{0,0}</string><key>rotated</key><true/>
<key>sourceSize</key><string>{8,4}</string></dict>)";

// Format 3 stores the same facts under other keys: textureRect, spriteOffset, textureRotated and
// spriteSourceSize, plus a list of aliases. The source size is larger than the rectangle here, as
// for a trimmed picture.
const std::string kFormat3 = R"(
<key>ani_01.png</key><dict><key>textureRect</key><string>{{0,0},{8,8}}</string>
<key>spriteOffset</key><string>{1,-1}</string><key>textureRotated</key><false/>
<key>spriteSourceSize</key><string>{10,10}</string>
<key>aliases</key><array><string>first.png</string></array></dict>)";

class RenderSpriteFrameCacheTest : public testing_support::RenderTest {
protected:
    // Points the file lookup at the temporary directory. With "res" as the search path, the name
    // sheets/sheet.plist leads to res/sheets/sheet.plist there.
    void SetUp() override {
        RenderTest::SetUp();
        engine::FileUtils::instance().setResourceRoot(dir.path());
        engine::FileUtils::instance().setSearchPaths({"res"});
        engine::Image sheet(16, 8);
        // All rows are alike: x 0..7 red, x 8..11 blue and x 12..15 transparent. A frame read from
        // the wrong place or with the wrong width thus shows another colour or nothing.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                sheet.setPixel(x, y, x < 8 ? kRed : x < 12 ? kBlue : Color4B{});
        // The directory is made before the picture is saved into it.
        std::filesystem::create_directories(dir.file("res/sheets"));
        sheet.saveToFile(dir.file("res/sheets/sheet.png"));
    }
    void TearDown() override {
        RenderTest::TearDown();
        // The file utilities are one shared object, so the root and search path set above must be
        // undone, or later tests would look in this test's directory.
        engine::FileUtils::instance().resetForTests();
    }
    // As a member, the directory exists before SetUp() runs and lasts until after TearDown().
    testing_support::TempDir dir;
};

TEST_F(RenderSpriteFrameCacheTest, LoadsFormatTwoWithRotatedFrames) {
    dir.write("res/sheets/sheet.plist", plist(kFormat2, 2, "sheet.png"));
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/sheet.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("sheets/sheet.plist"));
    engine::SpriteFrame* blue = cache.getSpriteFrameByName("blue.png");
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(blue->isRotated());
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("blue.png");
    ASSERT_NE(sprite, nullptr);
    // The size is that of the upright picture, 8 x 4, although the sheet stores it 4 wide and 8
    // high.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(8, 4));
    engine::Sprite* red = engine::Sprite::createWithSpriteFrameName("red.png");
    red->setPosition(20, 20);
    sprite->setPosition(60, 20);
    scene->addChild(red);
    scene->addChild(sprite);
    render();
    EXPECT_EQ(pixelUp(20, 20), kRed);
    // Upright, the sprite covers x 56..64 and y 18..22. Left turned it would span just x 58..62,
    // and both this point and (63, 21) would miss it.
    EXPECT_EQ(pixelUp(57, 19), kBlue);
    EXPECT_EQ(pixelUp(63, 21), kBlue);
    // Frames are forgotten by the name of the sheet they came from; a lookup after that returns
    // null, so callers must check for it.
    cache.removeSpriteFramesFromFile("sheets/sheet.plist");
    EXPECT_EQ(cache.getSpriteFrameByName("red.png"), nullptr);
}

TEST_F(RenderSpriteFrameCacheTest, LoadsFormatThreeWithOffsetsAndAliases) {
    dir.write("res/sheets/sheet.plist", plist(kFormat3, 3, "sheet.png"));
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/sheet.plist"));
    engine::SpriteFrame* frame = cache.getSpriteFrameByName("ani_01.png");
    ASSERT_NE(frame, nullptr);
    // The alias gives the very same frame object, not a copy.
    EXPECT_EQ(cache.getSpriteFrameByName("first.png"), frame);
    EXPECT_EQ(frame->getOffset(), engine::Vec2(1, -1));
    // The original size comes from spriteSourceSize, not from the 8 x 8 rectangle on the sheet.
    EXPECT_EQ(frame->getOriginalSize(), engine::Size(10, 10));
}

TEST_F(RenderSpriteFrameCacheTest, TextureDefaultsToTheSheetNameWithPng) {
    // SetUp() has saved sheet.png beside this list, so a name derived from the list's own finds a
    // texture.
    dir.write("res/sheets/sheet.plist", plist(kFormat2, 2, ""));
    EXPECT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/sheet.plist"));
}

// One faulty sheet. The name becomes part of the test's name, so it must be unique and made of
// letters and digits; fault is a piece of text that the log has to contain.
struct BrokenSheet {
    const char* name;
    std::string text;
    const char* fault;
};

class RenderBrokenSheetTest : public RenderSpriteFrameCacheTest,
                              public testing::WithParamInterface<BrokenSheet> {};

TEST_P(RenderBrokenSheetTest, FailsNamingTheFileAndTheFault) {
    dir.write("res/sheets/bad.plist", GetParam().text);
    // Capturing starts before the load, or the messages would be missed.
    testing_support::LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/bad.plist"));
    EXPECT_TRUE(log.has({"sheets/bad.plist", GetParam().fault}))
        << testing::PrintToString(log.lines());
    // A sheet that fails must leave no frames behind. The zero also needs the shared cache to hold
    // nothing from earlier tests.
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameCount(), 0u);
}

// The cases fail at different stages: broken XML, a list without frames, a rectangle short of one
// number, a key followed by no value. In MissingTexture the frame entries are good, so they must
// not stay in the cache when the picture cannot be loaded.
INSTANTIATE_TEST_SUITE_P(
    All, RenderBrokenSheetTest,
    testing::Values(
        BrokenSheet{"NotXml", "<plist><dict><key>frames</key>", "XML error"},
        BrokenSheet{"NoFrames", "<plist><dict><key>x</key><true/></dict></plist>", "'frames'"},
        BrokenSheet{"BadRect",
                    plist("<key>a.png</key><dict><key>frame</key><string>{{0,0},{8}}</string>"
                          "</dict>",
                          2, "sheet.png"),
                    "frame 'a.png': bad 'frame'"},
        BrokenSheet{"KeyWithoutValue",
                    plist("<key>a.png</key><dict><key>frame</key></dict>", 2, "sheet.png"),
                    "has no value"},
        BrokenSheet{"MissingTexture", plist(kFormat2, 2, "gone.png"), "gone.png"},
        BrokenSheet{"Empty", "", "XML error"}),
    [](const testing::TestParamInfo<BrokenSheet>& info) { return info.param.name; });

TEST_F(RenderSpriteFrameCacheTest, MissingSheetFailsNamingIt) {
    testing_support::LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/none.plist"));
    EXPECT_TRUE(log.has({"sheets/none.plist"}));
}

// A plain test without the fixture, since the parser works on a string and needs neither a frame
// nor files.
TEST(RenderPropertyListTest, ReadsNestedValuesInOrder) {
    std::string fault;
    const auto root = engine::parsePropertyList(
        R"(<plist><dict><key>b</key><real>1.5</real><key>a</key><array><integer>3</integer>
        <true/><string>x</string></array></dict></plist>)",
        fault);
    ASSERT_TRUE(root) << fault;
    ASSERT_EQ(root->entries().size(), 2u);
    // "b" stands before "a" in the text, so this would fail if the entries were sorted by key.
    EXPECT_EQ(root->entries()[0].first, "b");
    EXPECT_FLOAT_EQ(root->find("b")->asFloat(), 1.5f);
    const auto& items = root->find("a")->items();
    // The line break and spaces between the array's elements must not count as items.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].asInt(), 3);
    EXPECT_TRUE(items[1].asBool());
    EXPECT_EQ(items[2].asString(), "x");
    // A missing key gives null, so the result of find() has to be checked before use when the key
    // is not certain.
    EXPECT_EQ(root->find("missing"), nullptr);
}

// Numbers no int holds give the fallback rather than a conversion out of range.
TEST(RenderPropertyListTest, AsIntGivesTheFallbackBeyondInt) {
    const std::pair<const char*, int> cases[] = {
        {"<integer>2147483647</integer>", 2147483647},
        {"<integer>-2147483648</integer>", -2147483648},
        {"<real>-7.9</real>", -7},
        {"<true/>", 1},
        {"<integer>2147483648</integer>", -1},
        {"<integer>-2147483649</integer>", -1},
        {"<real>1e30</real>", -1},
        {"<real>nan</real>", -1},
        {"<real>-inf</real>", -1},
        {"<string>seven</string>", -1},
    };
    for (const auto& [xml, expected] : cases) {
        std::string fault;
        const auto value =
            engine::parsePropertyList(std::string("<plist>") + xml + "</plist>", fault);
        ASSERT_TRUE(value) << xml << ": " << fault;
        EXPECT_EQ(value->asInt(-1), expected) << xml;
    }
}

}  // namespace
