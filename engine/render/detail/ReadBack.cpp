// Read-back of render targets.
#include "engine/render/detail/ReadBack.h"

namespace engine::detail {

// Copies a rectangle of the current render target into memory, either as a new RGBA image or into
// a caller's ARGB buffer. Empty rectangles are refused before anything is allocated.
std::unique_ptr<Image> readRgba(SDL_Renderer* renderer, const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return nullptr;
    auto image = std::make_unique<Image>(rect.w, rect.h);
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, image->getData(),
                             rect.w * 4) != 0) {
        return nullptr;
    }
    return image;
}

bool readArgb(SDL_Renderer* renderer, const SDL_Rect& rect, std::vector<uint32_t>& pixels) {
    if (rect.w <= 0 || rect.h <= 0) return false;
    // The cast comes before the multiplication, so the product is computed in size_t, not int.
    pixels.resize(static_cast<size_t>(rect.w) * rect.h);
    return SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                rect.w * 4) == 0;
}

}  // namespace engine::detail
