// Colours with float channels from 0 to 1, as drawing calls take them.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {

// Stores a colour as four floats and converts it to and from byte channels, so that a byte colour
// comes back unchanged.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color4F(Color4B c)
        : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F&) const = default;

    [[nodiscard]] Color4B toColor4B() const {
        auto channel = [](float v) {
            // Clamping first keeps 1.2 or -0.1 within a byte. Rounding turns 0.5 (127.5) into 128,
            // where a plain cast would give 127.
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
        };
        return {channel(r), channel(g), channel(b), channel(a)};
    }

    static const Color4F WHITE, BLACK;
};
inline constexpr Color4F Color4F::WHITE{1, 1, 1, 1};
inline constexpr Color4F Color4F::BLACK{0, 0, 0, 1};

}  // namespace engine
