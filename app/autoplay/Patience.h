// How long the player has waited on one step of the game. The game leads on when its progress
// mark changes; the hints-only player also counts a hint it has not seen before on the screen
// as leading on, since a station's own steps are not in the mark. A hint whose points keep
// drifting (a broken hint following something that moves) would then keep the wait at zero for
// ever, so fresh hints count only for a while after the mark last moved: past that, the wait
// grows again and the place is named.
#pragma once

namespace autoplay {

class Patience {
public:
    // Game seconds after the mark last moved during which a fresh hint still counts as leading
    // on; a station's longest step led by its hints takes well under it.
    static constexpr double kHintedStepLimit = 150;

    // One frame of `dt` game seconds: whether the progress mark moved, and whether a hint not
    // seen before on this screen came up.
    void frame(double dt, bool progressed, bool freshHint) {
        if (progressed) waited_ = onStep_ = 0;
        if (freshHint && onStep_ < kHintedStepLimit) waited_ = 0;
        waited_ += dt;
        onStep_ += dt;
    }
    // The player took a step of its own: the wait for it to lead on starts again (the step's
    // own time goes on until the mark moves).
    void restart() { waited_ = 0; }

    // Game seconds since the game last led on.
    [[nodiscard]] double waited() const { return waited_; }

private:
    double waited_ = 0;  // since the mark moved or a fresh hint came up
    double onStep_ = 0;  // since the mark moved
};

}  // namespace autoplay
