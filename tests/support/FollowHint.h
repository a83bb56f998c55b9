// A newcomer who only copies the guide's hand: the gesture on show is played back by touches,
// a tap where it taps, a finger along the points of a slide at the hand's own speed, one move a
// frame. Nothing else of the screen is looked at.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "frame/UIGuideForm.h"

namespace testing_support {

// Plays the shown tap or slide; false when the guide shows neither.
inline bool followHint(const UIGuideForm& guide, int finger = 0) {
    using Kind = GuideGesture::Kind;
    const GuideGesture hint = guide.getGesture();
    if (hint.points.empty()) return false;
    engine::Director& director = engine::Director::instance();
    auto& events = director.getEventDispatcher();
    const auto frame = [&director] { director.mainLoop(1.0f / 60); };
    if (hint.kind == Kind::Click || hint.kind == Kind::Indicator) {
        events.dispatchTouchBegan(finger, hint.points.front());
        frame();
        events.dispatchTouchEnded(finger, hint.points.front());
        frame();
        return true;
    }
    if (hint.kind != Kind::Track && hint.kind != Kind::Line) return false;
    const float perFrame = (hint.kind == Kind::Track ? 400.0f : 500.0f) / 60;
    events.dispatchTouchBegan(finger, hint.points.front());
    frame();
    for (size_t i = 1; i < hint.points.size(); ++i) {
        const engine::Vec2 from = hint.points[i - 1], to = hint.points[i];
        const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / perFrame)));
        for (int k = 1; k <= steps; ++k) {
            events.dispatchTouchMoved(finger, from + (to - from) * (static_cast<float>(k) / steps));
            frame();
        }
    }
    events.dispatchTouchEnded(finger, hint.points.back());
    frame();
    return true;
}

}  // namespace testing_support
