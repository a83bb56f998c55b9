// Off-screen drawing for headless runs, tests and benchmarks: a software SDL_Renderer over an
// SDL_Surface in the renderer's own pixel layout, with SDL's command batching on.
#pragma once

#include <SDL.h>

namespace engine {

// Asks SDL to batch render commands; must run before a renderer is created (SDL leaves
// batching off when a driver is picked by name unless this hint says otherwise).
void enableRenderBatching();

// A software renderer drawing into a new w x h ARGB8888 surface, stored in `surface`; null
// (and `surface` null) when SDL refuses. The caller destroys the renderer, then frees the
// surface.
[[nodiscard]] SDL_Renderer* createSoftwareTarget(int width, int height, SDL_Surface** surface);

}  // namespace engine
