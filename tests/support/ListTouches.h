// Picking ingredients from a station's list by touches, as a player does: wait until the list
// takes taps (its slide and first-look scroll are over), drag it until the wanted entry is in
// view, and tap the entry. For station tests:
//
//     ASSERT_TRUE(testing_support::waitForListTaps(list));
//     testing_support::pickListItem(list, 3);   // the decoration with ID 3 of the list's layer
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "stations/FQListView.h"

namespace testing_support {

inline void listFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(1.0f / 60);
}

inline engine::Vec2 rectCentre(const engine::Rect& r) {
    return {r.getMidX(), r.getMidY()};
}

// Runs frames until the list's entries take taps; false when that has not happened within
// `seconds` of game time.
inline bool waitForListTaps(const FQListView* list, float seconds = 6) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        const auto& items = list->getItems();
        if (!items.empty() && items.front()->getIsClick()) return true;
        listFrames(1);
    }
    return false;
}

// A finger down on the entry's tile and up `moved` points away (0 for a plain tap).
inline void touchListItem(const FQListItem* item, engine::Vec2 moved = {}) {
    ASSERT_NE(item, nullptr);
    auto& events = engine::Director::instance().getEventDispatcher();
    const engine::Vec2 at = rectCentre(item->getBackground()->getWorldRect());
    events.dispatchTouchBegan(0, at);
    listFrames(1);
    if (moved != engine::Vec2{}) {
        events.dispatchTouchMoved(0, at + moved);
        listFrames(1);
    }
    events.dispatchTouchEnded(0, at + moved);
    listFrames(1);
}

// A finger that glides from `from` to `to` in 20 moves and rests before it lifts (no flick).
inline void fingerDragSlowly(engine::Vec2 from, engine::Vec2 to) {
    auto& events = engine::Director::instance().getEventDispatcher();
    events.dispatchTouchBegan(0, from);
    listFrames(1);
    for (int i = 1; i <= 20; ++i) {
        events.dispatchTouchMoved(0, from + (to - from) * (i / 20.0f));
        listFrames(1);
    }
    listFrames(10);
    events.dispatchTouchEnded(0, to);
    listFrames(1);
}

// Drags the list (a slow finger, then a second for it to settle) until the entry with that
// decoration id lies wholly inside the list's window, then taps it.
inline void pickListItem(FQListView* list, int fid) {
    FQListItem* item = list->getItemById(fid);
    ASSERT_NE(item, nullptr) << "no entry with id " << fid;
    engine::ui::ListView* view = list->getListView();
    const bool horizontal = list->getItemType() == EItemType_Horizontal;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const engine::Rect window = view->getWorldRect();
        const engine::Rect entry = item->getBackground()->getWorldRect();
        const engine::Vec2 gap = rectCentre(window) - rectCentre(entry);
        const float along = horizontal ? gap.x : gap.y;
        const float room = horizontal ? (window.size.width - entry.size.width) / 2
                                      : (window.size.height - entry.size.height) / 2;
        if (std::abs(along) <= room + 0.5f) break;
        const float limit = 0.8f * (horizontal ? window.size.width : window.size.height) / 2;
        const float step = std::clamp(along, -limit, limit);
        const engine::Vec2 from =
            rectCentre(window) - (horizontal ? engine::Vec2{step, 0} : engine::Vec2{0, step}) * 0.5f;
        const engine::Vec2 move = horizontal ? engine::Vec2{step, 0} : engine::Vec2{0, step};
        fingerDragSlowly(from, from + move);
        listFrames(60);
    }
    touchListItem(item);
}

}  // namespace testing_support
