// Posing a skeleton by an animation's timelines at one moment. Before its first key a
// timeline leaves the setup pose alone; after its last key it holds the last value.
#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace engine {
namespace {

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

SkeletonColor mix(const SkeletonColor& from, const SkeletonColor& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// The index of the last key at or before `time`; -1 when `time` is before the first.
template <class Key>
int keyAt(const std::vector<Key>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// False when the timeline has not begun at `time`.
template <class Value>
bool sample(const std::vector<Keyframe<Value>>& keys, float time, Value& out) {
    const int i = keyAt(keys, time);
    if (i < 0) return false;
    if (static_cast<size_t>(i) + 1 == keys.size()) {
        out = keys[i].value;
        return true;
    }
    const Keyframe<Value>& from = keys[i];
    const Keyframe<Value>& to = keys[i + 1];
    const float span = to.time - from.time;
    const float progress = span > 0 ? (time - from.time) / span : 1.0f;
    out = mix(from.value, to.value, from.curve.apply(progress));
    return true;
}

void applyBone(const BoneTimeline& timeline, float time, SkeletonBone& bone) {
    Vec2 value;
    if (!sample(timeline.keys, time, value)) return;
    const BoneData& setup = *bone.data;
    switch (timeline.kind) {
        case BoneTimeline::Kind::ROTATE:
            bone.rotation = setup.rotation + value.x;
            break;
        case BoneTimeline::Kind::TRANSLATE:
            bone.x = setup.x + value.x;
            bone.y = setup.y + value.y;
            break;
        case BoneTimeline::Kind::SCALE:
            bone.scaleX = setup.scaleX * value.x;
            bone.scaleY = setup.scaleY * value.y;
            break;
    }
}

}  // namespace

void Skeleton::applyAnimation(const SkeletonAnimationData& animation, float time) {
    for (const BoneTimeline& timeline : animation.bones) {
        applyBone(timeline, time, bones_[timeline.bone]);
    }
    for (const ColorTimeline& timeline : animation.colors) {
        SkeletonColor color;
        if (sample(timeline.keys, time, color)) slots_[timeline.slot].color = color;
    }
    for (const AttachmentTimeline& timeline : animation.attachments) {
        const int i = keyAt(timeline.keys, time);
        if (i < 0) continue;
        const std::optional<std::string>& name = timeline.keys[i].name;
        slots_[timeline.slot].attachment = name ? getAttachment(timeline.slot, *name) : nullptr;
    }
}

}  // namespace engine
