// Blend functions as the game names them (source and destination factors), and how each maps
// onto the few blend modes that every SDL_Renderer, the software one included, supports.
#pragma once

#include <SDL.h>

namespace engine {

enum class BlendFactor {
    ZERO,
    ONE,
    SRC_COLOR,
    ONE_MINUS_SRC_COLOR,
    SRC_ALPHA,
    ONE_MINUS_SRC_ALPHA,
    DST_COLOR,
    ONE_MINUS_DST_COLOR,
    DST_ALPHA,
    ONE_MINUS_DST_ALPHA,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::ONE;
    BlendFactor dst = BlendFactor::ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;

    // Normal drawing. Textures hold straight alpha, so both the premultiplied and the straight
    // form of "over" mean the same thing here.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    // Writes the source as it is, alpha included: a transparent brush erases.
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE,
                                                          BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA,
                                                              BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::ONE, BlendFactor::ZERO};

// The nearest SDL blend mode: "over" for the alpha pairs, additive when the destination is kept
// whole, modulate for destination-colour sources, none (a plain copy) for ONE/ZERO.
[[nodiscard]] SDL_BlendMode toSdlBlendMode(BlendFunc func);

}  // namespace engine
