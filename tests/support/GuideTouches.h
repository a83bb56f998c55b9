// A finger that does only what the guide overlay shows, as a newcomer copying the hand: a tap
// where it taps, a press where the hand starts and the hand's own path at the hand's own pace
// (a slide at 400 points a second, a line at 500, five swings of a roll, the arcs of a circle),
// then the finger lifts. For tests that play a step by its hints:
//
//     ASSERT_TRUE(testing_support::waitForHint());
//     testing_support::followHint();
//
// or, with the overlay at hand (the hall's tests), testing_support::followHint(*overlay).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"

namespace testing_support {

inline UIGuideForm* guideOverlay() {
    return dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_ID_GUIDE));
}

// The gesture the overlay shows now, or none when its tap or hand is hidden.
inline GuideGesture shownHint() {
    const UIGuideForm* overlay = guideOverlay();
    if (!overlay || !overlay->isGestureVisible()) return {};
    return overlay->getGesture();
}

// Runs frames until a hint is shown; false when none came within `seconds` of game time.
inline bool waitForHint(float seconds = 6) {
    for (int i = 0; i <= static_cast<int>(seconds * 60); ++i) {
        if (shownHint().kind != GuideGesture::Kind::None) return true;
        engine::Director::instance().mainLoop(1.0f / 60);
    }
    return false;
}

namespace guide_touches {

struct Finger {
    engine::Vec2 at;
    void frame() const { engine::Director::instance().mainLoop(1.0f / 60); }
    static engine::EventDispatcher& events() {
        return engine::Director::instance().getEventDispatcher();
    }
    void down(engine::Vec2 p) {
        at = p;
        events().dispatchTouchBegan(0, at);
        frame();
    }
    // To `to` in a straight line over `seconds`, a move every frame.
    void glide(engine::Vec2 to, float seconds) {
        glideIn(to, std::max(1, static_cast<int>(std::lround(seconds * 60))));
    }
    // To `to` at `speed` points a second, never faster: a move every frame.
    void slide(engine::Vec2 to, float speed) {
        const float perFrame = speed / 60;
        glideIn(to, std::max(1, static_cast<int>(std::ceil(at.distance(to) / perFrame))));
    }
    void glideIn(engine::Vec2 to, int frames) {
        const engine::Vec2 from = at;
        for (int i = 1; i <= frames; ++i) {
            at = from + (to - from) * (static_cast<float>(i) / frames);
            events().dispatchTouchMoved(0, at);
            frame();
        }
    }
    // Along a cubic curve over `seconds` (the hand's arcs).
    void arc(engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 to, float seconds) {
        const engine::Vec2 from = at;
        const int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        for (int i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / n, u = 1 - t;
            at =
                from * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + to * (t * t * t);
            events().dispatchTouchMoved(0, at);
            frame();
        }
    }
    void up() {
        events().dispatchTouchEnded(0, at);
        frame();
    }
};

}  // namespace guide_touches

// Plays the gesture once by touches (a circle `circleLoops` times round) and lifts the finger;
// false when there is nothing to play. A copy: the overlay drops its gesture at the first touch.
inline bool playHint(const GuideGesture g, int circleLoops = 6) {
    using Kind = GuideGesture::Kind;
    if (g.points.empty()) return false;
    guide_touches::Finger finger;
    switch (g.kind) {
        case Kind::None:
            return false;
        case Kind::Click:
        case Kind::Indicator:
            finger.down(g.points.front());
            finger.up();
            return true;
        case Kind::Track:
        case Kind::Line: {
            const float speed = g.kind == Kind::Track ? 400.0f : 500.0f;
            finger.down(g.points.front());
            for (size_t i = 1; i < g.points.size(); ++i) finger.slide(g.points[i], speed);
            finger.up();
            return true;
        }
        case Kind::Roll: {
            const engine::Vec2 c = g.points.size() > 1 ? g.points[1] : g.points[0];
            finger.down(g.points[0]);
            for (int i = 0; i < 5; ++i) {
                finger.glide({c.x - 100, c.y}, 0.5f);
                finger.arc({c.x - 100, c.y + 50}, {c.x + 100, c.y + 50}, {c.x + 100, c.y}, 1.0f);
            }
            finger.up();
            return true;
        }
        case Kind::Circle: {
            const engine::Vec2 c = g.points.front();
            const float r = g.radius;
            finger.down({c.x - r, c.y});
            for (int i = 0; i < circleLoops; ++i) {
                finger.arc({c.x - r, c.y + r}, {c.x + r, c.y + r}, {c.x + r, c.y}, 1.0f);
                finger.arc({c.x + r, c.y - r}, {c.x - r, c.y - r}, {c.x - r, c.y}, 1.0f);
            }
            finger.up();
            return true;
        }
    }
    return false;
}

// Plays the shown hint once; false when no hint is shown.
inline bool followHint(int circleLoops = 6) {
    return playHint(shownHint(), circleLoops);
}

// Plays what `overlay` shows now, its hand seen or not yet (the hall's hints are followed as
// soon as they are set); false when it shows nothing.
inline bool followHint(const UIGuideForm& overlay) {
    return playHint(overlay.getGesture());
}

}  // namespace testing_support
