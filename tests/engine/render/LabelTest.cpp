// Labels: layout and content size, wrapping, alignment, outline, colour, rasterising only on
// change, the font search under "fonts/", and the text automation reads.
#include "engine/render/Label.h"

#include "engine/render/FontFixture.h"
#include "engine/render/RenderTestFixture.h"
#include "support/LogCapture.h"

using engine::Color4B;
using engine::Label;
using engine::TextHAlignment;
using engine::TextVAlignment;

namespace {

// `fonts` is a member, so it is set up with the fixture object, before SetUp opens the frame and a
// test creates its first label.
class RenderLabelTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        // The skip returns before a target is opened, yet gtest still runs TearDown; closeTarget
        // then meets a null renderer and surface, which is what its checks are for.
        if (!testing_support::FontRoot::hasLatin()) GTEST_SKIP() << "DejaVu Sans is not installed";
        RenderTest::SetUp();
    }
    // Columns of the frame (design = frame here) where some pixel is close to `color`.
    [[nodiscard]] std::pair<int, int> columnsWith(Color4B color, int tolerance = 60) const {
        // Both stay -1 when no pixel matches, so callers test `first` before relying on the span.
        // One match settles a column, hence the break; columns between the two ends need not
        // match.
        int first = -1, last = -1;
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 0; y < kHeight; ++y) {
                if (testing_support::near(pixel(x, y), color, tolerance)) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }
    testing_support::FontRoot fonts;
};

TEST_F(RenderLabelTest, ContentSizeFollowsTheText) {
    Label* label = Label::createWithTTF("Hi", "fonts/DejaVuSans.ttf", 20);
    const engine::Size small = label->getContentSize();
    label->setString("Hi there, café");
    EXPECT_GT(small.width, 10);
    EXPECT_GT(small.height, 15);
    EXPECT_GT(label->getContentSize().width, small.width * 3);
    // The height comes from the font and not from the letters used: the accent and the comma in
    // the longer text must not change it.
    EXPECT_EQ(label->getContentSize().height, small.height);
    // Empty text has no size at all, not the height of one blank line.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), engine::Size());
}

TEST_F(RenderLabelTest, FontIsFoundUnderFontsToo) {
    testing_support::LogCapture log;
    Label* label = Label::createWithTTF("Hi", "DejaVuSans.ttf", 20);
    EXPECT_GT(label->getContentSize().width, 0);
    // Finding the font by its bare name must leave the log empty; a silent fall back to the
    // default font is ruled out because a missing font is logged, as the next test shows.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(RenderLabelTest, MissingFontIsLoggedOnceAndTheDefaultUsed) {
    testing_support::LogCapture log;
    Label* first = Label::createWithTTF("Hi", "fonts/NoSuchFont.ttf", 20);
    Label* second = Label::createWithTTF("Ho", "fonts/NoSuchFont.ttf", 20);
    EXPECT_GT(first->getContentSize().width, 0);
    EXPECT_GT(second->getContentSize().width, 0);
    EXPECT_TRUE(log.has({"NoSuchFont.ttf"}));
    // Two labels ask for the same missing font, but the second request must not add another line.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(RenderLabelTest, WrapsToTheWidth) {
    // The dimensions {80, 0} fix the width for wrapping, while a height of 0 lets the label grow
    // with its lines.
    Label* label =
        Label::createWithTTF("one two three four five six", "fonts/DejaVuSans.ttf", 16, {80, 0});
    EXPECT_GE(label->getStringNumLines(), 3);
    // With a fixed width the content size reports that width, not the width of the longest line.
    EXPECT_EQ(label->getContentSize().width, 80);
    Label* single = Label::createWithTTF("one", "fonts/DejaVuSans.ttf", 16);
    EXPECT_NEAR(label->getContentSize().height,
                single->getContentSize().height * label->getStringNumLines(), 1);
}

TEST_F(RenderLabelTest, DrawsInTheTextColourAndAligns) {
    Label* label = Label::createWithTTF("IIII", "fonts/DejaVuSans.ttf", 40, {200, 60},
                                        TextHAlignment::RIGHT, TextVAlignment::CENTER);
    label->setTextColor({255, 0, 0, 255});
    label->setPosition(120, 80);
    scene->addChild(label);
    render();
    const auto [first, last] = columnsWith({255, 0, 0, 255});
    ASSERT_GE(first, 0);
    EXPECT_GT(first, 120);  // right half of the 200-point box that spans 20..220
    EXPECT_LE(last, 220);
    // RIGHT has to push the last letter to the box's edge, so the ink must end within 20 columns
    // of 220.
    EXPECT_GE(last, 200);
}

TEST_F(RenderLabelTest, OutlineSurroundsTheLetters) {
    Label* plain = Label::createWithTTF("I", "fonts/DejaVuSans.ttf", 40);
    Label* outlined = Label::createWithTTF("I", "fonts/DejaVuSans.ttf", 40);
    outlined->enableOutline({0, 255, 0, 255}, 3);
    // An outline of 3 adds 3 points on the left and 3 on the right, 6 in all; the tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(outlined->getContentSize().width, plain->getContentSize().width + 6, 1);
    outlined->setTextColor({255, 0, 0, 255});
    outlined->setPosition(120, 80);
    scene->addChild(outlined);
    render();
    // The default tolerance of 60 leaves out blended edge pixels: an even mix of red and green is
    // about 127 away from either colour in two channels.
    const auto [redFirst, redLast] = columnsWith({255, 0, 0, 255});
    const auto [greenFirst, greenLast] = columnsWith({0, 255, 0, 255});
    ASSERT_GE(redFirst, 0);
    ASSERT_GE(greenFirst, 0);
    EXPECT_LT(greenFirst, redFirst);
    EXPECT_GT(greenLast, redLast);
}

TEST_F(RenderLabelTest, RasterisesOnlyWhenTheTextOrStyleChanges) {
    Label* label = Label::createWithTTF("Score", "fonts/DejaVuSans.ttf", 20);
    scene->addChild(label);
    render();
    // A second frame with nothing changed must reuse the first raster.
    render();
    EXPECT_EQ(label->getRasterCount(), 1u);
    // Setting an equal string is not a change, and the node's colour and opacity are applied
    // without redrawing the text, so the count stays at 1.
    label->setString("Score");
    label->setColor({10, 20, 30});
    label->setOpacity(100);
    render();
    EXPECT_EQ(label->getRasterCount(), 1u);
    label->setString("Score 2");
    render();
    EXPECT_EQ(label->getRasterCount(), 2u);
    // Two style changes before one render cost a single raster, taking the count from 2 to 3: the
    // setters mark the label as changed and the work waits until it is needed.
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setTextColor({1, 2, 3, 255});
    render();
    EXPECT_EQ(label->getRasterCount(), 3u);
}

TEST_F(RenderLabelTest, ChineseTextUsesTheCjkFontWhenTheFontLacksIt) {
    // Checked here and not in SetUp, so the other tests still run on a machine without a CJK font.
    if (!testing_support::FontRoot::hasCjk()) GTEST_SKIP() << "no CJK font installed";
    Label* label = Label::createWithTTF("你好", "fonts/DejaVuSans.ttf", 30);
    label->setTextColor({255, 0, 0, 255});
    label->setPosition(120, 80);
    scene->addChild(label);
    render();
    // Two full-width characters (about 1 em each), not two narrow missing-glyph boxes.
    EXPECT_GE(label->getContentSize().width, 55);
    // The size alone would not prove that anything was drawn, so red ink must also be found in the
    // frame.
    const auto [first, last] = columnsWith({255, 0, 0, 255});
    EXPECT_GE(first, 0);
}

TEST_F(RenderLabelTest, AutomationReadsTheText) {
    Label* label = Label::createWithTTF("12:30", "fonts/DejaVuSans.ttf", 20);
    EXPECT_EQ(label->automationText(), "12:30");
    EXPECT_STREQ(label->typeName(), "Label");
}

}  // namespace
