// The plain colours the drawing tests paint with and look for at chosen pixels.
#pragma once

#include "engine/core/Geometry.h"

namespace testing_support {

inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace testing_support
