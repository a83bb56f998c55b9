// Straight-alpha compositing.
#include "engine/render/detail/Compositing.h"

#include <algorithm>
#include <cstdint>

namespace engine::detail {
namespace {

// Blends one surface onto another pixel by pixel: the outer function clips the rectangle and walks
// the rows, the inner one mixes two straight-alpha pixels and divides by the resulting alpha.
uint32_t over(uint32_t d, uint32_t s) {
    const uint32_t sa = s >> 24, da = d >> 24;
    if (sa == 255 || da == 0) return s;
    if (sa == 0) return d;
    // Alpha 128 with colour 200 over opaque 100: keep is 32385, outA255 is 65025, and the colour
    // becomes 9766500 / 65025 = 150.
    const uint32_t keep = da * (255 - sa);  // of the destination, times 255
    const uint32_t outA255 = sa * 255 + keep;
    uint32_t result = (outA255 / 255) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        result |= ((sc * sa * 255 + dc * keep) / outA255) << shift;
    }
    return result;
}

}  // namespace

void compositeOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y) {
    // Clipped to dst; without overlap the loops do not run.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    for (int row = y0; row < y1; ++row) {
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + row * dst->pitch);
        const auto* in = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(src->pixels) + (row - y) * src->pitch);
        for (int col = x0; col < x1; ++col) out[col] = over(out[col], in[col - x]);
    }
}

}  // namespace engine::detail
