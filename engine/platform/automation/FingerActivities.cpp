// Scripted touches, frame by frame.
#include "engine/platform/automation/FingerActivities.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/automation/NodeQuery.h"

namespace engine {
namespace {

// Sums of float frame steps land a hair short of round numbers of seconds.
constexpr double kFingerTimeSlack = 1e-6;
// A rub sweeps this share of the node's width on each side of its centre...
constexpr float kRubReach = 0.4f;
// ...going there and back this often.
constexpr double kRubPeriod = 0.5;

// Down, move and up must share one id to be seen as a single touch.
constexpr int kId = ScriptFinger::kTouchId;

// Records the failure and ends the activity without claiming a frame, as no input was sent.
StepResult failed(ScriptContext& ctx, std::string found) {
    ctx.fail(std::move(found));
    return StepResult::Done;
}

bool needFinger(ScriptContext& ctx) {
    if (!ctx.finger.down) ctx.fail("no finger is down (start with down P)");
    return ctx.finger.down;
}

class FingerDown : public ScriptActivity {
public:
    explicit FingerDown(Place place) : place_(std::move(place)) {}
    StepResult step(ScriptContext& ctx, float) override {
        if (ctx.finger.down) return failed(ctx, "the finger is already down");
        // The place is looked up when the step runs, not when the activity is made, so a node that
        // appears earlier in the script can be found.
        const PlaceResolution where = resolvePlace(place_);
        if (!where.pixels) return failed(ctx, where.problem);
        // The position is kept in the context because later activities start from it: a glide
        // begins there and an up releases there.
        ctx.finger = {true, *where.pixels};
        ctx.input->touchBegan(kId, ctx.finger.at);
        return StepResult::DoneFrame;
    }

private:
    Place place_;
};

class FingerUp : public ScriptActivity {
public:
    StepResult step(ScriptContext& ctx, float) override {
        if (!needFinger(ctx)) return StepResult::Done;
        ctx.finger.down = false;
        ctx.input->touchEnded(kId, ctx.finger.at);
        return StepResult::DoneFrame;
    }
};

// Moves the held finger once a frame along a path given as a function of the elapsed share.
class FingerPath : public ScriptActivity {
public:
    explicit FingerPath(double seconds) : seconds_(seconds) {}
    StepResult step(ScriptContext& ctx, float dt) override {
        if (!started_) {
            if (!needFinger(ctx) || !start(ctx)) return StepResult::Done;
            started_ = true;
        }
        elapsed_ += dt;
        const bool last = elapsed_ >= seconds_ - kFingerTimeSlack;
        ctx.finger.at = pointAt(last ? seconds_ : elapsed_);
        ctx.input->touchMoved(kId, ctx.finger.at);
        return last ? StepResult::DoneFrame : StepResult::Continue;
    }

protected:
    // Resolves the path once, when the finger starts moving; false after ctx.fail.
    virtual bool start(ScriptContext& ctx) = 0;
    [[nodiscard]] virtual Vec2 pointAt(double elapsed) const = 0;
    double seconds_;

private:
    bool started_ = false;
    double elapsed_ = 0;
};

class Glide : public FingerPath {
public:
    Glide(Place place, double seconds) : FingerPath(seconds), place_(std::move(place)) {}

protected:
    bool start(ScriptContext& ctx) override {
        const PlaceResolution where = resolvePlace(place_);
        if (!where.pixels) {
            ctx.fail(where.problem);
            return false;
        }
        // Both ends are fixed here, so a target node that moves during the glide is not followed.
        from_ = ctx.finger.at;
        to_ = *where.pixels;
        return true;
    }
    [[nodiscard]] Vec2 pointAt(double elapsed) const override {
        // A duration of zero would divide by zero, so it counts as the whole way. Gliding from x
        // 100 to x 300 in 1 second, 0.25 seconds gives a share of 0.25 and x 150.
        const double share = seconds_ <= 0 ? 1.0 : std::min(1.0, elapsed / seconds_);
        return from_ + (to_ - from_) * static_cast<float>(share);
    }

private:
    Place place_;
    Vec2 from_, to_;
};

class Rub : public FingerPath {
public:
    Rub(std::string name, double seconds) : FingerPath(seconds), name_(std::move(name)) {}

protected:
    bool start(ScriptContext& ctx) override {
        const PlaceResolution where = resolvePlace(Place{name_, {}});
        if (!where.pixels) {
            ctx.fail(where.problem);
            return false;
        }
        centre_ = *where.pixels;
        Node* node = findFrontMostVisible(Director::instance().getRunningScene(), name_);
        // The node cannot be null here, because resolvePlace has just found the same name in the
        // same scene. A node 200 frame pixels wide gives a reach of 80 to each side.
        reach_ = frameRectOf(*node).size.width * kRubReach;
        return true;
    }
    // A triangle wave: centre, right edge, centre, left edge, centre...
    [[nodiscard]] Vec2 pointAt(double elapsed) const override {
        // Phase is the share of the current half-second sweep. At 0.125 seconds it is 0.25 and the
        // wave is 1, the right end; at 0.3 seconds it is 0.6 and the wave is -0.4, which with a
        // reach of 80 puts the finger 32 pixels left of the centre.
        const double phase = std::fmod(elapsed / kRubPeriod, 1.0);
        const double wave = phase < 0.25 ? phase * 4 : phase < 0.75 ? 2 - phase * 4 : phase * 4 - 4;
        return {centre_.x + reach_ * static_cast<float>(wave), centre_.y};
    }

private:
    std::string name_;
    Vec2 centre_;
    float reach_ = 0;
};

// Press and release both go out in one step, unlike a tap, and no finger has to be down.
class BackKey : public ScriptActivity {
public:
    StepResult step(ScriptContext& ctx, float) override {
        ctx.input->backKey(true);
        ctx.input->backKey(false);
        return StepResult::DoneFrame;
    }
};

// Runs its parts one after another; a part that took a frame hands over in the next frame.
class Sequence : public ScriptActivity {
public:
    explicit Sequence(std::vector<std::unique_ptr<ScriptActivity>> parts)
        : parts_(std::move(parts)) {}
    StepResult step(ScriptContext& ctx, float dt) override {
        while (next_ < parts_.size()) {
            const StepResult r = parts_[next_]->step(ctx, dt);
            // A failed part also returns Done, so without this test the next part would run: a tap
            // whose place is not found would go on to its up and fail again for want of a finger.
            if (ctx.failure) return StepResult::Done;
            if (r == StepResult::Continue) return r;
            ++next_;
            // Only a part that returned plain Done lets the loop start the next one in the same
            // step. In a tap the down ends its frame, so this returns Continue, and the up runs in
            // the next step and returns DoneFrame.
            if (r == StepResult::DoneFrame) {
                return next_ == parts_.size() ? StepResult::DoneFrame : StepResult::Continue;
            }
        }
        return StepResult::Done;
    }

private:
    std::vector<std::unique_ptr<ScriptActivity>> parts_;
    size_t next_ = 0;
};

std::unique_ptr<ScriptActivity> sequence(std::unique_ptr<ScriptActivity> a,
                                         std::unique_ptr<ScriptActivity> b,
                                         std::unique_ptr<ScriptActivity> c = {}) {
    // The parts are pushed one by one because an initializer list can only be copied from, and a
    // unique_ptr cannot be copied.
    std::vector<std::unique_ptr<ScriptActivity>> parts;
    parts.push_back(std::move(a));
    parts.push_back(std::move(b));
    if (c) parts.push_back(std::move(c));
    return std::make_unique<Sequence>(std::move(parts));
}

}  // namespace

std::unique_ptr<ScriptActivity> makeFingerDown(const Place& place) {
    return std::make_unique<FingerDown>(place);
}

std::unique_ptr<ScriptActivity> makeFingerUp() {
    return std::make_unique<FingerUp>();
}

std::unique_ptr<ScriptActivity> makeGlide(const Place& place, double seconds) {
    return std::make_unique<Glide>(place, seconds);
}

std::unique_ptr<ScriptActivity> makeRub(const std::string& nodeName, double seconds) {
    return std::make_unique<Rub>(nodeName, seconds);
}

std::unique_ptr<ScriptActivity> makeTap(const Place& place) {
    return sequence(makeFingerDown(place), makeFingerUp());
}

// The end place is resolved when the glide starts, one frame after the press, so it reflects what
// the press changed. With zero seconds a drag takes three frames: down, one move, up.
std::unique_ptr<ScriptActivity> makeDrag(const Place& from, const Place& to, double seconds) {
    return sequence(makeFingerDown(from), makeGlide(to, seconds), makeFingerUp());
}

std::unique_ptr<ScriptActivity> makeBackKey() {
    return std::make_unique<BackKey>();
}

}  // namespace engine
