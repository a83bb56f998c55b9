// Starting and stopping the engine's drawing for the checker.
#include "tools/checker/RenderSession.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace snack::checker {

// Gives the engine a 64x64 software target to draw on while the object lives. If no renderer can
// be made, rendering is not started and ok() is false. The destructor undoes things in reverse:
// loaded resources and the director's state go while the renderer still exists, then rendering
// stops.
RenderSession::RenderSession() {
    renderer_ = engine::createSoftwareTarget(64, 64, &surface_);
    if (renderer_) engine::startRendering(renderer_);
}

RenderSession::~RenderSession() {
    forgetLoadedResources();
    engine::Director::instance().reset();
    engine::AutoreleasePool::instance().drain();
    if (!renderer_) return;
    engine::stopRendering();
    SDL_DestroyRenderer(renderer_);
    // Freed last, because the software renderer draws into this surface.
    SDL_FreeSurface(surface_);
}

void forgetLoadedResources() {
    // Drained first, so that objects awaiting release let go of their resources before the caches
    // are emptied.
    engine::AutoreleasePool::instance().drain();
    engine::LayoutReader::purgeCache();
    engine::SkeletonCache::instance().clear();
    engine::ArmatureDataManager::instance().removeAll();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
}

}  // namespace snack::checker
