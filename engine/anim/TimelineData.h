// What a layout's timeline animates: named frame ranges ("animations"), and for each animated
// node its keyframe tracks (position, scale, rotation, opacity, visibility, colour). Frames are
// counted at 60 per second. Between two keyframes a value follows the first one's ease; before
// the first keyframe it holds the first value, after the last the last one. Visibility and
// "constant" keys jump instead of blending.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

inline constexpr float kTimelineFramesPerSecond = 60;

enum class TimelineProperty { POSITION, SCALE, ROTATION, OPACITY, VISIBLE, COLOR };

// A time curve: fraction of the way between two keyframes to fraction of the change.
using TimelineEase = float (*)(float);

struct TimelineKey {
    int frame = 0;
    std::array<float, 3> value{};
    TimelineEase ease = nullptr;  // null: hold the value until the next key
};

struct TimelineTrack {
    TimelineProperty property = TimelineProperty::POSITION;
    std::vector<TimelineKey> keys;  // ascending frames, never empty
    // The value at a frame.
    [[nodiscard]] std::array<float, 3> valueAt(int frame) const;
    // Sets the value at a frame on the node.
    void apply(Node& node, int frame) const;
};

struct TimelineNode {
    std::string name;  // the node's name; the layout's root is bound to the target itself
    bool root = false;
    std::vector<TimelineTrack> tracks;
};

struct TimelineAnimation {
    int start = 0, end = 0;
};

struct TimelineData {
    std::map<std::string, TimelineAnimation> animations;
    std::vector<TimelineNode> nodes;
    int lastFrame = 0;  // of any keyframe or animation
};

// The ease of a name ("linear", "constant", "sineIn", "quadOut", "backOut"...); false when
// there is no such ease.
bool timelineEaseByName(const std::string& name, TimelineEase& ease);
// For the format's documentation and fault messages.
[[nodiscard]] const std::string& timelineEaseNames();

}  // namespace engine
