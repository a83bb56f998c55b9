// Character-map labels: cells picked by character, the content size, gaps for unknown
// characters, and the text automation reads.
#include "engine/render/LabelAtlas.h"

#include "engine/render/RenderTestFixture.h"

using engine::Color4B;
using engine::LabelAtlas;

namespace {

// Each cell of the test map has one flat colour, so a single frame pixel tells which digit was
// drawn there.
class RenderLabelAtlasTest : public testing_support::RenderTest {
protected:
    // Digits 0..9 in two rows of five 4 x 6 cells; digit d is red 20 * (d + 1).
    static engine::Texture2D* digitMap() {
        engine::Image map(20, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x)
                map.setPixel(x, y, {digitRed((y / 6) * 5 + x / 4), 0, 0, 255});
        return engine::Texture2D::createWithImage(map);
    }
    // Counting from digit + 1 keeps digit 0 at red 20, distinct from the black background, and
    // digit 9 at 200 still fits a byte.
    static uint8_t digitRed(int digit) { return static_cast<uint8_t>(20 * (digit + 1)); }
};

TEST_F(RenderLabelAtlasTest, DrawsOneCellPerCharacter) {
    LabelAtlas* label = LabelAtlas::create("3077", digitMap(), 4, 6, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), engine::Size(16, 6));
    label->setPosition(100, 50);
    scene->addChild(label);
    render();
    // The label covers x 100..115 and y 50..55, four columns per character: 101, 105, 109 and 114
    // fall in the first to fourth cells, and 117 is past the end.
    EXPECT_EQ(pixelUp(101, 52), (Color4B{digitRed(3), 0, 0, 255}));
    EXPECT_EQ(pixelUp(105, 52), (Color4B{digitRed(0), 0, 0, 255}));
    EXPECT_EQ(pixelUp(109, 52), (Color4B{digitRed(7), 0, 0, 255}));
    EXPECT_EQ(pixelUp(114, 52), (Color4B{digitRed(7), 0, 0, 255}));
    EXPECT_EQ(pixelUp(117, 52), (Color4B{0, 0, 0, 255}));
}

TEST_F(RenderLabelAtlasTest, UnknownCharactersLeaveAGap) {
    // ':' follows '9' in ASCII, so counted from '0' it is index 10, one past the map's ten cells.
    // It draws nothing but still takes 4 points: the width is 12 and the '2' starts at x = 108.
    LabelAtlas* label = LabelAtlas::create("1:2", digitMap(), 4, 6, '0');
    label->setPosition(100, 50);
    scene->addChild(label);
    render();
    EXPECT_EQ(label->getContentSize().width, 12);
    EXPECT_EQ(pixelUp(105, 52), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(pixelUp(109, 52), (Color4B{digitRed(2), 0, 0, 255}));
}

TEST_F(RenderLabelAtlasTest, AutomationReadsTheText) {
    LabelAtlas* label = LabelAtlas::create("2:00", digitMap(), 4, 6, '0');
    label->setString("1:59");
    EXPECT_EQ(label->automationText(), "1:59");
    EXPECT_EQ(label->getContentSize().width, 16);
}

TEST_F(RenderLabelAtlasTest, MissingMapGivesNull) {
    // This overload takes a file name; a map that cannot be loaded must yield null, not a label
    // without a texture.
    EXPECT_EQ(LabelAtlas::create("1", "imgs/no_digits.png", 4, 6, '0'), nullptr);
}

}  // namespace
