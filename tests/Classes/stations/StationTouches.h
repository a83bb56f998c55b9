// Touches for the coffee and sandwich station tests, on top of the stations' fixture: a finger
// put down at a point, moved on in steps and lifted (so a test can look between the moves), the
// items of an ingredient list tapped, and whether the menu bar offers Next.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "frame/GTools.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "hall/NavMenuForm.h"
#include "stations/FQListView.h"
#include "support/ListTouches.h"
#include "support/StationFixture.h"

namespace testing_support {

class StationPlayTest : public StationTest {
protected:
    // The station in the café after its loading screen, with the guide overlay and the menu bar.
    template <class T>
    T* open(WINDOW_ID id) {
        T* form = openStation<T>(id);
        EXPECT_NE(form, nullptr);
        guide = dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_ID_GUIDE));
        menu = dynamic_cast<NavMenuForm*>(UIManager::instance()->findForm(WINDOW_ID_NAV_MENU));
        EXPECT_NE(guide, nullptr);
        EXPECT_NE(menu, nullptr);
        return form;
    }
    static engine::EventDispatcher& events() {
        return engine::Director::instance().getEventDispatcher();
    }
    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Rect rect = GTools::toWorldRect(node);
        return {rect.getMidX(), rect.getMidY()};
    }
    // The finger down on `from`, `steps` moves on the way to `to` (a frame each), still down.
    static void press(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        finger = from;
        events().dispatchTouchBegan(0, from);
        frame();
        moveTo(from, to, steps);
    }
    static void moveTo(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        for (int i = 1; i <= steps; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / steps);
            events().dispatchTouchMoved(0, finger);
            frame();
        }
    }
    // Glides the held finger on to `to`.
    static void moveOn(engine::Vec2 to, int steps = 6) { moveTo(finger, to, steps); }
    static void lift(engine::Vec2 at) {
        events().dispatchTouchEnded(0, at);
        frame();
    }
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        press(from, to, steps);
        lift(to);
    }
    // Taps the list's entry of that decoration id once the list takes taps.
    static void pickItem(FQListView* list, int id) {
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(waitForListTaps(list));
        pickListItem(list, id);
    }
    static bool played(const std::vector<int>& sounds, int id) { return contains(sounds, id); }
    [[nodiscard]] bool nextShown() const {
        engine::ui::Widget* next = find("Btn_Next");
        return next && next->isVisible();
    }

    inline static engine::Vec2 finger;  // where the finger was put or moved last
    UIGuideForm* guide = nullptr;
    NavMenuForm* menu = nullptr;
};

}  // namespace testing_support
