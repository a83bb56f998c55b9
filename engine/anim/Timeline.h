// A layout's timeline as an action: run it on the layout's root (or on the node that holds the
// animated nodes) and play its named animations, once or looping. It never finishes by itself;
// it stays on the node until the node stops it, and can play again at any time.
//
// Frames, exactly: frames are whole numbers at 60 per second (times the speed). play() and
// gotoFrame...() show their first frame at once when the timeline runs on a node. Each step
// moves on by the frames its time covers. Reaching the end frame shows it and calls the end
// callbacks (the named animation's, then the last-frame one) in that step; a looping play goes
// on from the start frame with the next frame, one that is not looping stops on the end frame.
// A range of a single frame ends on the first step. Callbacks may play something else; the
// step then goes no further with the old play.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TimelineData.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"

namespace engine {

class ActionTimeline : public Action {
public:
    using Callback = std::function<void()>;

    static ActionTimeline* create(std::shared_ptr<const TimelineData> data);
    bool init(std::shared_ptr<const TimelineData> data);

    // --- playing ---
    // Plays the named animation's frames; false (and a log line) when the file has none of
    // that name.
    bool play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int startFrame, bool loop = true);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Shows one frame and stops there.
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isLooping() const { return loop_; }
    [[nodiscard]] int getCurrentFrame() const { return frame_; }
    [[nodiscard]] int getStartFrame() const { return start_; }
    [[nodiscard]] int getEndFrame() const { return end_; }
    // The last frame of anything in the file.
    [[nodiscard]] int getDuration() const { return data_->lastFrame; }
    void setTimeSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] float getTimeSpeed() const { return speed_; }
    [[nodiscard]] bool isAnimationInfoExists(const std::string& name) const;
    // Start and end frames of a named animation; {0, 0} when there is none.
    [[nodiscard]] TimelineAnimation getAnimationInfo(const std::string& name) const;

    // --- callbacks ---
    // Each time a play of that animation's frames reaches its end frame.
    void setAnimationEndCallFunc(const std::string& name, Callback callback);
    // Each time any play reaches its end frame.
    void setLastFrameCallFunc(Callback callback) { lastFrame_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrame_ = nullptr; }

    // --- action ---
    void startWithTarget(Node* target) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return false; }
    void step(float dt) override;
    [[nodiscard]] ActionTimeline* clone() const override;

private:
    void startPlay(int start, int end, bool loop);
    void bind();
    void showFrame() const;
    // True when the callbacks left the play as it was.
    bool reachEnd();
    void advanceOneFrame();

    std::shared_ptr<const TimelineData> data_;
    // Animated nodes found under the target; the target itself for the root's tracks.
    std::vector<std::pair<const TimelineNode*, Node*>> bound_;
    std::vector<RefPtr<Node>> keepBound_;  // the ones below the target
    int start_ = 0, end_ = 0, frame_ = 0;
    bool loop_ = false, playing_ = false;
    float speed_ = 1;
    double pending_ = 0;  // frames' worth of time not yet turned into frames
    unsigned playCount_ = 0;
    std::map<std::string, Callback> animationEnds_;
    Callback lastFrame_;
};

}  // namespace engine
