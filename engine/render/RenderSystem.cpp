// Start and end of drawing.
#include "engine/render/RenderSystem.h"

#include <SDL_image.h>

#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/FontCache.h"

namespace engine {

// Ties the engine's shared caches to one renderer and tears them down again, from animations
// through sprite frames to textures, then fonts and SDL_image.
void startRendering(SDL_Renderer* renderer) {
    TextureCache::instance().setRenderer(renderer);
}

void stopRendering() {
    AnimationCache::instance().removeAllAnimations();
    SpriteFrameCache::instance().removeSpriteFrames();
    // A null renderer detaches the cache from the renderer that is about to be destroyed.
    TextureCache::instance().setRenderer(nullptr);
    detail::FontCache::instance().clear();
    IMG_Quit();
}

}  // namespace engine
