// Start and end of drawing for the platform: which SDL_Renderer textures are made on, and the
// clean-up that must come before that renderer is destroyed (SDL frees its textures with it).
//
//   enableRenderBatching();                // before SDL_CreateRenderer / createSoftwareTarget
//   SDL_Renderer* r = SDL_CreateRenderer(...);
//   startRendering(r);
//   ... frames ...
//   Director::instance().reset();          // scenes release their textures
//   stopRendering();
//   SDL_DestroyRenderer(r);
#pragma once

#include <SDL.h>

namespace engine {

void startRendering(SDL_Renderer* renderer);
// Empties the texture, sprite-frame and animation caches, drops the SDL side of every texture
// still alive, and closes the fonts and SDL_ttf.
void stopRendering();

}  // namespace engine
