// Software render targets.
#include "engine/render/SoftwareTarget.h"

#include "engine/core/Log.h"

namespace engine {

// Turns on SDL's command batching and builds a software renderer over a newly created surface.
void enableRenderBatching() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

SDL_Renderer* createSoftwareTarget(int width, int height, SDL_Surface** surface) {
    enableRenderBatching();
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = pixels ? SDL_CreateSoftwareRenderer(pixels) : nullptr;
    // A failed surface and a failed renderer both end up here; SDL_FreeSurface accepts null, so
    // one clean-up serves both.
    if (!renderer) {
        log("Render: cannot create a %dx%d software target: %s", width, height, SDL_GetError());
        SDL_FreeSurface(pixels);
        pixels = nullptr;
    }
    if (surface) *surface = pixels;
    return renderer;
}

}  // namespace engine
