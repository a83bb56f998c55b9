// [rewards][UnlockItemForm][stations] unlocking toppings in the café, by touches: at the pizza
// sauce station a coin-locked topping is bought on the unlock screen and a video-locked one
// watched through the menu bar's rewarded video; each loses its mark and then goes on the
// pizza. Pictures of the list's lock marks and of the unlock screen over the station.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Permission.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "rewards/UnlockItemForm.h"
#include "stations/FQListView.h"
#include "stations/MakePizzaSauceForm.h"
#include "support/ListTouches.h"
#include "support/StationFixture.h"

namespace {

using testing_support::pickListItem;
using testing_support::waitForListTaps;

class UnlockInStationTest : public testing_support::StationTest {
protected:
    void TearDown() override {
        Permission::getInstance()->resetVideoLocks();
        StationTest::TearDown();
    }
    // The sauce station with its first topping layer in: the painting is not what is tested.
    FQListView* openList(int coins) {
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, coins);
        form = openStation<MakePizzaSauceForm>(WINDOW_ID_PIZZA_SAUCE,
                                               [] { Player::getInstance()->snackType = 5; });
        if (!form || !form->getList()) return nullptr;
        form->getList()->showAni();
        return waitForListTaps(form->getList()) ? form->getList() : nullptr;
    }
    bool mark(int id, const char* name) const {
        engine::ui::Widget* widget =
            Form::getChildWidgetByName(form->getList()->getItemById(id), name);
        return widget && widget->isVisible();
    }
    static Form* shown(WINDOW_ID id) { return UIManager::instance()->findForm(id); }
    // A tap on the reward pop-up, then time for it and the screen under it to close.
    void closeReward() {
        ASSERT_NE(shown(WINDOW_ID_BUY_SUCCESS), nullptr);
        tap(Form::getChildWidgetByName(shown(WINDOW_ID_BUY_SUCCESS), "Panel_Game"));
        seconds(1.0f);
    }

    MakePizzaSauceForm* form = nullptr;
};

TEST_F(UnlockInStationTest, ACoinLockedToppingIsBoughtThenPicked) {
    FQListView* list = openList(150);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(mark(4, "Img_CoinLock"));
    pickListItem(list, 4);
    seconds(1.0f);
    EXPECT_EQ(Player::getInstance()->pizza.topping1, 0);
    auto* unlock = dynamic_cast<UnlockItemForm*>(shown(WINDOW_ID_UNLOCK_ITEM));
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->getParent(), cafe);  // on the café's pop-up layer
    tap(find("Img_Buy"));
    closeReward();
    EXPECT_EQ(shown(WINDOW_ID_UNLOCK_ITEM), nullptr);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, -1), 30);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN_ADD_UP, -1), 120);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("topping1_corn"));
    EXPECT_FALSE(mark(4, "Img_CoinLock"));
    EXPECT_EQ(
        find("Label_Coin") ? dynamic_cast<engine::ui::Text*>(find("Label_Coin"))->getString() : "",
        "30");  // the menu bar's coin board heard the refresh too
    pickListItem(list, 4);
    EXPECT_EQ(Player::getInstance()->pizza.topping1, 4);
}

TEST_F(UnlockInStationTest, AVideoLockedToppingIsWatchedThenPicked) {
    host->answer("isHaveInspiration", true);
    FQListView* list = openList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(mark(3, "Img_VideoLock"));
    EXPECT_FALSE(mark(3, "Img_CoinLock"));
    (void)host->takeNewCalls();
    pickListItem(list, 3);
    const std::vector<snack::HostCall> calls = host->takeNewCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        snack::HostCall{"showInspiration", "unlock_item_video"}),
              calls.end());
    EXPECT_EQ(shown(WINDOW_ID_UNLOCK_ITEM), nullptr);
    EXPECT_EQ(Player::getInstance()->pizza.topping1, 0);
    // The host reports the video watched.
    engine::NotificationCenter::instance().post(ENotify_IncentiveAd_Reward,
                                                std::string("unlock_item_video"));
    seconds(0.3f);
    closeReward();
    EXPECT_FALSE(mark(3, "Img_VideoLock") || mark(3, "Img_CoinLock"));
    EXPECT_TRUE(Permission::getInstance()->isVideoUnlock("topping1_olives"));
    pickListItem(list, 3);
    EXPECT_EQ(Player::getInstance()->pizza.topping1, 3);
}

// The back key closes the unlock screen only: the station stays and asks nothing.
TEST_F(UnlockInStationTest, TheBackKeyClosesTheUnlockScreenOnly) {
    FQListView* list = openList(0);
    ASSERT_NE(list, nullptr);
    pickListItem(list, 4);
    seconds(1.0f);
    ASSERT_NE(shown(WINDOW_ID_UNLOCK_ITEM), nullptr);
    SoundManage::instance()->takePlayedSounds();
    testing_support::dayEvents().dispatchKey(engine::KeyCode::BACK, true);
    testing_support::dayEvents().dispatchKey(engine::KeyCode::BACK, false);
    seconds(1.0f);
    EXPECT_EQ(shown(WINDOW_ID_UNLOCK_ITEM), nullptr);
    EXPECT_EQ(shown(WINDOW_ID_ALERT), nullptr);
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_PIZZA_SAUCE);
    const std::vector<int> sounds = SoundManage::instance()->takePlayedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), UnlockItemForm::kSoundClose), sounds.end());
    pickListItem(list, 1);  // the list is still there for the next tap
    EXPECT_EQ(Player::getInstance()->pizza.topping1, 1);
}

TEST_F(UnlockInStationTest, PicturesOfTheLocksAndTheUnlockScreen) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        openFrame(w, h);
        host->answer("isHaveInspiration",
                     w > 1500);  // the video mark on one, the coin on the other
        FQListView* list = openList(50);
        ASSERT_NE(list, nullptr);
        pickListItem(list, 2);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        shot("station_list_locks_" + size);
        pickListItem(list, 4);
        seconds(1.0f);
        ASSERT_NE(shown(WINDOW_ID_UNLOCK_ITEM), nullptr);
        shot("station_unlock_" + size);
        tap(find("Img_Buy"));  // 50 coins of 120
        seconds(0.6f);
        ASSERT_NE(shown(WINDOW_ID_ALERT), nullptr);
        shot("station_unlock_no_coins_" + size);
    }
}

}  // namespace
