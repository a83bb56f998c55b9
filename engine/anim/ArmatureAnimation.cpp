// Movements on one skeleton track, and the armature's events.
#include "engine/anim/ArmatureAnimation.h"

#include <cmath>

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Plays movements on track 0 of a skeleton's tracks and passes their notices to two callbacks.
// play() sets the track and poses the armature at once; each armature update then calls advance(),
// pose() and deliverEvents() in that order. Notices wait in the tracks until deliverEvents() takes
// them out.
constexpr float kFramesPerSecond = 60;

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature) : armature_(armature) {}

bool ArmatureAnimation::play(const std::string& movement, int loop) {
    const SkeletonData& data = *armature_.getResource().getData();
    const SkeletonAnimationData* animation = data.findAnimation(movement);
    if (!animation) {
        log("Armature %s: no movement '%s'", armature_.getArmatureName().c_str(), movement.c_str());
        return false;
    }
    tracks_.setAnimation(0, *animation, loop < 0 ? animation->loop : loop > 0);
    // Clearing both flags lets a new movement run after stop() or pause(); posing here shows it
    // without waiting for the next update.
    stopped_ = false;
    paused_ = false;
    armature_.refreshPose();
    return true;
}

bool ArmatureAnimation::playWithIndex(int index, int loop) {
    const SkeletonData& data = *armature_.getResource().getData();
    // With three movements, indices 0 to 2 pass, while -1 and 3 are logged and refused.
    if (index < 0 || index >= getMovementCount()) {
        log("Armature %s: no movement with index %d (it has %d)",
            armature_.getArmatureName().c_str(), index, getMovementCount());
        return false;
    }
    return play(data.animations[index].name, loop);
}

void ArmatureAnimation::stop() {
    stopped_ = true;
}

bool ArmatureAnimation::isPlaying() const {
    return tracks_.getCurrent(0) && !stopped_ && !paused_ && !isComplete();
}

bool ArmatureAnimation::isComplete() const {
    const SkeletonTrackEntry* entry = tracks_.getCurrent(0);
    // A looping movement completes only through stop(), however many passes it has made. Before
    // the first play there is no entry, so this is false unless stop() was called.
    return stopped_ || (entry && !entry->loop && entry->completedPasses > 0);
}

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(armature_.getResource().getData()->animations.size());
}

std::string ArmatureAnimation::getCurrentMovementID() const {
    const SkeletonTrackEntry* entry = tracks_.getCurrent(0);
    return entry ? entry->animation->name : std::string();
}

void ArmatureAnimation::advance(float dt) {
    // Time stands still while paused or stopped, but pose() still applies the track, so the figure
    // holds its place.
    if (paused_ || stopped_) return;
    tracks_.update(dt * speedScale_);
}

void ArmatureAnimation::pose(Skeleton& skeleton) const {
    tracks_.apply(skeleton);
}

void ArmatureAnimation::deliverEvents() {
    SkeletonNotice notice;
    // stopped_ is read afresh for each notice, so a callback that calls stop() silences the rest
    // of the queue except START notices.
    while (tracks_.popNotice(notice)) {
        // After stop() a movement says nothing more, even about the step that ran before it.
        const bool silenced = stopped_ && notice.kind != SkeletonNotice::Kind::START;
        if (!silenced) deliver(notice);
    }
}

void ArmatureAnimation::deliver(const SkeletonNotice& notice) {
    using Kind = SkeletonNotice::Kind;
    const std::string& id = notice.entry->animation->name;
    if (notice.kind == Kind::START || notice.kind == Kind::COMPLETE) {
        const MovementEventType type = notice.kind == Kind::START ? MovementEventType::START
                                       : notice.entry->loop       ? MovementEventType::LOOP_COMPLETE
                                                                  : MovementEventType::COMPLETE;
        // The callback runs from a copy, so it may replace or clear movementEvent_ while it is
        // running.
        if (MovementEventFunc fn = movementEvent_) fn(&armature_, type, id);
        return;
    }
    if (notice.kind == Kind::EVENT) {
        const EventKey& key = *notice.event;
        const std::string& name = armature_.getResource().getData()->events[key.event].name;
        // Rounds to the nearest frame: a key at 0.33 s is 19.8 sixtieths and reports 20, where a
        // plain cast would give 19.
        const int frame = static_cast<int>(std::lround(key.time * kFramesPerSecond));
        if (FrameEventFunc fn = frameEvent_) fn(boneFor(key), name, frame, frame);
    }
}

SkeletonBone* ArmatureAnimation::boneFor(const EventKey& key) const {
    SkeletonBone* bone = armature_.getBone(key.stringValue);
    return bone ? bone : armature_.getBone(armature_.getResource().getData()->bones[0].name);
}

}  // namespace engine
