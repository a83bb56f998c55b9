// Text laid out into lines and rasterised with SDL_ttf: the fill in the text colour over an
// optional outline, each line aligned in the box. Layout happens in target pixels (the label's
// size times the pixels per point it will be shown at) so text stays sharp when scaled up.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/TextAlignment.h"

namespace engine::detail {

struct TextStyle {
    std::string fontFile;
    float fontSize = 12;
    Color4B color;
    Color4B outlineColor{0, 0, 0, 255};
    float outlineSize = 0;  // points; 0 for none
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    Size dimensions;  // 0 for "as the text needs"
};

struct TextLayout {
    TTF_Font* font = nullptr;
    float scale = 1;  // pixels per point
    std::vector<std::string> lines;
    std::vector<int> lineWidths;  // pixels, outline excluded
    int lineSkip = 0, outline = 0;
    // Pixels from the first line's top to the bottom of the lowest line as SDL_ttf renders it:
    // lines are lineSkip apart, but where a line's glyphs reach below the font's descent (an
    // underscore at some sizes) SDL_ttf renders that line taller than the skip.
    int blockHeight = 0;
    int pixelsWide = 0, pixelsHigh = 0;
    Size contentSize;  // points
};

// The font to use for the text: the style's (or the default font when that is missing), or a
// fallback font that has every character when the style's lacks some.
[[nodiscard]] TTF_Font* chooseFont(const std::string& text, const TextStyle& style, int pixelSize);
[[nodiscard]] TextLayout layoutText(const std::string& text, const TextStyle& style, float scale);
// An ARGB8888 surface of layout.pixelsWide x pixelsHigh; null when there is nothing to draw.
[[nodiscard]] SDL_Surface* rasteriseText(const TextLayout& layout, const TextStyle& style);

// Used when a label's own font cannot be had, and for characters it lacks.
inline constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";
inline constexpr const char* kFallbackFont = "fonts/wqy-microhei.ttc";
// ... and for bold labels: bold simplified Chinese, holding the characters of the game's texts
// (a character it lacks is drawn from the regular fallback, never as a box).
inline constexpr const char* kFallbackBoldFont = "fonts/NotoSansCJKsc-Bold.otf";
inline constexpr int kFallbackBoldFace = 0;

}  // namespace engine::detail
