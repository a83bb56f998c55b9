// The café played by itself, by touches only: each frame it looks at the screen in front,
// asks that screen's moves what a player would do next, and plays those touches through the
// same input queue the mouse and the scripts use. It stops after the asked-for number of days
// with a line a day and a summary, or as soon as it is stuck, naming the screen and the step.
#pragma once

#include <chrono>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/DayReport.h"
#include "app/autoplay/Moves.h"
#include "app/autoplay/Patience.h"
#include "app/autoplay/Plan.h"
#include "engine/platform/FrameDriver.h"

namespace autoplay {

struct Options {
    int days = 1;
    // Only what the game's guide overlay shows: its taps, slides and circles.
    bool hintsOnly = false;
    long seed = 0;
    // Every new step on the error stream, as it begins.
    bool trace = false;
    // The flags that play the same run again from a fresh data folder (the seed, the clock the
    // game's day started at, the screen size), printed when the player is stuck.
    std::string replay = {};
};

class AutoPlayer : public engine::FrameDriver {
public:
    explicit AutoPlayer(Options options, std::ostream& out = std::cout,
                        std::ostream& err = std::cerr);

    void advance(float dt, engine::InputQueue& input) override;
    void stopEarly(const std::string& why) override;
    [[nodiscard]] bool isFinished() const override { return finished_; }
    [[nodiscard]] int exitCode() const override { return failed_ ? 1 : 0; }

    [[nodiscard]] const DayReport& report() const { return report_; }
    // Where it got stuck, empty while it is not.
    [[nodiscard]] const std::string& stuckAt() const { return stuck_; }

private:
    void nextPlan();
    bool takeOverFromHints();
    void watchDays();
    void countPayments();
    void watchTime(float dt);
    // Whether a hint not shown before on this screen came up: the game leading on.
    bool watchHints();
    [[nodiscard]] std::string progressMark() const;
    void fail(const std::string& why);
    void liftFinger(engine::InputQueue& input);
    void finish();

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    engine::ScriptContext ctx_;
    Plan plan_;
    DayReport report_;
    Table table_;
    std::chrono::steady_clock::time_point started_;
    std::string situation_;
    std::string progress_;
    Patience patience_;
    std::set<std::string> hintsSeen_;
    int hintsWindow_ = -1;
    int failures_ = 0;
    std::string lastFailure_;
    std::string stuck_;
    std::vector<std::string> hintless_;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace autoplay
