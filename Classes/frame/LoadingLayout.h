// The loading screen both loading forms share: the background fitted to the design area, the
// looping loading skeleton, and the bar that fills in 1.3 s.
#pragma once

#include <functional>

class Form;

namespace snack {

inline constexpr float kLoadingSeconds = 1.3f;

// Builds the screen on the form; `done` runs once when the bar is full. False when the layout
// is missing or broken.
bool buildLoadingLayout(Form& form, std::function<void()> done);

}  // namespace snack
