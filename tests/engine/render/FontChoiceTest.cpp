// [render][FontChoice] the face a label's text is drawn with: its own font while that has every
// character, else a CJK face of the same weight, so Chinese in a bold outlined label is bold too.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

#include "engine/render/FontFixture.h"
#include "engine/render/detail/FontCache.h"
#include "engine/render/detail/TextRaster.h"

namespace {

struct FontCase {
    const char* font;
    const char* text;
    const char* family;
    const char* style;
};

class FontChoiceTest : public testing::TestWithParam<FontCase> {
protected:
    void TearDown() override { engine::detail::FontCache::instance().clear(); }
    testing_support::FontRoot root;
};

TEST_P(FontChoiceTest, PicksTheFaceThatHasEveryCharacter) {
    if (!testing_support::FontRoot::hasBold() || !testing_support::FontRoot::hasCjk())
        GTEST_SKIP() << "the Debian font packages are not installed";
    const FontCase& c = GetParam();
    engine::detail::TextStyle style;
    style.fontFile = c.font;
    TTF_Font* font = engine::detail::chooseFont(c.text, style, 24);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(font)), c.family);
    EXPECT_EQ(std::string(TTF_FontFaceStyleName(font)), c.style);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FontChoiceTest,
    testing::Values(FontCase{"fonts/DejaVuSans-Bold.ttf", "OPEN", "DejaVu Sans", "Bold"},
                    // "开始营业": the bold face holds the characters of the game's texts
                    FontCase{"fonts/DejaVuSans-Bold.ttf",
                             "\xe5\xbc\x80\xe5\xa7\x8b\xe8\x90\xa5\xe4\xb8\x9a", "Noto Sans CJK SC",
                             "Bold"},
                    FontCase{"fonts/DejaVuSans-Bold.ttf", "x3 \xe9\x87\x91\xe5\xb8\x81",
                             "Noto Sans CJK SC", "Bold"},
                    FontCase{"fonts/DejaVuSans.ttf", "\xe8\x90\xa5\xe4\xb8\x9a\xe4\xb8\xad",
                             "WenQuanYi Micro Hei", "Regular"},
                    FontCase{"fonts/DejaVuSans.ttf", "open", "DejaVu Sans", "Book"}));

}  // namespace
