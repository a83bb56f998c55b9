// Puts the desktop host in place for a run on a computer: its calls are logged for scripts,
// its demo videos are timed on the engine clock and shown as a card over the game.
#pragma once

namespace snack {

void installDesktopHost(bool demoAds);

}  // namespace snack
