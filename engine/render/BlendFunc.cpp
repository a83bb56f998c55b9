// Maps blend factor pairs onto SDL's fixed blend modes. Custom modes would be exact, but the
// software renderer that headless runs use ignores them.
#include "engine/render/BlendFunc.h"

namespace engine {

SDL_BlendMode toSdlBlendMode(BlendFunc func) {
    using F = BlendFactor;
    if (func.dst == F::ZERO) {
        if (func.src == F::DST_COLOR) return SDL_BLENDMODE_MOD;
        return SDL_BLENDMODE_NONE;
    }
    if (func.dst == F::ONE) return SDL_BLENDMODE_ADD;
    if (func.src == F::DST_COLOR) return SDL_BLENDMODE_MUL;
    return SDL_BLENDMODE_BLEND;
}

}  // namespace engine
