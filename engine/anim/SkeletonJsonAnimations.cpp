// The "animations" section of a skeleton JSON file: per animation, bone timelines (rotate,
// translate, scale), slot timelines (attachment, color), the events timeline, and our own
// optional "loop" flag that armatures play by.
#include <algorithm>
#include <string>

#include "engine/anim/SkeletonJsonFields.h"
#include "engine/anim/SkeletonJsonParts.h"

namespace engine::detail {
namespace {

// Turns each entry of "animations" into a SkeletonAnimationData appended to the skeleton.
// readAnimation hands the "bones", "slots" and "events" members to their own readers, which
// resolve names against what `data` already holds, so the other sections must have been read
// before. Every key list is walked with a running `previous` time, through which readTime enforces
// the order that the binary search in SkeletonApply.cpp needs. A bad field throws through failAt
// with the path built up on the way down, which abandons the whole read.
float readTime(const rapidjson::Value& key, float previous, const std::string& place) {
    // A missing time counts as 0, so it can be left out only while the previous key is at 0 as
    // well.
    const float time = numberField(key, "time", 0, place);
    if (time < 0) failAt(place, "'time' must not be negative");
    // Equal times pass. Two keys at 0.5 make a jump, because keyAt picks the later of them from
    // 0.5 on.
    if (time < previous) failAt(place, "keys must be in time order");
    return time;
}

// cx1, cy1, cx2, cy2: as an array, or as "curve": cx1 with "c2", "c3", "c4" beside it.
void readBezier(const rapidjson::Value& key, const rapidjson::Value& curve,
                const std::string& place, float* c) {
    // The spread-out form: "curve": 0.25 with "c3": 0.75 and nothing else gives 0.25, 0, 0.75, 1.
    if (curve.IsNumber()) {
        c[0] = curve.GetFloat();
        c[1] = numberField(key, "c2", 0, place);
        c[2] = numberField(key, "c3", 1, place);
        c[3] = numberField(key, "c4", 1, place);
        return;
    }
    // Type and size are checked before indexing, because RapidJSON asserts on a wrong access
    // instead of reporting it.
    if (!curve.IsArray() || curve.Size() != 4) failAt(place, "a Bezier curve has 4 numbers");
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        if (!curve[i].IsNumber()) failAt(place, "a Bezier curve has 4 numbers");
        c[i] = curve[i].GetFloat();
    }
}

// A key with no curve, or a null one, gets the default SkeletonCurve, which is linear. Text must
// be one of the two known names; any other kind of value goes to readBezier, which accepts a
// number or an array of four.
SkeletonCurve readCurve(const rapidjson::Value& key, const std::string& place) {
    const rapidjson::Value* curve = member(key, "curve");
    if (!curve) return {};
    if (curve->IsString()) {
        const std::string name = curve->GetString();
        if (name == "stepped") return {SkeletonCurve::Kind::STEPPED};
        if (name == "linear") return {};
        failAt(place, "curve '" + name + "' is not \"linear\", \"stepped\" or four numbers");
    }
    float c[4];
    readBezier(key, *curve, place, c);
    // Only the two time coordinates are bounded; the value coordinates may leave 0..1, which lets
    // a curve overshoot. With the times in range the curve never runs back in time, and the
    // halving search in SkeletonCurve::apply depends on that.
    if (c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1) {
        failAt(place, "the curve's control times (1st and 3rd numbers) must lie in 0..1");
    }
    return SkeletonCurve::bezier(c[0], c[1], c[2], c[3]);
}

// The loop shared by the timelines whose keys carry a value and a curve; `readValue` supplies the
// part that differs. An empty array gives an empty list, which sample() treats as a timeline that
// has not begun, so the setup pose stays.
template <class Value, class ReadValue>
std::vector<Keyframe<Value>> readKeys(const rapidjson::Value& json, const std::string& place,
                                      ReadValue readValue) {
    std::vector<Keyframe<Value>> keys;
    float previous = 0;
    for (rapidjson::SizeType i = 0; i < asArray(json, place).Size(); ++i) {
        const std::string where = item(place, i);
        const rapidjson::Value& key = asObject(json[i], where);
        Keyframe<Value> frame;
        frame.time = previous = readTime(key, previous, where);
        frame.value = readValue(key, where);
        frame.curve = readCurve(key, where);
        keys.push_back(frame);
    }
    return keys;
}

// Reads one of the three kinds the caller lets through. For a rotation "value" is the fallback of
// "angle", so "angle" wins when both are there, yet a "value" that is not a number still fails.
BoneTimeline readBoneTimeline(const std::string& kind, const rapidjson::Value& json, float scale,
                              const std::string& place) {
    using Kind = BoneTimeline::Kind;
    BoneTimeline timeline;
    if (kind == "rotate") {
        timeline.kind = Kind::ROTATE;
        timeline.keys = readKeys<Vec2>(json, place, [](const auto& key, const auto& where) {
            // "angle" in older files, "value" in newer ones.
            return Vec2(numberField(key, "angle", numberField(key, "value", 0, where), where), 0);
        });
        return timeline;
    }
    // An axis left out must not change the setup pose: applyBone multiplies by a scale key, hence
    // 1, and adds a translate key, hence 0.
    const float fallback = kind == "scale" ? 1.0f : 0.0f;
    // Only translations are distances. Read with scale 0.5, a translate x of 10 is stored as 5,
    // while a scale x of 2 stays 2.
    const float factor = kind == "translate" ? scale : 1.0f;
    timeline.kind = kind == "scale" ? Kind::SCALE : Kind::TRANSLATE;
    timeline.keys = readKeys<Vec2>(json, place, [&](const auto& key, const auto& where) {
        return Vec2(numberField(key, "x", fallback, where) * factor,
                    numberField(key, "y", fallback, where) * factor);
    });
    return timeline;
}

void readBoneTimelines(const rapidjson::Value& json, float scale, const std::string& place,
                       const SkeletonData& data, SkeletonAnimationData& animation) {
    for (const auto& bone : asObject(json, place).GetObject()) {
        const std::string boneName = bone.name.GetString();
        const std::string where = child(place, boneName);
        // Looked up before the kinds are filtered, so an unknown bone fails the file even if all
        // its timelines would be skipped.
        const int index = data.findBone(boneName);
        if (index < 0) failAt(where, "bone '" + boneName + "' is not defined");
        for (const auto& timeline : asObject(bone.value, where).GetObject()) {
            const std::string kind = timeline.name.GetString();
            if (kind != "rotate" && kind != "translate" && kind != "scale") {
                continue;  // shear and the rest are outside what we play
            }
            BoneTimeline read = readBoneTimeline(kind, timeline.value, scale, child(where, kind));
            read.bone = index;
            animation.bones.push_back(std::move(read));
        }
    }
}

AttachmentTimeline readAttachmentTimeline(const rapidjson::Value& json, int slot,
                                          const std::string& place, const SkeletonData& data) {
    AttachmentTimeline timeline;
    timeline.slot = slot;
    float previous = 0;
    for (rapidjson::SizeType i = 0; i < asArray(json, place).Size(); ++i) {
        const std::string where = item(place, i);
        const rapidjson::Value& key = asObject(json[i], where);
        AttachmentKey frame;
        frame.time = previous = readTime(key, previous, where);
        // A missing or null "name" leaves the optional empty, and applyAnimation then clears the
        // slot's attachment. An empty text is still a name and has to pass the look-up below.
        if (member(key, "name")) frame.name = textField(key, "name", {}, where);
        if (frame.name && !data.hasAttachment(slot, *frame.name)) {
            failAt(where, "attachment '" + *frame.name + "' is in no skin for this slot");
        }
        timeline.keys.push_back(std::move(frame));
    }
    return timeline;
}

void readSlotTimelines(const rapidjson::Value& json, const std::string& place,
                       const SkeletonData& data, SkeletonAnimationData& animation) {
    for (const auto& slot : asObject(json, place).GetObject()) {
        const std::string slotName = slot.name.GetString();
        const std::string where = child(place, slotName);
        const int index = data.findSlot(slotName);
        if (index < 0) failAt(where, "slot '" + slotName + "' is not defined");
        // asObject makes a slot entry of the wrong type a fault; member() alone would answer null
        // and the entry would be ignored. The "color" read below relies on this check.
        if (const rapidjson::Value* keys = member(asObject(slot.value, where), "attachment")) {
            animation.attachments.push_back(
                readAttachmentTimeline(*keys, index, child(where, "attachment"), data));
        }
        if (const rapidjson::Value* keys = member(slot.value, "color")) {
            ColorTimeline timeline;
            timeline.slot = index;
            timeline.keys = readKeys<SkeletonColor>(
                *keys, child(where, "color"),
                [](const auto& key, const auto& at) { return colorField(key, "color", at); });
            animation.colors.push_back(std::move(timeline));
        }
    }
}

// Unlike the timelines, event keys go straight into the animation's single list, and readTime
// keeps that list sorted. Each key stores the index of its event together with complete values.
void readEventKeys(const rapidjson::Value& json, const std::string& place, const SkeletonData& data,
                   SkeletonAnimationData& animation) {
    float previous = 0;
    for (rapidjson::SizeType i = 0; i < asArray(json, place).Size(); ++i) {
        const std::string where = item(place, i);
        const rapidjson::Value& key = asObject(json[i], where);
        EventKey event;
        event.time = previous = readTime(key, previous, where);
        const std::string name = requiredText(key, "name", where);
        event.event = data.findEvent(name);
        if (event.event < 0) failAt(where, "event '" + name + "' is not defined in \"events\"");
        // Values the key omits come from the event's definition: if that has int 3 and the key
        // gives only "float": 0.5, the key stores 3 and 0.5.
        const EventData& defaults = data.events[event.event];
        event.intValue = intField(key, "int", defaults.intValue, where);
        event.floatValue = numberField(key, "float", defaults.floatValue, where);
        event.stringValue = textField(key, "string", defaults.stringValue, where);
        animation.events.push_back(std::move(event));
    }
}

// The last element of each list is its latest, since readTime refuses keys out of order. Bone keys
// ending at 1.2 and an event at 1.5 give 1.5; an animation without keys gives 0.
float lastKeyTime(const SkeletonAnimationData& a) {
    float end = 0;
    for (const auto& t : a.bones) end = std::max(end, t.keys.empty() ? 0 : t.keys.back().time);
    for (const auto& t : a.colors) end = std::max(end, t.keys.empty() ? 0 : t.keys.back().time);
    for (const auto& t : a.attachments) {
        end = std::max(end, t.keys.empty() ? 0 : t.keys.back().time);
    }
    if (!a.events.empty()) end = std::max(end, a.events.back().time);
    return end;
}

SkeletonAnimationData readAnimation(const std::string& name, const rapidjson::Value& json,
                                    float scale, const SkeletonData& data) {
    const std::string place = child("animations", name);
    SkeletonAnimationData animation;
    animation.name = name;
    // Without this check an array here would pass as an animation with no timelines, because
    // member() answers null for it.
    asObject(json, place);
    if (const rapidjson::Value* bones = member(json, "bones")) {
        readBoneTimelines(*bones, scale, child(place, "bones"), data, animation);
    }
    if (const rapidjson::Value* slots = member(json, "slots")) {
        readSlotTimelines(*slots, child(place, "slots"), data, animation);
    }
    if (const rapidjson::Value* events = member(json, "events")) {
        readEventKeys(*events, child(place, "events"), data, animation);
    }
    animation.loop = boolField(json, "loop", true, place);
    // Must follow the three readers above, as it is worked out from the lists they fill.
    animation.duration = lastKeyTime(animation);
    return animation;
}

}  // namespace

// A file without the section is valid and adds no animations. Entries with the same name are all
// kept, but findAnimation returns the first.
void readAnimations(const rapidjson::Value& root, float scale, SkeletonData& data) {
    const rapidjson::Value* animations = member(root, "animations");
    if (!animations) return;
    for (const auto& entry : asObject(*animations, "animations").GetObject()) {
        data.animations.push_back(readAnimation(entry.name.GetString(), entry.value, scale, data));
    }
}

}  // namespace engine::detail
