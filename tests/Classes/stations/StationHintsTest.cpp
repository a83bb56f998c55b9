// [stations][hints] every station but the coffee ones (tests/Classes/stations/CoffeeHintsTest.cpp)
// played from its start to its end by a finger that does only what the guide's hand shows, at the
// phone and tablet sizes: the station is left through the menu bar's Next, or its last step
// brings up the well-done pop-up, with a hint always coming while the step is not done. A fresh
// save keeps most decorations locked, so the list hints must land on entries that can be picked.
// Shots of the rolls and slides that lead a tool to its target go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/Player.h"
#include "frame/UIManager.h"
#include "stations/FQListItem.h"
#include "stations/FQListView.h"
#include "stations/StationRecipes.h"
#include "support/GuideTouches.h"
#include "tests/Classes/stations/StationTouches.h"

namespace {

using Kind = GuideGesture::Kind;

struct Station {
    WINDOW_ID window;
    int snackType;
    const char* name;
    int mostHints;  // a newcomer copying the hand needs no more than these
};

// The rolls and slides whose shots are looked at: the whisk into the bowl, the slice into the
// toaster, the brush to the pot.
bool shotOfFirstHint(WINDOW_ID window) {
    return window == WINDOW_ID_CUPCAKE_STIR || window == WINDOW_ID_SANDWICH_BAKE ||
           window == WINDOW_ID_PIZZA_SAUCE;
}

std::vector<Station> stationsLedByHints() {
    std::vector<Station> stations;
    for (const snack::Recipe& recipe : snack::recipes()) {
        if (recipe.snackType == 1) continue;  // the coffee stations have their own hint tests
        for (const snack::StationStep& step : recipe.steps)
            stations.push_back({step.window, recipe.snackType, step.form, 30});
    }
    return stations;
}

class StationHintsTest : public testing_support::StationPlayTest,
                         public ::testing::WithParamInterface<Station> {
protected:
    [[nodiscard]] bool stationLeft(WINDOW_ID window) const {
        return cafe->getCurrentForm() != window ||
               UIManager::instance()->findForm(WINDOW_ID_WELLDONE) != nullptr;
    }
    // Runs frames until a hint shows or the station is done; false when neither came within
    // `seconds` (the oven's bake and its random wait take up to 14 s).
    [[nodiscard]] bool waitForHintOrEnd(WINDOW_ID window, float seconds = 20) const {
        for (int i = 0; i <= static_cast<int>(seconds * 60); ++i) {
            if (stationLeft(window) || testing_support::shownHint().kind != Kind::None) return true;
            frame();
        }
        return false;
    }
    // A tap hint on a list lands on an entry the player can pick, not on one behind a lock.
    static void expectTapNotOnALockedEntry(const StationForm* form, const GuideGesture& hint) {
        const FQListView* list = form->getList();
        if (!list || hint.kind != Kind::Click) return;
        const engine::Vec2 at = hint.points.front();
        // Entries scrolled out of the list's window are clipped and take no taps.
        if (!list->getListView()->getWorldRect().containsPoint(at)) return;
        for (const auto& item : list->getItems()) {
            if (!item->getBackground()->getWorldRect().containsPoint(at)) continue;
            for (const char* mark : {"Img_CoinLock", "Img_VideoLock"}) {
                const engine::ui::Widget* lock = Form::getChildWidgetByName(item.get(), mark);
                EXPECT_FALSE(lock && lock->isVisible())
                    << "the hand taps a locked entry, id " << item->getFId();
            }
        }
    }
};

TEST_P(StationHintsTest, IsPlayedToItsEndByTheHandAlone) {
    const Station& station = GetParam();
    for (auto [w, h] : {std::pair{960, 640}, std::pair{1920, 1080}, std::pair{2400, 1080},
                        std::pair{2048, 1536}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        openFrame(w, h);
        StationForm* form = openStation<StationForm>(
            station.window, [&station] { Player::getInstance()->snackType = station.snackType; });
        ASSERT_NE(form, nullptr) << station.name << " at " << size;
        int hints = 0;
        while (!stationLeft(station.window) && hints <= station.mostHints) {
            ASSERT_TRUE(waitForHintOrEnd(station.window))
                << station.name << " at " << size << ": no hint after " << hints
                << " followed, guide state " << form->getGuideState();
            if (stationLeft(station.window)) break;
            const GuideGesture hint = testing_support::shownHint();
            if (hints == 0 && shotOfFirstHint(station.window)) {
                seconds(0.6f);  // the hand on its way from the tool
                shot(std::string("hint_") + station.name + "_" + size);
            }
            expectTapNotOnALockedEntry(form, hint);
            testing_support::followHint();
            ++hints;
            // Following the hand onto Next leaves the station: it may be gone by now.
            if (!stationLeft(station.window)) seconds(0.2f);
        }
        EXPECT_TRUE(stationLeft(station.window))
            << station.name << " at " << size << " not done after " << hints << " hints";
        engine::Director::instance().reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Stations, StationHintsTest, ::testing::ValuesIn(stationsLedByHints()),
                         [](const ::testing::TestParamInfo<Station>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
