// Test fixture for the cooking stations: the café (hall, guide overlay, menu bar) with every
// station of the recipe table that is built, a station opened through the café's own loading,
// and the finger moves a station asks for (drag a tool to a point, tap a widget).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "frame/GTools.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "stations/StationForm.h"
#include "stations/StationRecipes.h"
#include "support/CafeDayMoves.h"
#include "support/CafeFixture.h"

namespace testing_support {

class StationTest : public CafeTest {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        for (const snack::Recipe& recipe : snack::recipes()) {
            for (const snack::StationStep& step : recipe.steps) {
                if (step.make) snack::ContentForms::registerMaker(step.window, step.make);
            }
        }
    }
    void TearDown() override {
        for (const snack::Recipe& recipe : snack::recipes()) {
            for (const snack::StationStep& step : recipe.steps) {
                snack::ContentForms::unregisterMaker(step.window);
            }
        }
        CafeTest::TearDown();
    }
    // The café on day 1 with the station in front, after its loading screen; `prepare` sets
    // the job up once the hall has started its own.
    template <class T>
    T* openStation(WINDOW_ID id, const std::function<void()>& prepare = {}) {
        if (!openCafe(1)) return nullptr;
        if (prepare) prepare();
        cafe->showWinForm(id);
        seconds(1.4f);
        return dynamic_cast<T*>(cafe->getContentForm());
    }
    // A finger on `tool`, moved to `to` in `steps` moves a frame apart; lifted there when `lift`.
    static void drag(const engine::Node* tool, engine::Vec2 to, int steps = 10, bool lift = true) {
        const engine::Vec2 from = worldCentre(tool);
        dayEvents().dispatchTouchBegan(0, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            dayEvents().dispatchTouchMoved(0, from + (to - from) * (float(i) / float(steps)));
            frame();
        }
        if (lift) {
            dayEvents().dispatchTouchEnded(0, to);
            frame();
        }
    }
    // Closes the well-done pop-up by its button and lets the café take the snack back to the
    // hall; the number of times the served snack was sent to the desk (once is right).
    int closeWellDoneCountingServed() {
        int served = 0;
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_Role_ShowSnake,
            [&served](const std::any& o) { served += !o.has_value(); });
        tap(Form::getChildWidgetByName(UIManager::instance()->findForm(WINDOW_ID_WELLDONE),
                                       "Btn_Close"));
        seconds(1.5f);
        engine::NotificationCenter::instance().removeAllObservers(this);
        return served;
    }
    static std::vector<int> soundsPlayed() { return SoundManage::instance()->takePlayedSounds(); }
    static bool contains(const std::vector<int>& sounds, int id) {
        return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
    }
};

}  // namespace testing_support
