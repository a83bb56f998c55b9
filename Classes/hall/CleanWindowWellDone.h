// How the window cleaning opens the well-done pop-up at its end: WelldoneForm on the café's
// pop-up layer, calling back once it has closed. Swappable, so tests can close it at will.
#pragma once

#include <functional>

namespace snack {

using CleanWindowWellDoneOpener = std::function<void(std::function<void()> whenClosed)>;

// Replaces the opener (null puts WelldoneForm back).
void setCleanWindowWellDone(CleanWindowWellDoneOpener opener);
void openCleanWindowWellDone(std::function<void()> whenClosed);

}  // namespace snack
