// Timeline values: eases by name, values between keyframes, and setting them on nodes.
#include "engine/anim/TimelineData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Easing.h"

namespace engine {

namespace {
float linearEase(float t) {
    return t;
}
// The elastic eases take a period as well; these wrappers fix it so that they fit the one-argument
// TimelineEase.
float elasticInEase(float t) {
    return easing::elasticIn(t, easing::kDefaultElasticPeriod);
}
float elasticOutEase(float t) {
    return easing::elasticOut(t, easing::kDefaultElasticPeriod);
}
float elasticInOutEase(float t) {
    return easing::elasticInOut(t, easing::kDefaultElasticPeriod);
}

// "constant" maps to null: the value jumps at the next key.
const std::pair<const char*, TimelineEase> kEases[] = {
    {"linear", linearEase},
    {"constant", nullptr},
    {"sineIn", easing::sineIn},
    {"sineOut", easing::sineOut},
    {"sineInOut", easing::sineInOut},
    {"quadIn", easing::quadIn},
    {"quadOut", easing::quadOut},
    {"quadInOut", easing::quadInOut},
    {"expoIn", easing::exponentialIn},
    {"expoOut", easing::exponentialOut},
    {"expoInOut", easing::exponentialInOut},
    {"backIn", easing::backIn},
    {"backOut", easing::backOut},
    {"backInOut", easing::backInOut},
    {"elasticIn", elasticInEase},
    {"elasticOut", elasticOutEase},
    {"elasticInOut", elasticInOutEase},
    {"bounceIn", easing::bounceIn},
    {"bounceOut", easing::bounceOut},
    {"bounceInOut", easing::bounceInOut},
};

// Clamped after rounding because an ease may overshoot: going from 200 to 255 with k at 1.1 gives
// about 260, which would wrap round in a byte but is stored as 255.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

// True with a null ease is a valid answer, the one for "constant", so callers must test the result
// and not the pointer. On false, ease is left as it was.
bool timelineEaseByName(const std::string& name, TimelineEase& ease) {
    for (const auto& [candidate, fn] : kEases) {
        if (name == candidate) {
            ease = fn;
            return true;
        }
    }
    return false;
}

const std::string& timelineEaseNames() {
    // Joined once, on the first call, in table order; the reference stays valid for later calls.
    static const std::string names = [] {
        std::string all;
        for (const auto& entry : kEases)
            all += (all.empty() ? "" : ", ") + std::string(entry.first);
        return all;
    }();
    return names;
}

std::array<float, 3> TimelineTrack::valueAt(int frame) const {
    // Finds the first key strictly after the frame, so a frame exactly on a key starts from that
    // key with t at 0.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](int f, const TimelineKey& key) { return f < key.frame; });
    // No key lies at or before the frame. front() relies on the track having at least one key.
    if (next == keys.begin()) return keys.front().value;
    const TimelineKey& from = *(next - 1);
    // The end test must come before next->frame is read. Visibility ignores its ease, so it never
    // takes a value between 0 and 1.
    if (next == keys.end() || !from.ease || property == TimelineProperty::VISIBLE) {
        return from.value;
    }
    // With keys at frames 10 and 20, frame 15 gives t = 0.5; linear values 0 and 100 then blend to
    // 50. The division needs strictly ascending frames, which readTrack() enforces.
    const float t =
        static_cast<float>(frame - from.frame) / static_cast<float>(next->frame - from.frame);
    const float k = from.ease(t);
    std::array<float, 3> out{};
    // k is not limited to 0 to 1, which lets an ease carry the value past either key.
    for (size_t i = 0; i < out.size(); ++i) out[i] = from.value[i] * (1 - k) + next->value[i] * k;
    return out;
}

// Properties that need fewer than three numbers ignore the rest of the array.
void TimelineTrack::apply(Node& node, int frame) const {
    const std::array<float, 3> v = valueAt(frame);
    switch (property) {
        case TimelineProperty::POSITION:
            node.setPosition(v[0], v[1]);
            break;
        case TimelineProperty::SCALE:
            node.setScale(v[0], v[1]);
            break;
        case TimelineProperty::ROTATION:
            node.setRotation(v[0]);
            break;
        case TimelineProperty::OPACITY:
            node.setOpacity(toByte(v[0]));
            break;
        case TimelineProperty::VISIBLE:
            node.setVisible(v[0] != 0);
            break;
        case TimelineProperty::COLOR:
            node.setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
            break;
    }
}

}  // namespace engine
