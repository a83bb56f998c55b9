// The registry of live textures.
#include "engine/render/detail/LiveTextures.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine::detail {

// Keeps raw pointers to registered textures in a registry that is never destroyed, so it outlasts
// static destruction.
LiveTextures& LiveTextures::instance() {
    static LiveTextures* registry = new LiveTextures();
    return *registry;
}

void LiveTextures::remove(Texture2D* texture) {
    auto it = std::find(textures_.rbegin(), textures_.rend(), texture);
    // A reverse iterator's base() lies one past its element, hence the step to the next first.
    if (it != textures_.rend()) textures_.erase(std::next(it).base());
}

void LiveTextures::releaseAllSdlTextures() {
    for (Texture2D* texture : textures_) texture->releaseSdlTexture();
}

}  // namespace engine::detail
