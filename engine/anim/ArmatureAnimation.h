// The player of an armature's movements: one at a time, looping or not as the data says
// unless the caller chooses, with movement events (start, complete, loop complete) and frame
// events. Events are told from the armature's update, in the order they happened.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonTracks.h"

namespace engine {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

class ArmatureAnimation {
public:
    using MovementEventFunc =
        std::function<void(Armature* armature, MovementEventType type, const std::string& id)>;
    // The bone is the one the event's string names, else the root bone; frame indices count
    // sixtieths of a second from the start of the movement.
    using FrameEventFunc = std::function<void(SkeletonBone* bone, const std::string& eventName,
                                              int originFrameIndex, int currentFrameIndex)>;

    explicit ArmatureAnimation(Armature& armature);

    // `loop`: below 0 as the movement's data says, 0 once, above 0 looping. False, with a
    // log line, for an unknown movement.
    bool play(const std::string& movement, int loop = -1);
    // The editors' form with a blend time first; we do not blend, so it is ignored.
    bool play(const std::string& movement, int /*durationTo*/, int loop) {
        return play(movement, loop);
    }
    bool playWithIndex(int index, int loop = -1);
    bool playWithIndex(int index, int /*durationTo*/, int loop) {
        return playWithIndex(index, loop);
    }
    // Holds the current pose for good (no more events); play() starts again.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const { return paused_; }
    // The last movement played once has finished, or the player was stopped.
    [[nodiscard]] bool isComplete() const;

    void setSpeedScale(float scale) { speedScale_ = scale; }
    [[nodiscard]] float getSpeedScale() const { return speedScale_; }
    [[nodiscard]] int getMovementCount() const;
    // "" before the first play.
    [[nodiscard]] std::string getCurrentMovementID() const;

    void setMovementEventCallFunc(MovementEventFunc fn) { movementEvent_ = std::move(fn); }
    void setFrameEventCallFunc(FrameEventFunc fn) { frameEvent_ = std::move(fn); }

    // For the armature: one step of time, then the pose, then the events.
    void advance(float dt);
    void pose(Skeleton& skeleton) const;
    void deliverEvents();

private:
    void deliver(const SkeletonNotice& notice);
    SkeletonBone* boneFor(const EventKey& key) const;

    Armature& armature_;
    SkeletonTracks tracks_;
    float speedScale_ = 1;
    bool paused_ = false;
    bool stopped_ = false;
    MovementEventFunc movementEvent_;
    FrameEventFunc frameEvent_;
};

}  // namespace engine
