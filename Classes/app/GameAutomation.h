// The game's own script commands: `expect window ID` (the content form shown, or a pop-up open
// in front of it),
// `expect sound ID` (played since the last check of that id), `expect host METHOD [ARGUMENT]`
// (asked of the host since the last check of that call).
#pragma once

#include <string>

namespace snack {

void registerAutomationCommands();
// The window the player sees: the café's content form, else the top-most form of the scene.
int shownWindow();

}  // namespace snack
