// The pose of one skeleton: each bone's local transform (as animations set it) and world
// transform (skeleton space: y up, angles counter-clockwise), and each slot's colour and shown
// attachment. Nodes that show a skeleton own one; the data it poses is shared.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Geometry.h"

namespace engine {

struct SkeletonBone {
    const BoneData* data = nullptr;
    // Local pose relative to the parent bone.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Bone space to skeleton space: (a*x + b*y + worldX, c*x + d*y + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    [[nodiscard]] const std::string& getName() const { return data->name; }
    [[nodiscard]] Vec2 getWorldPosition() const { return {worldX, worldY}; }
    // Degrees counter-clockwise in skeleton space. A node that should turn with the bone takes
    // the negative of this as its (clockwise) rotation.
    [[nodiscard]] float getWorldRotation() const;
    [[nodiscard]] Vec2 localToWorld(Vec2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
};

struct SkeletonSlot {
    const SlotData* data = nullptr;
    SkeletonColor color;
    const RegionAttachment* attachment = nullptr;

    [[nodiscard]] const std::string& getName() const { return data->name; }
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& getData() const { return *data_; }
    [[nodiscard]] const std::vector<SkeletonBone>& getBones() const { return bones_; }
    [[nodiscard]] const std::vector<SkeletonSlot>& getSlots() const { return slots_; }
    [[nodiscard]] SkeletonBone* findBone(const std::string& name);
    [[nodiscard]] SkeletonSlot* findSlot(const std::string& name);

    // The skin whose attachments slots show, falling back to the default skin for what it
    // lacks. False (and no change) for an unknown name.
    bool setSkin(const std::string& name);
    [[nodiscard]] const std::string& getSkinName() const;
    // The attachment of that name for the slot in the current skin, else the default skin.
    [[nodiscard]] const RegionAttachment* getAttachment(int slot, const std::string& name) const;

    void setToSetupPose();
    // Poses bones and slots as the animation's timelines say at `time` (seconds into it).
    void applyAnimation(const SkeletonAnimationData& animation, float time);
    // World transforms from the local poses, parents first.
    void updateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
    const SkeletonSkin* skin_ = nullptr;
    std::vector<const RegionAttachment*> setupAttachments_;  // per slot, for the current skin
};

}  // namespace engine
