// The skeleton node: loading, tracks, listeners and drawing.
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SkeletonQuads.h"
#include "engine/core/Log.h"

namespace engine {

// Plays animations on a skeleton as a scene node. Creation gets a resource from the cache, or logs
// the fault and returns null, and init builds this node's own pose over the shared data. The
// tracks decide what plays; after a change of track, skin or time, refreshPose rebuilds the whole
// pose from the setup values. Each frame advances the tracks, poses the skeleton and then hands
// the queued notices to the listeners.
SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& jsonPath,
                                                     const std::string& atlasPath, float scale) {
    std::string fault;
    std::shared_ptr<const SkeletonResource> resource =
        SkeletonCache::instance().get(jsonPath, atlasPath, scale, fault);
    if (!resource) {
        log("SkeletonAnimation: %s", fault.c_str());
        return nullptr;
    }
    return createWithResource(std::move(resource));
}

SkeletonAnimation* SkeletonAnimation::createWithResource(
    std::shared_ptr<const SkeletonResource> resource) {
    return createAutoreleased<SkeletonAnimation>(std::move(resource));
}

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::init(std::shared_ptr<const SkeletonResource> resource) {
    // The other methods use resource_ and skeleton_ without checking them, so they need an init
    // that succeeded.
    if (!resource) return false;
    resource_ = std::move(resource);
    skeleton_ = std::make_unique<Skeleton>(resource_->getData());
    scheduleUpdate();
    return true;
}

// ---------------------------------------------------------------- tracks

const SkeletonAnimationData* SkeletonAnimation::animationNamed(const std::string& name) const {
    const SkeletonAnimationData* animation = resource_->getData()->findAnimation(name);
    // An unknown name is logged here, so callers only have to return false; hasAnimation asks the
    // data directly and stays silent.
    if (!animation) {
        log("SkeletonAnimation: %s has no animation '%s'", resource_->getData()->file.c_str(),
            name.c_str());
    }
    return animation;
}

bool SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletonAnimationData* animation = animationNamed(name);
    if (!animation || !tracks_.setAnimation(trackIndex, *animation, loop)) return false;
    // Poses at once, so bones and bounds read before the next update already show the new
    // animation. Listeners are not called from here; notices are handed out by update.
    refreshPose();
    return true;
}

bool SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop,
                                     float delay) {
    const SkeletonAnimationData* animation = animationNamed(name);
    if (!animation || !tracks_.addAnimation(trackIndex, *animation, loop, delay)) return false;
    refreshPose();
    return true;
}

void SkeletonAnimation::clearTracks() {
    tracks_.clearTracks();
    // Without this the cleared animations would stay visible in the pose until the next update.
    refreshPose();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    tracks_.clearTrack(trackIndex);
    refreshPose();
}

std::string SkeletonAnimation::getCurrentAnimationName(int trackIndex) const {
    const SkeletonTrackEntry* entry = tracks_.getCurrent(trackIndex);
    // Empty when nothing is current on the track, which automationState relies on.
    return entry ? entry->animation->name : std::string();
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return resource_->getData()->findAnimation(name) != nullptr;
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& animation : resource_->getData()->animations) names.push_back(animation.name);
    return names;
}

// ---------------------------------------------------------------- pose

SkeletonBone* SkeletonAnimation::findBone(const std::string& name) {
    // The bone belongs to the live pose: local values written through it last until the next
    // refreshPose, which each update runs.
    return skeleton_->findBone(name);
}

SkeletonSlot* SkeletonAnimation::findSlot(const std::string& name) {
    return skeleton_->findSlot(name);
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!skeleton_->setSkin(name)) return false;
    // The skeleton's setSkin leaves the shown attachments alone, so the pose is rebuilt to bring
    // the new ones into the slots.
    refreshPose();
    return true;
}

void SkeletonAnimation::setToSetupPose() {
    // Current tracks are applied again on top of the setup pose, so a playing animation stays
    // visible; what goes is any direct change to bones and slots.
    refreshPose();
}

void SkeletonAnimation::refreshPose() {
    // Starting from the setup pose keeps one frame's values from leaking into the next. World
    // transforms come last because they are computed from the local values that the tracks have
    // just set.
    skeleton_->setToSetupPose();
    tracks_.apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

Rect SkeletonAnimation::getPoseBounds() const {
    return skeletonBounds(*skeleton_, *resource_);
}

Rect SkeletonAnimation::getPoseBoundingBox() const {
    // The skeleton is drawn with an identity transform, so pose bounds are in node space and this
    // takes them to the parent's.
    return getNodeToParentTransform().applyToRect(getPoseBounds());
}

// ---------------------------------------------------------------- frame

void SkeletonAnimation::update(float dt) {
    // A listener may remove this node from its parent.
    keepAliveThisFrame();
    tracks_.update(dt * timeScale_);
    refreshPose();
    deliverNotices();
}

void SkeletonAnimation::deliverNotices() {
    // Notices are taken one at a time until none is left, so one queued by a listener during this
    // loop is delivered in the same frame.
    SkeletonNotice notice;
    while (tracks_.popNotice(notice)) deliver(notice);
}

void SkeletonAnimation::deliver(const SkeletonNotice& notice) {
    using Kind = SkeletonNotice::Kind;
    // Copies: a listener may replace itself while it runs.
    switch (notice.kind) {
        case Kind::START:
            // An unset listener tests false, and its notice is dropped, not kept for later.
            if (TrackListener start = startListener_) start(notice.track);
            break;
        case Kind::END:
            if (TrackListener end = endListener_) end(notice.track);
            break;
        case Kind::COMPLETE:
            if (CompleteListener complete = completeListener_) {
                complete(notice.track, notice.loopCount);
            }
            break;
        case Kind::EVENT:
            if (EventListener event = eventListener_) {
                const EventKey& key = *notice.event;
                // The key refers to its event by index into the data's list, which supplies the
                // name; the values passed on are the key's own.
                event(notice.track, resource_->getData()->events[key.event].name, key.intValue,
                      key.floatValue, key.stringValue);
            }
            break;
    }
}

void SkeletonAnimation::draw(RenderContext& ctx, const DrawState& state) {
    drawSkeleton(ctx, state, AffineTransform::identity(), *skeleton_, *resource_);
}

std::string SkeletonAnimation::automationState() const {
    // Reports track 0 alone: "walk" playing there gives "animation=walk", and an idle track 0
    // gives an empty string even if other tracks play.
    const std::string name = getCurrentAnimationName(0);
    return name.empty() ? std::string() : "animation=" + name;
}

}  // namespace engine
