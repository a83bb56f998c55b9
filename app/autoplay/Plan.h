// What the player means to do next: a queue of finger moves, waits and checks, played one a
// frame the way the automation script plays its lines (a press and its release in different
// frames). The screen's moves fill it; the player plays it, and asks again when it is empty.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/automation/ScriptActivity.h"

namespace engine {
class Node;
}

namespace autoplay {

// Places in design points from the top-left of the design area (y down), or on a node.
[[nodiscard]] engine::Place at(float x, float y);
[[nodiscard]] engine::Place on(const std::string& name, float dx = 0, float dy = 0);

// A node found when the finger gets there (a customer's bubble, a pop-up's own button), with
// an offset in design points; `what` names it when it is gone.
struct NodePlace {
    std::function<engine::Node*()> find;
    std::string what;
    engine::Vec2 offset;
};

class Plan {
public:
    // Which screen and which step of it this plan is for: the words of a stuck report.
    void about(std::string screen, std::string step);
    [[nodiscard]] const std::string& screen() const { return screen_; }
    [[nodiscard]] const std::string& step() const { return step_; }

    Plan& tap(const engine::Place& place);
    Plan& drag(const engine::Place& from, const engine::Place& to, double seconds);
    Plan& down(const engine::Place& place);
    Plan& move(const engine::Place& place, double seconds);
    Plan& up();
    Plan& tap(const NodePlace& place);
    Plan& drag(const NodePlace& from, const engine::Place& to, double seconds);
    // Both ends found when the finger goes down.
    Plan& drag(const NodePlace& from, const NodePlace& to, double seconds);
    Plan& wait(double seconds);
    // Waits until the condition holds; after `timeout` seconds the plan fails with `what`.
    Plan& until(std::function<bool()> holds, double timeout, std::string what);
    // The player cannot go on here: it stops at once, stuck for that reason.
    Plan& giveUp(std::string why);
    [[nodiscard]] bool hopeless() const { return hopeless_; }
    // Bookkeeping between moves (nothing the game sees).
    Plan& then(std::function<void()> run);

    [[nodiscard]] bool empty() const { return steps_.empty() && !current_; }
    void clear();
    // One frame's share; false when a step failed (ctx.failure says what).
    bool advance(engine::ScriptContext& ctx, float dt);

private:
    void push(std::unique_ptr<engine::ScriptActivity> step);

    std::deque<std::unique_ptr<engine::ScriptActivity>> steps_;
    std::unique_ptr<engine::ScriptActivity> current_;
    std::string screen_, step_;
    bool hopeless_ = false;
};

}  // namespace autoplay
