// A skeleton as read from its JSON file, shared by every node that shows it: the setup pose
// (bones, slots, skins with region attachments), the named events and the animations.
// Distances are already multiplied by the scale the file was read with. Angles are degrees
// counter-clockwise, y up, as the file has them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonCurve.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"

namespace engine {

struct SkeletonColor {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const SkeletonColor&) const = default;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    SkeletonColor color;
    std::string attachment;  // shown in the setup pose; empty for none
    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

struct RegionAttachment {
    std::string name;
    std::string path;  // the atlas region to show
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    SkeletonColor color;
    int index = 0;  // position among all attachments of the skeleton
    int slot = 0;   // the slot it was listed under
};

struct SkeletonSkin {
    std::string name;
    // (slot index, attachment name) -> attachment index in SkeletonData::attachments
    std::map<std::pair<int, std::string>, int> attachments;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    SkeletonCurve curve;  // from this key to the next
};

struct BoneTimeline {
    enum class Kind { ROTATE, TRANSLATE, SCALE };
    Kind kind = Kind::ROTATE;
    int bone = 0;
    std::vector<Keyframe<Vec2>> keys;  // rotate keeps its angle in x
};

struct ColorTimeline {
    int slot = 0;
    std::vector<Keyframe<SkeletonColor>> keys;
};

struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // none hides the slot
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct EventKey {
    float time = 0;
    int event = 0;  // index in SkeletonData::events
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;  // the time of the last key of any timeline
    // Armatures play an animation looping or not as the data says (our "loop" key).
    bool loop = true;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<EventKey> events;  // by time
};

struct SkeletonData {
    std::string file;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<RegionAttachment> attachments;
    std::vector<SkeletonSkin> skins;  // "default" first
    std::vector<EventData> events;
    std::vector<SkeletonAnimationData> animations;  // in file order
    // (slot, name) of attachments of kinds we do not draw (meshes and the like).
    std::vector<std::pair<int, std::string>> undrawnAttachments;

    [[nodiscard]] int findBone(const std::string& name) const;
    [[nodiscard]] int findSlot(const std::string& name) const;
    [[nodiscard]] int findEvent(const std::string& name) const;
    [[nodiscard]] const SkeletonSkin* findSkin(const std::string& name) const;
    [[nodiscard]] const SkeletonAnimationData* findAnimation(const std::string& name) const;
    // Whether some skin has an attachment of that name for the slot (drawn by us or not).
    [[nodiscard]] bool hasAttachment(int slot, const std::string& name) const;
};

}  // namespace engine
