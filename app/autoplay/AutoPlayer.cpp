// Playing frame by frame: the plan in hand is played; when it is done the screen in front is
// looked at again. A plan that fails is dropped and the screen looked at anew, since the game
// may simply not have been ready; the player is stuck when one step fails again and again, or
// when the game stays on one step for too long.
#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "app/autoplay/MemoryFigures.h"
#include "app/autoplay/Moves.h"
#include "app/autoplay/Sight.h"
#include "data/Player.h"
#include "engine/platform/InputQueue.h"
#include "frame/UIManager.h"
#include "hall/CleanWindowForm.h"
#include "hall/HallForm.h"
#include "hall/RoleArmature.h"
#include "stations/MakeDonutDecorateForm.h"

namespace autoplay {
namespace {

// Game seconds one step may last (a customer walks in, eats and pays well within it).
constexpr double kLongestStep = 150;
constexpr int kMostFailures = 6;
// Game seconds the hints-only player waits for a hint, or for a followed hint to lead on.
constexpr double kHintPatience = 30;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The choices the stations have written into the current job so far: a station's own progress
// (a pick, a donut decorated, a cookie cut).
std::string jobMark() {
    const Player& job = *Player::getInstance();
    std::string mark = "/j" + std::to_string(job.snackType);
    const auto add = [&mark](std::initializer_list<int> values) {
        for (const int v : values) mark += "," + std::to_string(v);
    };
    add({job.coffee.cup, job.coffee.flower, job.cupcake.cream, job.pizza.topping1,
         job.pizza.topping2, job.pizza.topping3, job.sandwich.item1, job.sandwich.item2,
         job.sandwich.item3});
    for (const CookieData& cookie : job.cookDatas) add({cookie.shape});
    for (const DonutData& donut : job.donutDatas) add({donut.sauce, donut.candy});
    return mark;
}

}  // namespace

AutoPlayer::AutoPlayer(Options options, std::ostream& out, std::ostream& err)
    : options_(options),
      out_(out),
      err_(err),
      table_{report_, std::mt19937(static_cast<unsigned>(options.seed))},
      started_(std::chrono::steady_clock::now()) {
    ctx_.out = &out_;
}

void AutoPlayer::advance(float dt, engine::InputQueue& input) {
    if (finished_) return;
    ctx_.input = &input;
    report_.frame();
    watchDays();
    if (finished_) return;
    if (plan_.empty()) nextPlan();
    if (finished_) return;
    if (!plan_.advance(ctx_, dt)) {
        const std::string why = ctx_.failure.value_or("a step failed");
        ctx_.failure.reset();
        liftFinger(input);
        if (plan_.hopeless() || (why == lastFailure_ && ++failures_ >= kMostFailures)) {
            fail(why);
            return;
        }
        if (why != lastFailure_) failures_ = 1;
        lastFailure_ = why;
        plan_.clear();
    }
    watchTime(dt);
}

// A hints-only player that has waited in vain (no hint, or a hint that leads nowhere) notes the
// place and takes the ordinary player's next step, so that one run finds every such place.
bool AutoPlayer::takeOverFromHints() {
    if (patience_.waited() < kHintPatience) return false;
    Plan ordinary;
    chooseMoves(table_, ordinary);
    if (ordinary.step().rfind("waiting", 0) == 0) return false;  // nothing to hint here
    const std::string place = situation_;
    if (std::find(hintless_.begin(), hintless_.end(), place) == hintless_.end()) {
        hintless_.push_back(place);
        err_ << "autoplay: no way on by the hints on day " << Sight::day() << " at " << place
             << "; the next step: " << ordinary.screen() << ", " << ordinary.step() << '\n';
    }
    patience_.restart();
    plan_.clear();
    return chooseMoves(table_, plan_);
}

void AutoPlayer::nextPlan() {
    plan_.clear();
    const std::string before = situation_;
    const bool known = !options_.hintsOnly   ? chooseMoves(table_, plan_)
                       : takeOverFromHints() ? true
                                             : chooseHintMoves(table_, plan_);
    situation_ = plan_.screen() + ", " + plan_.step();
    if (situation_ != before) {
        if (options_.trace) err_ << "autoplay: " << situation_ << '\n';
        failures_ = 0;
        lastFailure_.clear();
    }
    if (!known) fail("no moves for this screen");
}

// Days close when the saved day count rises (the close sign); the run ends once the asked-for
// number of days has closed and the next morning's café is up.
void AutoPlayer::watchDays() {
    const int day = Sight::day();
    if (!report_.started()) report_.startDay(day, Sight::coins());
    countPayments();
    if (day > report_.today().day) {
        report_.closeDay(Sight::coins(), secondsSince(started_),
                         {peakKilobytes(), heapInUseKilobytes()}, out_);
    }
    if (static_cast<int>(report_.days().size()) >= options_.days && Sight::cafeRunning() &&
        !Sight::nightRunning()) {
        finish();
    }
}

// What changes when the day moves on: the screen, the day, the coins, the hall's mode and its
// customers' steps, the current job's choices, the donut and window passes. A player going
// round in circles changes none of it.
std::string AutoPlayer::progressMark() const {
    std::string mark = std::to_string(Sight::window()) + "/" + std::to_string(Sight::day()) + "/" +
                       std::to_string(Sight::coins());
    if (const HallForm* hall = Sight::hall()) {
        mark += "/" + std::to_string(hall->getHallMode()) + "/" +
                std::to_string(hall->getServedCount());
        for (const RoleArmature* role : hall->getCustomers())
            mark += "," + std::to_string(role->getRoleStatus());
    }
    mark += jobMark();
    // The donuts are decorated one after the other, a pass for the sauce and one for the
    // candy; the job hears of them only at the end of a pass.
    if (const auto* donuts =
            UIManager::instance()->find<MakeDonutDecorateForm>(WINDOW_ID_DONUT_DECORATE)) {
        mark += "/d" + std::to_string(donuts->getLayer()) + "," +
                std::to_string(donuts->getCurrent()) + "," +
                std::to_string(donuts->getPicks().size());
    }
    // The window takes three tools one after the other, each over its spots.
    if (const auto* window = UIManager::instance()->find<CleanWindowForm>(WINDOW_ID_CLEAN_WINDOW)) {
        mark += "/w" + std::to_string(window->getStep());
        for (const engine::ui::Widget* spot : window->getSpots())
            mark += "," + std::to_string(window->getMovesLeft(spot));
    }
    return mark;
}

// A customer's stars are set when its rating starts; its payment follows from them.
void AutoPlayer::countPayments() {
    for (RoleArmature* role : Sight::customers()) {
        if (role->starCount <= 0 || !table_.paid.insert(role->getCustomerId()).second) continue;
        report_.served(role->starCount,
                       HallForm::paymentOf(role->starCount, role->decorationOutput));
    }
}

void AutoPlayer::watchTime(float dt) {
    std::string mark = progressMark();
    const bool progressed = mark != progress_;
    if (progressed) progress_ = std::move(mark);
    const bool freshHint = options_.hintsOnly && watchHints();
    patience_.frame(dt, progressed, freshHint);
    if (patience_.waited() > kLongestStep)
        fail("no progress for " + std::to_string(int(kLongestStep)) + " s");
}

// A station's steps are not in the progress mark; its hints, each shown once a step, are. One
// that leads nowhere comes back the same, and one going round in a few places runs out of new
// ones, so neither keeps the patience up; one whose points keep drifting stops counting once the
// step has lasted too long (Patience).
bool AutoPlayer::watchHints() {
    if (const int window = Sight::window(); window != hintsWindow_) {
        hintsWindow_ = window;
        hintsSeen_.clear();
    }
    const std::string hint = shownHint();
    return !hint.empty() && hintsSeen_.insert(hint).second;
}

void AutoPlayer::liftFinger(engine::InputQueue& input) {
    if (!ctx_.finger.down) return;
    ctx_.finger.down = false;
    input.touchCancelled(engine::ScriptFinger::kTouchId, ctx_.finger.at);
}

void AutoPlayer::fail(const std::string& why) {
    if (finished_) return;
    stuck_ = plan_.screen() + ", " + plan_.step() + ": " + why;
    err_ << "autoplay: stuck on day " << Sight::day() << " at " << stuck_ << '\n';
    if (!options_.replay.empty())
        err_ << "autoplay: to play this again, from a fresh data folder: " << options_.replay
             << '\n';
    failed_ = true;
    finish();
}

void AutoPlayer::finish() {
    if (finished_) return;
    finished_ = true;
    plan_.clear();
    report_.summary(out_, secondsSince(started_));
    if (!options_.hintsOnly) return;
    out_ << "autoplay: " << hintless_.size() << " places where the hints did not lead on\n";
    for (const std::string& place : hintless_) out_ << "  " << place << '\n';
    if (!hintless_.empty()) failed_ = true;
}

void AutoPlayer::stopEarly(const std::string& why) {
    if (finished_) return;
    fail("not done: " + why);
}

}  // namespace autoplay
