// Text layout and rasterisation.
#include "engine/render/detail/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/render/detail/Compositing.h"
#include "engine/render/detail/FontCache.h"
#include "engine/render/detail/LineBreaker.h"

namespace engine::detail {
namespace {

// Turns a string and a style into a finished ARGB surface in two steps. layoutText picks a font,
// breaks the text into lines, measures them and sizes the box; rasteriseText then draws that
// layout line by line. Both need the same style, because the layout holds sizes and widths while
// alignment and colours are read from the style again. Work is in pixels, and only contentSize
// goes back to points. The font's outline setting is shared state: measuring expects it to be 0,
// so drawLine restores it after each use.
bool coversText(TTF_Font* font, const std::string& text) {
    for (char32_t cp : decodeUtf8(text)) {
        // Control characters such as a line feed lie below 0x20 and need no glyph, so they must
        // not force the fallback font.
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) return false;
    }
    return true;
}

bool isBold(TTF_Font* font) {
    const char* style = TTF_FontFaceStyleName(font);
    return style && std::string_view(style).find("Bold") != std::string_view::npos;
}

// The size of the surface SDL_ttf renders the text into; 0 x 0 for empty text.
std::pair<int, int> textSize(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0, 0};
    return {w, h};
}

int textWidth(TTF_Font* font, const std::string& text) {
    return textSize(font, text).first;
}

// Left and right leave room for the outline inside the box; centring needs none, since the outline
// grows equally on both sides. With a box of 100, a line of 60 and an outline of 2, x is 2, 20 or
// 38.
int alignedX(TextHAlignment align, int boxWidth, int lineWidth, int outline) {
    switch (align) {
        case TextHAlignment::LEFT:
            return outline;
        case TextHAlignment::CENTER:
            return (boxWidth - lineWidth) / 2;
        case TextHAlignment::RIGHT:
            return boxWidth - lineWidth - outline;
    }
    return outline;
}

// Gives the top of the first line, since blockHeight spans all lines. A block taller than the box
// gives a negative value when centred: (40 - 60) / 2 is -10, so it overflows evenly at top and
// bottom.
int alignedY(TextVAlignment align, int boxHeight, int blockHeight, int outline) {
    switch (align) {
        case TextVAlignment::TOP:
            return outline;
        case TextVAlignment::CENTER:
            return (boxHeight - blockHeight) / 2;
        case TextVAlignment::BOTTOM:
            return boxHeight - blockHeight - outline;
    }
    return outline;
}

SDL_Surface* renderLine(TTF_Font* font, const std::string& line, Color4B color) {
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, line.c_str(), {color.r, color.g, color.b, color.a});
    // Callers get either null or an ARGB8888 surface, which they must free.
    if (!glyphs || glyphs->format->format == SDL_PIXELFORMAT_ARGB8888) return glyphs;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made a new surface, so the source is freed even if converting failed and null
    // is returned.
    SDL_FreeSurface(glyphs);
    return converted;
}

void drawLine(SDL_Surface* target, const TextLayout& layout, const TextStyle& style, size_t i,
              int y) {
    const std::string& line = layout.lines[i];
    if (line.empty()) return;
    const int x = alignedX(style.hAlign, layout.pixelsWide, layout.lineWidths[i], layout.outline);
    if (layout.outline > 0) {
        // The outline belongs to the font, not to the call, so it must be back at 0 before the
        // fill is rendered and before anyone measures with this font.
        TTF_SetFontOutline(layout.font, layout.outline);
        SDL_Surface* ring = renderLine(layout.font, line, style.outlineColor);
        TTF_SetFontOutline(layout.font, 0);
        // SDL_ttf makes an outlined surface larger by the outline on each side. Shifting it up and
        // left by that amount lines it up with the fill: for x = 10 and outline 2 it starts at 8.
        if (ring) compositeOver(target, ring, x - layout.outline, y - layout.outline);
        SDL_FreeSurface(ring);
    }
    SDL_Surface* fill = renderLine(layout.font, line, style.color);
    if (fill) compositeOver(target, fill, x, y);
    SDL_FreeSurface(fill);
}

}  // namespace

TTF_Font* chooseFont(const std::string& text, const TextStyle& style, int pixelSize) {
    FontCache& fonts = FontCache::instance();
    const std::string wanted = style.fontFile.empty() ? kDefaultFont : style.fontFile;
    TTF_Font* font = fonts.font(wanted, pixelSize);
    if (!font && wanted != kDefaultFont) font = fonts.font(kDefaultFont, pixelSize);
    if (!font || coversText(font, text)) return font;
    // A bold label stays bold in the characters its font lacks (Chinese in a Latin face).
    if (isBold(font) && !FontCache::resolve(kFallbackBoldFont).empty()) {
        TTF_Font* bold = fonts.font(kFallbackBoldFont, pixelSize, kFallbackBoldFace);
        if (bold && coversText(bold, text)) return bold;
    }
    if (!FontCache::resolve(kFallbackFont).empty()) {
        if (TTF_Font* fallback = fonts.font(kFallbackFont, pixelSize)) return fallback;
    }
    return font;
}

namespace {

// Lines and their widths, wrapped to the box's width less the outline.
void breakIntoLines(TextLayout& layout, const std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    TTF_Font* font = layout.font;
    // The wrap width is in pixels: 100 points at scale 2 with an outline of 3 leave 194. A style
    // without a width passes 0.
    const float wrap =
        style.dimensions.width > 0 ? style.dimensions.width * layout.scale - 2 * layout.outline : 0;
    layout.lines = breakLines(text, wrap, [font](const std::string& s) {
        return static_cast<float>(textWidth(font, s));
    });
    layout.blockHeight = static_cast<int>(layout.lines.size()) * layout.lineSkip;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const auto [width, height] = textSize(font, layout.lines[i]);
        // An empty line adds a width of 0, which keeps lineWidths in step with lines; drawLine
        // uses one index for both.
        layout.lineWidths.push_back(width);
        const int bottom = static_cast<int>(i) * layout.lineSkip + height;
        layout.blockHeight = std::max(layout.blockHeight, bottom);
    }
}

// The box: the given dimensions, or what the lines and the outline need.
void measureBox(TextLayout& layout, const TextStyle& style) {
    const int widest = layout.lineWidths.empty()
                           ? 0
                           : *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
    const int blockHeight = layout.blockHeight;
    const bool empty = layout.lines.empty();
    const float pad = 2.f * static_cast<float>(layout.outline);
    // Each side is decided on its own, so a fixed width can go with a height taken from the text.
    // A widest line of 90 with outline 3 at scale 2 gives (90 + 6) / 2 = 48 points.
    layout.contentSize = {
        style.dimensions.width > 0
            ? style.dimensions.width
            : (empty ? 0 : (static_cast<float>(widest) + pad) / layout.scale),
        style.dimensions.height > 0
            ? style.dimensions.height
            : (empty ? 0 : (static_cast<float>(blockHeight) + pad) / layout.scale)};
    // Rounded up so that a partial pixel at the edge still has room: 75.45 becomes 76.
    layout.pixelsWide = static_cast<int>(std::ceil(layout.contentSize.width * layout.scale));
    layout.pixelsHigh = static_cast<int>(std::ceil(layout.contentSize.height * layout.scale));
}

}  // namespace

TextLayout layoutText(const std::string& text, const TextStyle& style, float scale) {
    TextLayout layout;
    layout.scale = scale;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    layout.font = chooseFont(text, style, pixelSize);
    if (!layout.font) return layout;
    layout.outline = static_cast<int>(std::lround(style.outlineSize * scale));
    layout.lineSkip = TTF_FontLineSkip(layout.font);
    // The outline and line skip must be set before this call, and measureBox needs the lines,
    // widths and block height it fills in.
    breakIntoLines(layout, text, style);
    measureBox(layout, style);
    return layout;
}

SDL_Surface* rasteriseText(const TextLayout& layout, const TextStyle& style) {
    // An empty text in a box of fixed size has pixel dimensions but no lines, so it gives null
    // too.
    if (!layout.font || layout.lines.empty() || layout.pixelsWide <= 0 || layout.pixelsHigh <= 0) {
        return nullptr;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, layout.pixelsWide, layout.pixelsHigh,
                                                         32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    int y = alignedY(style.vAlign, layout.pixelsHigh, layout.blockHeight, layout.outline);
    // y advances for empty lines as well, so blank lines keep their height.
    for (size_t i = 0; i < layout.lines.size(); ++i, y += layout.lineSkip) {
        drawLine(target, layout, style, i, y);
    }
    return target;
}

}  // namespace engine::detail
