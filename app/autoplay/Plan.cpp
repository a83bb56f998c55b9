// Playing a plan through the frames with the automation runner's own finger activities.
#include "app/autoplay/Plan.h"

#include "app/autoplay/Sight.h"
#include "engine/platform/automation/FingerActivities.h"

namespace autoplay {
namespace {

constexpr double kTimeSlack = 1e-6;

class Wait : public engine::ScriptActivity {
public:
    explicit Wait(double seconds) : seconds_(seconds) {}
    engine::StepResult step(engine::ScriptContext&, float dt) override {
        if (elapsed_ >= seconds_ - kTimeSlack) return engine::StepResult::Done;
        elapsed_ += dt;
        return engine::StepResult::Continue;
    }

private:
    double seconds_;
    double elapsed_ = 0;
};

class Until : public engine::ScriptActivity {
public:
    Until(std::function<bool()> holds, double timeout, std::string what)
        : holds_(std::move(holds)), timeout_(timeout), what_(std::move(what)) {}
    engine::StepResult step(engine::ScriptContext& ctx, float dt) override {
        if (holds_()) return engine::StepResult::Done;
        elapsed_ += dt;
        if (elapsed_ >= timeout_) {
            ctx.fail(what_);
            return engine::StepResult::Done;
        }
        return engine::StepResult::Continue;
    }

private:
    std::function<bool()> holds_;
    double timeout_;
    double elapsed_ = 0;
    std::string what_;
};

class Then : public engine::ScriptActivity {
public:
    explicit Then(std::function<void()> run) : run_(std::move(run)) {}
    engine::StepResult step(engine::ScriptContext&, float) override {
        run_();
        return engine::StepResult::Done;
    }

private:
    std::function<void()> run_;
};

// Where the finger takes a node: its centre (moved by the offset), or, when a button of the
// menu bar lies over the centre, the first point of the node's own area that is clear of it
// (a tool jumps under the finger wherever it is taken).
engine::Vec2 grabPoint(const engine::Node& node, engine::Vec2 offset) {
    const engine::Vec2 centre = Sight::pointOf(&node) + offset;
    if (offset != engine::Vec2{0, 0} || !Sight::underMenu(centre)) return centre;
    const engine::Size size = Sight::sizeOf(&node);
    for (float fy : {0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.85f, -0.85f}) {
        for (float fx : {0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.85f, -0.85f}) {
            const engine::Vec2 p{centre.x + fx * size.width / 2, centre.y + fy * size.height / 2};
            if (!Sight::underMenu(p)) return p;
        }
    }
    return centre;
}

// A place on a named node becomes a node place, so that it gets the same care.
NodePlace named(const engine::Place& place) {
    const std::string name = *place.nodeName;
    return {[name] { return Sight::visible(name); }, name, place.pixels};
}

bool onNode(const engine::Place& place) {
    return place.nodeName && place.designPoints;
}

// Resolves the node when the step starts, then plays the finger activity made for that place.
class AtNode : public engine::ScriptActivity {
public:
    using Make = std::function<std::unique_ptr<engine::ScriptActivity>(const engine::Place&)>;
    AtNode(NodePlace place, Make make) : place_(std::move(place)), make_(std::move(make)) {}
    engine::StepResult step(engine::ScriptContext& ctx, float dt) override {
        if (!inner_) {
            engine::Node* node = place_.find ? place_.find() : nullptr;
            if (!node) {
                ctx.fail(place_.what + " is not in sight");
                return engine::StepResult::Done;
            }
            const engine::Vec2 p = grabPoint(*node, place_.offset);
            inner_ = make_(at(p.x, p.y));
        }
        return inner_->step(ctx, dt);
    }

private:
    NodePlace place_;
    Make make_;
    std::unique_ptr<engine::ScriptActivity> inner_;
};

}  // namespace

engine::Place at(float x, float y) {
    return engine::Place{std::nullopt, {x, y}, true};
}

engine::Place on(const std::string& name, float dx, float dy) {
    return engine::Place{name, {dx, dy}, true};
}

void Plan::about(std::string screen, std::string step) {
    hopeless_ = false;
    screen_ = std::move(screen);
    step_ = std::move(step);
}

void Plan::push(std::unique_ptr<engine::ScriptActivity> step) {
    steps_.push_back(std::move(step));
}

Plan& Plan::tap(const engine::Place& place) {
    if (onNode(place)) return tap(named(place));
    push(engine::makeTap(place));
    return *this;
}

Plan& Plan::drag(const engine::Place& from, const engine::Place& to, double seconds) {
    if (onNode(from)) return drag(named(from), to, seconds);
    push(engine::makeDrag(from, to, seconds));
    return *this;
}

Plan& Plan::down(const engine::Place& place) {
    if (onNode(place)) {
        push(std::make_unique<AtNode>(
            named(place), [](const engine::Place& p) { return engine::makeFingerDown(p); }));
        return *this;
    }
    push(engine::makeFingerDown(place));
    return *this;
}

Plan& Plan::move(const engine::Place& place, double seconds) {
    push(engine::makeGlide(place, seconds));
    return *this;
}

Plan& Plan::up() {
    push(engine::makeFingerUp());
    return *this;
}

Plan& Plan::tap(const NodePlace& place) {
    push(
        std::make_unique<AtNode>(place, [](const engine::Place& p) { return engine::makeTap(p); }));
    return *this;
}

Plan& Plan::drag(const NodePlace& from, const engine::Place& to, double seconds) {
    push(std::make_unique<AtNode>(
        from, [to, seconds](const engine::Place& p) { return engine::makeDrag(p, to, seconds); }));
    return *this;
}

Plan& Plan::drag(const NodePlace& from, const NodePlace& to, double seconds) {
    push(std::make_unique<AtNode>(from, [to, seconds](const engine::Place& p) {
        engine::Node* target = to.find ? to.find() : nullptr;
        const engine::Vec2 end = target ? Sight::pointOf(target) + to.offset : engine::Vec2{-1, -1};
        return engine::makeDrag(p, at(end.x, end.y), seconds);
    }));
    return *this;
}

Plan& Plan::wait(double seconds) {
    push(std::make_unique<Wait>(seconds));
    return *this;
}

Plan& Plan::until(std::function<bool()> holds, double timeout, std::string what) {
    push(std::make_unique<Until>(std::move(holds), timeout, std::move(what)));
    return *this;
}

Plan& Plan::then(std::function<void()> run) {
    push(std::make_unique<Then>(std::move(run)));
    return *this;
}

Plan& Plan::giveUp(std::string why) {
    hopeless_ = true;
    return until([] { return false; }, 0, std::move(why));
}

void Plan::clear() {
    steps_.clear();
    current_.reset();
}

bool Plan::advance(engine::ScriptContext& ctx, float dt) {
    while (current_ || !steps_.empty()) {
        if (!current_) {
            current_ = std::move(steps_.front());
            steps_.pop_front();
        }
        const engine::StepResult result = current_->step(ctx, dt);
        if (ctx.failure) {
            clear();
            return false;
        }
        if (result == engine::StepResult::Continue) return true;
        current_.reset();
        if (result == engine::StepResult::DoneFrame) return true;
    }
    return true;
}

}  // namespace autoplay
