// Straight-alpha "over" of one ARGB8888 surface onto another. SDL's own blit multiplies the
// colour by the source alpha without dividing by the result's, which darkens soft edges drawn
// onto transparent pixels; text is composed here instead.
#pragma once

#include <SDL.h>

namespace engine::detail {

// Draws `src` over `dst` with its top-left corner at (x, y); both must be ARGB8888.
void compositeOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y);

}  // namespace engine::detail
