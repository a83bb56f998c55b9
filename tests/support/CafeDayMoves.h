// The player's moves of the café's morning and evening, by injected touches: the time card
// swiped down, the cleaner driven over every dirty spot of the floor, the shop sign's button.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "hall/HallForm.h"

namespace testing_support {

inline engine::EventDispatcher& dayEvents() {
    return engine::Director::instance().getEventDispatcher();
}

inline void dayFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(1.0f / 60);
}

inline engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Rect r = GTools::toWorldRect(node);
    return {r.getMidX(), r.getMidY()};
}

// A finger from `from` to `to` in ten moves a frame apart, lifted at the end.
inline void fingerDrag(engine::Vec2 from, engine::Vec2 to) {
    dayEvents().dispatchTouchBegan(0, from);
    engine::Director::instance().mainLoop(0);
    for (int i = 1; i <= 10; ++i) {
        dayEvents().dispatchTouchMoved(0, from + (to - from) * (i / 10.0f));
        dayFrames(1);
    }
    dayEvents().dispatchTouchEnded(0, to);
    dayFrames(1);
}

// The time card of the check-in on screen, swiped `down` units downwards (negative: upwards).
inline void swipeCard(HallForm* hall, float down) {
    ASSERT_NE(hall->getPopNode(), nullptr);
    engine::ui::Widget* card =
        engine::ui::Widget::seekWidgetByName(hall->getPopNode(), "Img_CheckIn_Page");
    ASSERT_NE(card, nullptr);
    const engine::Vec2 at = worldCentre(card);
    fingerDrag(at, at - engine::Vec2{0, down});
}

// Drives the cleaner from where it rests over each dirty spot in turn, its mouth (the
// collision box) passing over the middle of the spot, with one finger that never lifts.
inline void cleanFloor(HallForm* hall) {
    using engine::ui::Widget;
    Widget* cleaner = Widget::seekWidgetByName(hall, "Panel_Cleaner");
    Widget* mouth = cleaner ? Widget::seekWidgetByName(cleaner, "Panel_Collision") : nullptr;
    ASSERT_NE(mouth, nullptr);
    engine::Vec2 finger = worldCentre(cleaner);
    dayEvents().dispatchTouchBegan(0, finger);
    dayFrames(1);
    const engine::Vec2 reach = worldCentre(mouth) - finger;  // the mouth from the finger
    char name[32];
    for (int i = 1; i <= 20; ++i) {
        std::snprintf(name, sizeof name, "Img_Dirty_%d", i);
        Widget* spot = Widget::seekWidgetByName(hall, name);
        if (!spot) break;
        const engine::Vec2 to = worldCentre(spot) - reach;
        for (int step = 1; step <= 8; ++step) {
            dayEvents().dispatchTouchMoved(0, finger + (to - finger) * (step / 8.0f));
            dayFrames(1);
        }
        finger = to;
    }
    dayEvents().dispatchTouchEnded(0, finger);
    dayFrames(1);
}

// The brush picked up (finger 1) and rubbed across the dish in the sink, a stroke a frame.
inline void rubBrush(HallForm* hall, int strokes) {
    using engine::ui::Widget;
    Widget* dish = Widget::seekWidgetByName(hall, "Panel_Dish");
    Widget* brush = Widget::seekWidgetByName(hall, "Img_CleanBrush");
    ASSERT_TRUE(dish && brush);
    const engine::Vec2 at = worldCentre(dish);
    dayEvents().dispatchTouchBegan(1, worldCentre(brush));
    dayFrames(1);
    for (int i = 0; i < strokes; ++i) {
        dayEvents().dispatchTouchMoved(1, at + engine::Vec2(i % 2 ? 12.0f : -12.0f, 0));
        dayFrames(1);
    }
    dayEvents().dispatchTouchEnded(1, at);
}

// The dish in the sink's hand dragged into the sink, then scrubbed until the stain is gone.
inline void washDish(HallForm* hall) {
    using engine::ui::Widget;
    Widget* dish = Widget::seekWidgetByName(hall, "Panel_Dish");
    Widget* sink = Widget::seekWidgetByName(hall, "Panel_BoxCollision");
    ASSERT_TRUE(dish && sink);
    fingerDrag(worldCentre(dish), worldCentre(sink));
    dayFrames(120);  // the brush flies in
    rubBrush(hall, 130);
}

// The shop sign's button, once it has popped in.
inline engine::ui::Widget* signButton(HallForm* hall) {
    return hall->getPopNode()
               ? engine::ui::Widget::seekWidgetByName(hall->getPopNode(), "Btn_Close")
               : nullptr;
}

}  // namespace testing_support
