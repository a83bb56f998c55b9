/*
 * Delays the texture sweep instead of running it at once, so pictures released during the wait are
 * freed too.
 */
#include "frame/ResourceManager.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace {
constexpr float kClearDelay = 0.02f;
}

void ResourceManager::delayClearMemory() {
    engine::Director::instance().getScheduler().scheduleOnce(
        [](float) { engine::TextureCache::instance().removeUnusedTextures(); }, this, kClearDelay,
        false, "SCHEDULE_CLEAR");
}
