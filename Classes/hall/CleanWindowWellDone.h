// How the window cleaning opens the well-done pop-up at its end. The pop-up calls back once it
// has closed; until the café's well-done screen is wired in here, the callback runs at once so
// the task still ends and the hall comes back.
#pragma once

#include <functional>

namespace snack {

using CleanWindowWellDoneOpener = std::function<void(std::function<void()> whenClosed)>;

// Replaces the opener (null puts the default back); tests record the call with it.
void setCleanWindowWellDone(CleanWindowWellDoneOpener opener);
void openCleanWindowWellDone(std::function<void()> whenClosed);

}  // namespace snack
