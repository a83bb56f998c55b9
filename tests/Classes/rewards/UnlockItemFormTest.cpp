// [rewards][UnlockItemForm] the unlock screen by touches: what it shows, buying with enough,
// just enough and too few coins, the reward pop-up and the refresh after it, the message box,
// the close button, and a second press that charges nothing.
#include "rewards/UnlockItemForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Entity/ItemList.h"
#include "data/Permission.h"
#include "data/SaveManage.h"
#include "engine/core/Language.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "frame/AlertDialog.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "rewards/BuySuccessForm.h"
#include "stations/FQListItem.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;

constexpr int kToppingList = 11;  // entry 4: sweetcorn, 120 coins; entry 3: olives, 60, by video

class UnlockItemFormTest : public testing_support::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // The callback captures this fixture, so the observer must be gone before the fixture is
        // destroyed.
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_Refresh, [this](const std::any&) { ++refreshes; });
    }
    void TearDown() override {
        // The notification center outlives the test. A callback left in it would count into a
        // destroyed fixture at the next refresh.
        engine::NotificationCenter::instance().removeAllObservers(this);
        GameScreenTest::TearDown();
    }
    // Type, id and kind are set before show(). The id counts from 1, so 4 is the record at index
    // 3. A failed creation is reported and returned as null, because gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    UnlockItemForm* open(int type, int id, int kind = EItemType_Vertical) {
        UnlockItemForm* form = UnlockItemForm::createInst();
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        form->setItemType(kind);
        form->setFType(type);
        form->setFId(id);
        form->show();
        seconds(1.0f);  // opened, the buttons popped in
        return form;
    }
    static std::string text(const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(find(name));
        return label ? label->getString() : "<none>";
    }
    // The fallback of -1 tells a value that was never saved from a saved 0.
    static int save(SAVE_ID id) { return SaveManage::instance()->getIntSave(id, -1); }
    static void setSave(SAVE_ID id, int value) { SaveManage::instance()->setIntSave(id, value); }
    static Form* shown(WINDOW_ID id) { return UIManager::instance()->findForm(id); }
    // Asking also empties the log, so a second call sees only what has played since the first.
    static bool played(int sound) {
        const std::vector<int> sounds = SoundManage::instance()->takePlayedSounds();
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }

    int refreshes = 0;
};

TEST_F(UnlockItemFormTest, ShowsTheDecorationsIconNameAndPrice) {
    struct Case {
        int type, id;
        const char *icon, *name, *price;
    };
    const Case cases[] = {
        {kToppingList, 4, "imgs/deco/pizza/topping1/corn_icon.png", "Sweetcorn", "120"},
        {1, 6, "imgs/deco/coffee/cup/golden_icon.png", "", "200"},
        {3, 5, "imgs/deco/cookie/teddy_icon.png", "Teddy Bear Cookie", "120"},  // two lines
    };
    for (const Case& c : cases) {
        SoundManage::instance()->takePlayedSounds();
        UnlockItemForm* form = open(c.type, c.id);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(played(UnlockItemForm::kSoundOpen));
        EXPECT_EQ(form->getWindowID(), WINDOW_ID_UNLOCK_ITEM);
        EXPECT_EQ(form->getLocalZOrder(), UnlockItemForm::kPopZ);
        auto* icon = dynamic_cast<engine::ui::ImageView*>(find("Img_Icon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getTextureFile(), c.icon);
        const Decoration* record =
            ItemList::getInstance()->getDecorationByTypeAndIndex(c.type, c.id - 1);
        EXPECT_EQ(text("Txt_ItemName"), *c.name ? std::string(c.name) : record->getName());
        EXPECT_EQ(text("Label_Price"), c.price);
        EXPECT_EQ(text("Txt_Title"), "Unlock");
        EXPECT_FLOAT_EQ(find("Img_Buy")->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(find("Btn_Close")->getScaleX(), 1.0f);
        shot("unlock_item_" + std::to_string(c.type) + "_" + std::to_string(c.id));
        form->removeFromParent();
    }
}

TEST_F(UnlockItemFormTest, SpeaksChineseOnAChineseDevice) {
    engine::setDeviceLanguage(engine::Language::Chinese);
    open(kToppingList, 4);
    EXPECT_EQ(text("Txt_Title"), "解锁");
    EXPECT_EQ(text("Txt_ItemName"), "玉米粒");
    shot("unlock_item_zh");
    engine::setDeviceLanguage(std::nullopt);
}

TEST_F(UnlockItemFormTest, BuyingPaysThePriceAndSavesThePermission) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int coins, spentBefore;
        bool buys;
        int coinsAfter, spentAfter;
    };
    const Case cases[] = {
        {500, 0, true, 380, 120},
        {120, 60, true, 0, 180},  // just enough leaves nothing
        {119, 0, false, 119, 0},
        {0, 40, false, 0, 40},
        // a damaged save: the total spent stops at the limit rather than wrapping to nothing
        {kMax, kMax - 50, true, kMax - 120, kMax},
        {1000, kMax, true, 880, kMax},
    };
    for (const Case& c : cases) {
        Permission::getInstance()->lockItemPermission("topping1_corn");
        setSave(SAVE_ID_INT_COIN, c.coins);
        setSave(SAVE_ID_INT_COIN_ADD_UP, c.spentBefore);
        UnlockItemForm* form = open(kToppingList, 4);
        tap(find("Img_Buy"));
        EXPECT_EQ(save(SAVE_ID_INT_COIN), c.coinsAfter) << c.coins;
        EXPECT_EQ(save(SAVE_ID_INT_COIN_ADD_UP), c.spentAfter) << c.coins;
        EXPECT_EQ(Permission::getInstance()->getItemPermission("topping1_corn"), c.buys);
        auto* reward = dynamic_cast<BuySuccessForm*>(shown(WINDOW_ID_BUY_SUCCESS));
        EXPECT_EQ(reward != nullptr, c.buys);
        auto* box = dynamic_cast<AlertDialog*>(shown(WINDOW_ID_ALERT));
        EXPECT_EQ(box != nullptr, !c.buys);
        if (reward) {
            EXPECT_EQ(reward->getNumber(), 0);
            auto* icon = dynamic_cast<engine::ui::ImageView*>(
                Form::getChildWidgetByName(reward, "Img_Icon"));
            EXPECT_EQ(icon->getTextureFile(), "imgs/deco/pizza/topping1/corn_icon.png");
            EXPECT_FLOAT_EQ(icon->getScaleX(), 1.5f);
            reward->removeFromParent();
        }
        if (box) {
            EXPECT_EQ(box->getMsgID(), UnlockItemForm::kNoCoinsMessage);
            box->removeFromParent();
        }
        form->removeFromParent();
        frame();
    }
}

TEST_F(UnlockItemFormTest, ClosingTheRewardRefreshesAndClosesTheScreen) {
    setSave(SAVE_ID_INT_COIN, 60);
    open(kToppingList, 3, EItemType_Horizontal);  // a video-locked one, bought with coins
    tap(find("Img_Buy"));
    seconds(0.6f);
    tap(find("Img_Buy"));  // the pop-up over the screen takes it: nothing more is paid
    EXPECT_EQ(save(SAVE_ID_INT_COIN), 0);
    EXPECT_EQ(refreshes, 0);
    SoundManage::instance()->takePlayedSounds();
    Widget* rewardPanel = Form::getChildWidgetByName(shown(WINDOW_ID_BUY_SUCCESS), "Panel_Game");
    tap(rewardPanel);
    seconds(1.0f);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(played(UnlockItemForm::kSoundClose));
    EXPECT_EQ(shown(WINDOW_ID_BUY_SUCCESS), nullptr);
    EXPECT_EQ(shown(WINDOW_ID_UNLOCK_ITEM), nullptr);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("topping1_olives"));
    EXPECT_EQ(save(SAVE_ID_INT_COIN_ADD_UP), 60);
}

TEST_F(UnlockItemFormTest, TooFewCoinsShowTheMessageWhoseOkClosesTheScreen) {
    setSave(SAVE_ID_INT_COIN, 10);
    open(kToppingList, 4);
    tap(find("Img_Buy"));
    seconds(0.6f);
    ASSERT_NE(shown(WINDOW_ID_ALERT), nullptr);
    EXPECT_TRUE(visible("Btn_OK"));
    tap(find("Btn_OK"));
    seconds(1.5f);
    EXPECT_EQ(shown(WINDOW_ID_ALERT), nullptr);
    EXPECT_EQ(shown(WINDOW_ID_UNLOCK_ITEM), nullptr);
    EXPECT_EQ(save(SAVE_ID_INT_COIN), 10);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(UnlockItemFormTest, TheCloseButtonClosesAfterAFifthOfASecond) {
    setSave(SAVE_ID_INT_COIN, 500);
    open(kToppingList, 4);
    SoundManage::instance()->takePlayedSounds();
    tap(find("Btn_Close"));
    EXPECT_TRUE(played(RES_SOUND_BUTTON));
    frames(8);
    EXPECT_FALSE(played(UnlockItemForm::kSoundClose));
    seconds(1.0f);
    EXPECT_TRUE(played(UnlockItemForm::kSoundClose));
    EXPECT_EQ(shown(WINDOW_ID_UNLOCK_ITEM), nullptr);
    EXPECT_EQ(save(SAVE_ID_INT_COIN), 500);
    EXPECT_FALSE(Permission::getInstance()->getItemPermission("topping1_corn"));
}

}  // namespace
