// The banner timing shared by the title and the menu bar: the banner shown 25 s of every 30, a
// pause of a minute after the player's first touch on it and of two minutes after the second,
// and no banner at all for the rest of the run after the third. The touch count and the "banner
// closed" flag live in the saved state, which the game resets at every launch.
#pragma once

#include <optional>

#include "frame/Notifications.h"

namespace engine::ui {
class Widget;
}  // namespace engine::ui

namespace snack {

class BannerCycle {
public:
    // The "banner closed" flag is saved as an int 0 or 1, as the launch reset writes it: the
    // settings store is typed, and a bool written by one screen would read as unset in another.
    struct Options {
        // The title waits the way Form::delayExecute does: the waiting panel takes no touch
        // during the pause and takes touches once it is over. The menu bar leaves it alone.
        bool touchOffWhilePausing = false;
    };

    static constexpr int kBannerAd = 17;
    static constexpr int kCycleTag = 101;
    static constexpr float kShown = 25.0f, kHidden = 5.0f;
    static constexpr float kFirstPause = 60.0f, kSecondPause = 120.0f;
    static constexpr int kGiveUpTouches = 3;

    explicit BannerCycle(Options options) : options_(options) {}

    // Answers a banner refresh: the host's touch report (at least 1 when the player touched the
    // banner) or none when the game itself has just shown the banner.
    // The pause runs on `wait`, the show/hide cycle (tag kCycleTag) on `cycle`.
    void refresh(const BannerNotice& report, engine::ui::Widget* wait,
                 engine::ui::Widget* cycle) const;

    // The pause before the cycle starts again after that many touches, when the banner was
    // touched or left closed; none once the player has touched it kGiveUpTouches times.
    [[nodiscard]] static std::optional<float> pauseAfter(int touches, bool paused);

    [[nodiscard]] bool isClosed() const;
    [[nodiscard]] const Options& options() const { return options_; }

private:
    void start(float delay, engine::ui::Widget* wait, engine::ui::Widget* cycle) const;

    Options options_;
};

}  // namespace snack
