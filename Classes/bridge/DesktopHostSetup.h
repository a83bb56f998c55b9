// Puts the desktop host in place for a run on a computer: its calls are logged for scripts,
// its demo videos are timed on the engine clock and shown as a card over the game.
#pragma once

#include <filesystem>

namespace snack {

struct DesktopRun {
    bool demoAds = false;  // rewarded videos are offered (--demo-ads)
    // A script is playing, and the host's exit request (the back key on the first screens)
    // does not close the game under it: the script goes on to check what followed.
    bool scripted = false;
    // No window: the photos a run takes go to "Pictures" in the data folder, beside the saved
    // state of that run, instead of among the user's own pictures.
    bool headless = false;
};

void installDesktopHost(const DesktopRun& run);

// Where the desktop host keeps photos for such a run.
[[nodiscard]] std::filesystem::path desktopPicturesDir(const DesktopRun& run);

}  // namespace snack
