// One frame of the game's clock at 60 frames a second, as the tests step it.
#pragma once

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60;

}  // namespace testing_support
