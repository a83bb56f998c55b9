// The armature node: built from registered data, posed by its animation player.
#include "engine/anim/Armature.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonQuads.h"
#include "engine/core/Log.h"

namespace engine {

// Ties a skeleton's shared data, its pose and its player to a scene node. init() must succeed
// before other methods are used, since they dereference the skeleton and player it creates. Each
// update advances the player, rebuilds the pose and then tells events; draw() only reads the
// finished pose.
Armature::Armature() = default;
Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    resource_ = ArmatureDataManager::instance().getArmatureData(name);
    if (!resource_) {
        log("Armature: no armature named '%s' (its file was not added)", name.c_str());
        return false;
    }
    armatureName_ = name;
    skeleton_ = std::make_unique<Skeleton>(resource_->getData());
    animation_ = std::make_unique<ArmatureAnimation>(*this);
    const Rect box = skeletonBounds(*skeleton_, *resource_);
    // A box from (-40, 0) sized 80 x 100 gives an origin_ of (40, 0) and an anchor of (0.5, 0).
    origin_ = -box.origin;
    setContentSize(box.size);
    if (box.size.width > 0 && box.size.height > 0) {
        setAnchorPoint({origin_.x / box.size.width, origin_.y / box.size.height});
    }
    scheduleUpdate();
    return true;
}

SkeletonBone* Armature::getBone(const std::string& name) {
    return skeleton_->findBone(name);
}

void Armature::refreshPose() {
    // Starting from the setup pose keeps the last frame's values out of whatever the movement does
    // not set.
    skeleton_->setToSetupPose();
    animation_->pose(*skeleton_);
    skeleton_->updateWorldTransform();
}

void Armature::update(float dt) {
    // A movement callback may remove this armature.
    keepAliveThisFrame();
    animation_->advance(dt);
    refreshPose();
    animation_->deliverEvents();
}

void Armature::draw(RenderContext& ctx, const DrawState& state) {
    const AffineTransform skeletonToContent{1, 0, 0, 1, origin_.x, origin_.y};
    drawSkeleton(ctx, state, skeletonToContent, *skeleton_, *resource_);
}

std::string Armature::automationState() const {
    const std::string movement = animation_->getCurrentMovementID();
    return movement.empty() ? std::string() : "movement=" + movement;
}

}  // namespace engine
