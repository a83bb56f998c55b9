// Puts the desktop host in place for a run on a computer: its calls are logged for scripts,
// its demo videos are timed on the engine clock and shown as a card over the game.
#pragma once

namespace snack {

// `scripted`: a script is playing, and the host's exit request (the back key on the first
// screens) does not close the game under it: the script goes on to check what followed.
void installDesktopHost(bool demoAds, bool scripted = false);

}  // namespace snack
