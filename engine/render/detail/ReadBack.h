// Reading pixels back from the current render target of a renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Image.h"

namespace engine::detail {

// The rectangle of the current target as an RGBA image; null when SDL refuses.
[[nodiscard]] std::unique_ptr<Image> readRgba(SDL_Renderer* renderer, const SDL_Rect& rect);
// The rectangle in the target's own ARGB8888 layout (no conversion), into `pixels`.
bool readArgb(SDL_Renderer* renderer, const SDL_Rect& rect, std::vector<uint32_t>& pixels);

}  // namespace engine::detail
