// Setup pose, skins and world transforms of a skeleton.
#include "engine/anim/Skeleton.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

}  // namespace

float SkeletonBone::getWorldRotation() const {
    return std::atan2(c, a) / kRadiansPerDegree;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    // Must come before setToSetupPose, which reads one setupAttachments_ entry per slot; setSkin
    // fills that list. The empty name is accepted as well, so it is filled either way.
    setSkin(data_->findSkin("default") ? "default" : "");
    setToSetupPose();
    updateWorldTransform();
}

SkeletonBone* Skeleton::findBone(const std::string& name) {
    const int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

SkeletonSlot* Skeleton::findSlot(const std::string& name) {
    const int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::setSkin(const std::string& name) {
    const SkeletonSkin* skin = data_->findSkin(name);
    if (!skin && !name.empty()) return false;
    skin_ = skin;
    setupAttachments_.assign(slots_.size(), nullptr);
    for (size_t i = 0; i < slots_.size(); ++i) {
        const std::string& shown = slots_[i].data->attachment;
        if (!shown.empty()) setupAttachments_[i] = getAttachment(static_cast<int>(i), shown);
    }
    return true;
}

const std::string& Skeleton::getSkinName() const {
    static const std::string none;
    return skin_ ? skin_->name : none;
}

const RegionAttachment* Skeleton::getAttachment(int slot, const std::string& name) const {
    // The fallback is the first skin in the data, whatever its name. With no skin chosen the
    // search goes straight to it.
    const SkeletonSkin* fallback = data_->skins.empty() ? nullptr : &data_->skins.front();
    for (const SkeletonSkin* skin : {skin_, fallback}) {
        if (!skin) continue;
        auto it = skin->attachments.find({slot, name});
        if (it != skin->attachments.end()) return &data_->attachments[it->second];
    }
    return nullptr;
}

void Skeleton::setToSetupPose() {
    for (SkeletonBone& bone : bones_) {
        const BoneData& setup = *bone.data;
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slots_[i].data->color;
        // Null for a slot whose setup names no attachment or one that neither skin has.
        slots_[i].attachment = setupAttachments_[i];
    }
}

void Skeleton::updateWorldTransform() {
    for (SkeletonBone& bone : bones_) {
        const float cosine = std::cos(bone.rotation * kRadiansPerDegree);
        const float sine = std::sin(bone.rotation * kRadiansPerDegree);
        const float la = cosine * bone.scaleX, lb = -sine * bone.scaleY;
        const float lc = sine * bone.scaleX, ld = cosine * bone.scaleY;
        if (bone.data->parent < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.worldX = bone.x, bone.worldY = bone.y;
            continue;
        }
        const SkeletonBone& p = bones_[bone.data->parent];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

}  // namespace engine
