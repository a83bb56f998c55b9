// Labels on the software frame, pixel by pixel: what SDL_ttf draws for a line must reach the
// frame whole, at small sizes too. Underscores are the test case: they are one pixel high, sit
// on a label's bottom row and at some sizes reach below the font's descent.
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/FontFixture.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/detail/FontCache.h"
#include "support/TestColours.h"

using engine::Color4B;
using engine::Label;

namespace {

using testing_support::kRed;

// The pixels of one line as SDL_ttf renders it, straight from the font.
class GlyphReference {
public:
    GlyphReference(const std::string& font, int pixelSize, const std::string& text) {
        if (TTF_Font* f = engine::detail::FontCache::instance().font(font, pixelSize)) {
            SDL_Surface* line = TTF_RenderUTF8_Blended(f, text.c_str(), {255, 255, 255, 255});
            image_ = engine::Image::fromSurface(line);
            SDL_FreeSurface(line);
        }
    }
    [[nodiscard]] bool valid() const { return image_ && !image_->empty(); }
    [[nodiscard]] int width() const { return image_->getWidth(); }
    [[nodiscard]] int height() const { return image_->getHeight(); }
    [[nodiscard]] bool inked(int x, int y) const { return image_->getPixel(x, y).a >= 160; }
    // The lowest row with ink: the underscore's row in "a_b".
    [[nodiscard]] int lowestInkRow() const {
        for (int y = height() - 1; y >= 0; --y)
            for (int x = 0; x < width(); ++x)
                if (inked(x, y)) return y;
        return -1;
    }

private:
    std::unique_ptr<engine::Image> image_;
};

struct TextCase {
    const char* font;
    float points;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.font << " " << c.points << " pt \"" << c.text << "\"";
}

class RenderLabelPixelsTest : public testing_support::RenderTest,
                              public ::testing::WithParamInterface<TextCase> {
protected:
    void SetUp() override {
        if (!testing_support::FontRoot::hasLatin()) GTEST_SKIP() << "DejaVu Sans is not installed";
        RenderTest::SetUp();
    }
    // A red label with its bottom-left corner at (x, y) in design points.
    Label* redLabel(const TextCase& c, float x, float y) {
        Label* label = Label::createWithTTF(c.text, c.font, c.points);
        label->setTextColor(kRed);
        label->setAnchorPoint({0, 0});
        label->setPosition(x, y);
        scene->addChild(label);
        return label;
    }
    // Pixels of the reference that are inked but not red in `frame` when its top-left sits at
    // (left, top) there.
    template <class Read>
    static int missingInk(const GlyphReference& ref, int left, int top, Read&& frame) {
        int missing = 0;
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x)
                if (ref.inked(x, y) && frame(left + x, top + y).r < 128) ++missing;
        return missing;
    }
    template <class Read>
    static int redInRow(int left, int width, int row, Read&& frame) {
        int red = 0;
        for (int x = left; x < left + width; ++x) red += frame(x, row).r >= 128 ? 1 : 0;
        return red;
    }
    testing_support::FontRoot fonts;
};

// The frame shows the line texel for pixel (nothing dropped, nothing shifted), its lowest row
// (the underscore) included.
TEST_P(RenderLabelPixelsTest, FrameShowsEveryInkedPixelOfTheLine) {
    const TextCase c = GetParam();
    if (std::string(c.font).find("wqy") != std::string::npos &&
        !testing_support::FontRoot::hasCjk()) {
        GTEST_SKIP() << "no CJK font installed";
    }
    Label* label = redLabel(c, 10, 10);
    render();
    const GlyphReference ref(c.font, static_cast<int>(std::lround(c.points)), c.text);
    ASSERT_TRUE(ref.valid());
    ASSERT_GE(label->getContentSize().height, ref.height()) << "the box cuts the line's bottom";
    const int top = kHeight - 10 - static_cast<int>(label->getContentSize().height);
    auto frame = [this](int x, int y) { return pixel(x, y); };
    EXPECT_EQ(missingInk(ref, 10, top, frame), 0);
    const int underscoreRow = ref.lowestInkRow();
    ASSERT_GE(underscoreRow, 0);
    EXPECT_GE(redInRow(10, ref.width(), top + underscoreRow, frame), 3);
}

INSTANTIATE_TEST_SUITE_P(
    SmallAndLarge, RenderLabelPixelsTest,
    ::testing::Values(
        TextCase{"fonts/DejaVuSans.ttf", 8, "a_b"}, TextCase{"fonts/DejaVuSans.ttf", 9, "a_b"},
        TextCase{"fonts/DejaVuSans.ttf", 10, "a_b"}, TextCase{"fonts/DejaVuSans.ttf", 11, "a_b"},
        TextCase{"fonts/DejaVuSans.ttf", 12, "a_b"}, TextCase{"fonts/DejaVuSans.ttf", 13, "a_b"},
        TextCase{"fonts/DejaVuSans.ttf", 14, "a_b"},
        TextCase{"fonts/DejaVuSans.ttf", 16, "snack_cafe"},
        TextCase{"fonts/DejaVuSans.ttf", 24, "a_b"},
        TextCase{"fonts/DejaVuSans.ttf", 30, "Hi there, caf\xc3\xa9_"},
        TextCase{"fonts/wqy-microhei.ttc", 12, "\xe4\xbd\xa0\xe5\xa5\xbd_"},
        TextCase{"fonts/wqy-microhei.ttc", 30, "\xe4\xbd\xa0\xe5\xa5\xbd_"}));

class RenderLabelUnderscoreTest : public RenderLabelPixelsTest {};

// At 11 px DejaVu's underscore reaches below the descent, so SDL_ttf draws the line one row
// taller than the line skip; the box grows by that for the last line only, and the lines keep
// their spacing.
TEST_F(RenderLabelUnderscoreTest, LastLineKeepsItsUnderscore) {
    const TextCase c{"fonts/DejaVuSans.ttf", 11, "a_b\na_b"};
    Label* label = redLabel(c, 10, 10);
    render();
    const GlyphReference ref(c.font, 11, "a_b");
    ASSERT_TRUE(ref.valid());
    const int skip = TTF_FontLineSkip(engine::detail::FontCache::instance().font(c.font, 11));
    ASSERT_GT(ref.height(), skip) << "no longer a case of ink below the descent";
    EXPECT_EQ(label->getContentSize().height, static_cast<float>(skip + ref.height()));
    const int top = kHeight - 10 - static_cast<int>(label->getContentSize().height);
    auto frame = [this](int x, int y) { return pixel(x, y); };
    EXPECT_EQ(missingInk(ref, 10, top, frame), 0);
    EXPECT_EQ(missingInk(ref, 10, top + skip, frame), 0);
}

// Drawn into a render texture and read back, the underscore is there too.
TEST_F(RenderLabelUnderscoreTest, ShowsInARenderTexture) {
    const TextCase c{"fonts/DejaVuSans.ttf", 10, "a_b"};
    Label* label = Label::createWithTTF(c.text, c.font, c.points);
    label->setTextColor(kRed);
    label->setAnchorPoint({0, 0});
    label->setPosition(2, 2);
    engine::RenderTexture* target = engine::RenderTexture::create(40, 20);
    ASSERT_NE(target, nullptr);
    target->beginWithClear(0, 0, 0, 1);
    target->render(label);
    target->end();
    const std::unique_ptr<engine::Image> image = target->newImage();
    ASSERT_TRUE(image);
    const GlyphReference ref(c.font, 10, c.text);
    ASSERT_TRUE(ref.valid());
    const int top = 20 - 2 - static_cast<int>(label->getContentSize().height);
    auto read = [&image](int x, int y) { return image->getPixel(x, y); };
    EXPECT_EQ(missingInk(ref, 2, top, read), 0);
}

// On a frame of two pixels per point the text is rasterised at twice the size: 6 pt becomes
// 12 px and keeps its underscore.
TEST_F(RenderLabelUnderscoreTest, ShowsOnAFrameScaledUp) {
    closeTarget();
    openTarget(2 * kWidth, 2 * kHeight, kWidth, kHeight);
    const TextCase c{"fonts/DejaVuSans.ttf", 6, "a_b"};
    Label* label = redLabel(c, 10, 10);
    render();
    const GlyphReference ref(c.font, 12, c.text);
    ASSERT_TRUE(ref.valid());
    const int top = 2 * (kHeight - 10) - static_cast<int>(2 * label->getContentSize().height);
    auto frame = [this](int x, int y) { return pixel(x, y); };
    EXPECT_EQ(missingInk(ref, 20, top, frame), 0);
}

// Mirrored labels are copied mirrored; turned ones still draw (as triangles).
TEST_F(RenderLabelUnderscoreTest, MirroredAndTurnedLabelsStillDraw) {
    const TextCase c{"fonts/DejaVuSans.ttf", 20, "a_b"};
    Label* mirrored = redLabel(c, 100, 10);
    mirrored->setScaleX(-1);  // now spans x 100 - width .. 100
    Label* turned = redLabel(c, 150, 60);
    turned->setRotation(30);
    render();
    const GlyphReference ref(c.font, 20, c.text);
    ASSERT_TRUE(ref.valid());
    const int top = kHeight - 10 - static_cast<int>(mirrored->getContentSize().height);
    auto mirror = [this](int x, int y) { return pixel(99 - x + 100, y); };
    EXPECT_EQ(missingInk(ref, 100, top, mirror), 0);
    int turnedRed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 140; x < kWidth; ++x) turnedRed += pixel(x, y).r >= 128 ? 1 : 0;
    EXPECT_GT(turnedRed, 50);
}

// A sheet to look at: ink on cream from 8 to 20 points, larger, outlined and Chinese text.
// Saved as label_sizes.png in $SNACK_SHOTS_DIR when that is set.
TEST_F(RenderLabelUnderscoreTest, SheetOfSizes) {
    closeTarget();
    openTarget(2 * kWidth, 2 * kHeight, 2 * kWidth, 2 * kHeight);
    scene->addChild(engine::LayerColor::create({255, 246, 224, 255}));
    const Color4B ink{91, 58, 36, 255};
    float y = 2 * kHeight - 4;
    for (int points = 8; points <= 20; points += 2) {
        Label* label = Label::createWithTTF(std::to_string(points) + " pt snack_cafe a_b [x_y]",
                                            "fonts/DejaVuSans.ttf", static_cast<float>(points));
        label->setTextColor(ink);
        label->setAnchorPoint({0, 1});
        label->setPosition(4, y);
        scene->addChild(label);
        y -= label->getContentSize().height + 2;
    }
    Label* large = Label::createWithTTF("Big_Title", "fonts/DejaVuSans.ttf", 36);
    large->setTextColor({255, 255, 255, 255});
    large->enableOutline(ink, 3);
    large->setAnchorPoint({0, 1});
    large->setPosition(4, y);
    scene->addChild(large);
    Label* chinese = Label::createWithTTF("\xe4\xbd\xa0\xe5\xa5\xbd_\xe5\x92\x96\xe5\x95\xa1",
                                          "fonts/DejaVuSans.ttf", 12);
    chinese->setTextColor(ink);
    chinese->setAnchorPoint({0, 1});
    chinese->setPosition(260, y);
    scene->addChild(chinese);
    Label* chineseLarge = Label::createWithTTF("\xe4\xbd\xa0\xe5\xa5\xbd_\xe5\x92\x96\xe5\x95\xa1",
                                               "fonts/DejaVuSans.ttf", 28);
    chineseLarge->setTextColor(ink);
    chineseLarge->setAnchorPoint({0, 1});
    chineseLarge->setPosition(260, y - 20);
    scene->addChild(chineseLarge);
    Label* scaled = Label::createWithTTF("x1.5 a_b", "fonts/DejaVuSans.ttf", 12);
    scaled->setTextColor(ink);
    scaled->setScale(1.5f);
    scaled->setPosition(100, 60);
    scene->addChild(scaled);
    Label* faded = Label::createWithTTF("half a_b", "fonts/DejaVuSans.ttf", 12);
    faded->setTextColor(ink);
    faded->setOpacity(128);
    faded->setPosition(240, 60);
    scene->addChild(faded);
    Label* shrunk = Label::createWithTTF("x0.7 a_b", "fonts/DejaVuSans.ttf", 12);
    shrunk->setTextColor(ink);
    shrunk->setScale(0.7f);
    shrunk->setPosition(360, 60);
    scene->addChild(shrunk);
    render();
    EXPECT_GT(large->getContentSize().height, 40);
    if (const char* dir = std::getenv("SNACK_SHOTS_DIR")) {
        EXPECT_TRUE(engine::saveScreenshot(renderer, std::string(dir) + "/label_sizes.png"));
    }
}

}  // namespace
