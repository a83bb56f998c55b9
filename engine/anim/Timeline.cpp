// Timelines as actions: binding animated nodes, playing ranges, stepping frames, end calls.
#include "engine/anim/Timeline.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
// Frame times add up to whole frames only "almost".
constexpr double kFrameSlack = 1e-4;
}  // namespace

// The timeline keeps a shared pointer to read-only data, so several timelines can play the same
// data, each with its own play state.
ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
    return createAutoreleased<ActionTimeline>(std::move(data));
}

// Null data is refused with false, since the other methods use data_ without checking it.
bool ActionTimeline::init(std::shared_ptr<const TimelineData> data) {
    data_ = std::move(data);
    return data_ != nullptr;
}

// Only the data is shared: the copy starts unbound and not playing, at speed 1 and without
// callbacks.
ActionTimeline* ActionTimeline::clone() const {
    return create(data_);
}

// ---------------------------------------------------------------- binding

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Binds after the base call, because bind() reads target_. A play() made earlier has only set
    // the frame numbers, so its first frame is shown here.
    bind();
    if (playing_) showFrame();
}

void ActionTimeline::stop() {
    // With no bindings showFrame() touches nothing, so a later play() is remembered without moving
    // any node.
    bound_.clear();
    keepBound_.clear();
    Action::stop();
}

// Found once, by name: the animated nodes are the layout's own, which the game does not rename.
void ActionTimeline::bind() {
    bound_.clear();
    keepBound_.clear();
    if (!target_) return;
    for (const TimelineNode& animated : data_->nodes) {
        Node* node = animated.root ? target_ : ui::Widget::seekNodeByName(target_, animated.name);
        if (!node) continue;
        // The first pointer points into data_->nodes, which data_ keeps alive. The node pointer is
        // bare, so keepBound_ holds a reference to each node other than the target.
        bound_.emplace_back(&animated, node);
        if (node != target_) keepBound_.emplace_back(node);
    }
}

void ActionTimeline::showFrame() const {
    for (const auto& [animated, node] : bound_) {
        for (const TimelineTrack& track : animated->tracks) track.apply(*node, frame_);
    }
}

// ---------------------------------------------------------------- playing

bool ActionTimeline::isAnimationInfoExists(const std::string& name) const {
    return data_->animations.contains(name);
}

TimelineAnimation ActionTimeline::getAnimationInfo(const std::string& name) const {
    const auto it = data_->animations.find(name);
    return it == data_->animations.end() ? TimelineAnimation{} : it->second;
}

bool ActionTimeline::play(const std::string& name, bool loop) {
    const auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        log("ActionTimeline: no animation \"%s\"", name.c_str());
        return false;
    }
    startPlay(it->second.start, it->second.end, loop);
    return true;
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    gotoFrameAndPlay(startFrame, data_->lastFrame, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    // An end before the start becomes a single-frame range: 20 to 10 plays as 20 to 20.
    startPlay(startFrame, endFrame < startFrame ? startFrame : endFrame, loop);
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    ++playCount_;
    playing_ = false;
    frame_ = frame;
    pending_ = 0;
    showFrame();
}

void ActionTimeline::startPlay(int start, int end, bool loop) {
    // A new count tells a running step() or reachEnd() that a callback replaced the play. pause()
    // and resume() leave it alone.
    ++playCount_;
    start_ = start;
    end_ = end;
    frame_ = start;
    loop_ = loop;
    playing_ = true;
    pending_ = 0;
    showFrame();
}

void ActionTimeline::setAnimationEndCallFunc(const std::string& name, Callback callback) {
    if (callback) {
        animationEnds_[name] = std::move(callback);
    } else {
        // An empty callback removes the entry, so reachEnd() never calls an empty function.
        animationEnds_.erase(name);
    }
}

// ---------------------------------------------------------------- stepping

void ActionTimeline::step(float dt) {
    if (!playing_) return;
    const RefPtr<ActionTimeline> keep(this);  // a callback may stop it
    // Time is gathered in frames: at speed 1, a dt of 0.05 adds 3. Whatever is short of a frame
    // waits for the next step.
    pending_ += dt * kTimelineFramesPerSecond * speed_;
    // A single-frame range has nothing to move through: it ends on its first step.
    if (start_ == end_ && frame_ == end_) {
        if (pending_ < 1 - kFrameSlack) return;
        // The remainder is dropped, so a long step ends a looping single-frame range once, not
        // once for each frame it covers.
        pending_ = 0;
        if (reachEnd() && !loop_) playing_ = false;
        return;
    }
    // With the slack a sum of 0.99995 counts as a frame and leaves -0.00005 pending, so the error
    // is carried on, not lost.
    while (playing_ && pending_ >= 1 - kFrameSlack) {
        pending_ -= 1;
        const unsigned play = playCount_;
        advanceOneFrame();
        // Frames passed on the way are not shown; showFrame() after the loop shows the one finally
        // reached.
        if (frame_ != end_) continue;
        // A callback that started another play has already shown that play's frame and set its
        // state, so nothing more may be changed here.
        if (!reachEnd() || play != playCount_) return;
        if (!loop_) playing_ = false;
    }
    showFrame();
}

void ActionTimeline::advanceOneFrame() {
    // A loop over 10 to 12 runs 10, 11, 12, 10: both ends take a full frame. A frame beyond the
    // end also goes back to the start.
    frame_ = frame_ >= end_ ? start_ : frame_ + 1;
}

// The animation whose range is being played ends here, then the play as such.
bool ActionTimeline::reachEnd() {
    const unsigned play = playCount_;
    // Shown before the callbacks run, so they find the nodes in their end position.
    showFrame();
    for (const auto& [name, range] : data_->animations) {
        // Matched by range, not by the name played: gotoFrameAndPlay() over the same frames also
        // triggers it, and animations with equal ranges are called in name order.
        if (range.start != start_ || range.end != end_) continue;
        const auto it = animationEnds_.find(name);
        if (it == animationEnds_.end()) continue;
        // Called through a copy, because the callback may replace or erase its own entry while it
        // runs.
        const Callback callback = it->second;
        callback();
        if (play != playCount_) return false;
    }
    if (lastFrame_) {
        const Callback callback = lastFrame_;
        callback();
    }
    return play == playCount_;
}

}  // namespace engine
