// [rewards][LoginRewardForm] the seven-day calendar: today's glowing card, claims of coins and
// decorations through the reward pop-up, the full day between claims, the finished calendar,
// the close with its ad, and pictures of the calendar.
#include "rewards/LoginRewardForm.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Entity/ItemList.h"
#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Permission.h"
#include "data/SaveManage.h"
#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Language.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Text.h"
#include "rewards/BuySuccessForm.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;

constexpr int kLoginClock = 1'700'000'000;
constexpr int kDay = 24 * 60 * 60;

class LoginRewardFormTest : public testing_support::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        engine::Clock::instance().setVirtual(kLoginClock);
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        engine::Clock::instance().setReal();
    }
    LoginRewardForm* open() {
        LoginRewardForm* form = LoginRewardForm::createInst();
        EXPECT_NE(form, nullptr);
        if (form) form->show();
        frames(60);  // the buttons have popped in
        return form;
    }
    static Widget* find(engine::Node* root, const char* name) {
        return Widget::seekWidgetByName(root, name);
    }
    static Widget* day(int d) {
        return find(engine::Director::instance().getRunningScene(),
                    ("Panel_Item" + std::to_string(d)).c_str());
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(find(root, name));
        return label ? label->getString() : "<none>";
    }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    static BuySuccessForm* popup() {
        for (const auto& child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (auto* form = dynamic_cast<BuySuccessForm*>(child.get())) return form;
        }
        return nullptr;
    }
    static bool calendarOpen() {
        for (const auto& child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (dynamic_cast<LoginRewardForm*>(child.get())) return true;
        }
        return false;
    }
};

TEST_F(LoginRewardFormTest, OnTheFirstRunDayOneIsTodayGlowingAndClaimable) {
    LoginRewardForm* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getWindowID(), 38);
    EXPECT_EQ(form->getLocalZOrder(), LoginRewardForm::kPopZ);
    // Days count from 1; 0 is kept for "nothing to claim now", as the tests further down rely on.
    EXPECT_EQ(form->getTodayDay(), 1);
    EXPECT_EQ(text(form, "Txt_Title"), "Rewards");
    EXPECT_EQ(text(day(1), "Txt_Date"), "Today");
    EXPECT_EQ(text(day(1), "Txt_Count"), "x20");
    EXPECT_EQ(text(day(2), "Txt_Date"), "Day 2");
    // The glow is a child node that only today's card has, so its presence marks the claimable
    // day.
    EXPECT_NE(day(1)->getChildByName("Node_Effect"), nullptr);
    EXPECT_EQ(day(2)->getChildByName("Node_Effect"), nullptr);
    for (int d = 1; d <= 7; ++d) {
        EXPECT_FALSE(find(day(d), "Img_Flag")->isVisible()) << d;
        // Each card carries its day as its tag, yet takes no touches itself; the claim goes
        // through Btn_Get alone.
        EXPECT_EQ(day(d)->getTag(), d);
        EXPECT_FALSE(day(d)->isTouchEnabled());
    }
    EXPECT_FALSE(find(day(3), "Txt_Count")->isVisible());  // a decoration has no amount
    EXPECT_TRUE(find(form, "Btn_Get")->isEnabled());
}

// The days are named in the language the device has when the calendar opens, not the one it had
// when the table was first read: a Chinese calendar after an English one is all Chinese.
TEST_F(LoginRewardFormTest, TheDaysAreNamedInTheDeviceLanguageEveryTimeTheCalendarOpens) {
    const LoginRewardItem* second = ItemList::getInstance()->getLoginRewardByDay(2);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->textCn, second->textEn);
    struct Case {
        engine::Language language;
        std::string dayTwo;
    };
    const Case cases[] = {{engine::Language::English, "Day 2"},
                          {engine::Language::Chinese, second->textCn},
                          {engine::Language::English, "Day 2"}};
    for (const Case& c : cases) {
        engine::setDeviceLanguage(c.language);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(text(day(2), "Txt_Date"), c.dayTwo);
        engine::Director::instance().getRunningScene()->removeAllChildren();
    }
    engine::setDeviceLanguage(std::nullopt);
}

// The claim button pops in after 0.6 s and only then starts breathing.
TEST_F(LoginRewardFormTest, TheClaimButtonPopsInThenBreathes) {
    // Does not use open(), whose 60 frames would run past the start of the pop that is measured
    // here.
    LoginRewardForm* form = LoginRewardForm::createInst();
    ASSERT_NE(form, nullptr);
    form->show();
    Widget* get = find(form, "Btn_Get");
    ASSERT_NE(get, nullptr);
    // At 60 frames a second the checks fall at 0.5 s, before the pop; 0.7 s, in its overshoot
    // above 1.1; then 1.5 s and 2 s, where the scale grows slowly between 1.0 and 1.1.
    frames(30);
    EXPECT_FLOAT_EQ(get->getScale(), 0.0f);  // still waiting to pop in
    frames(12);
    EXPECT_GT(get->getScale(), 1.1f);  // the pop's overshoot
    frames(48);
    const float start = get->getScale();
    frames(30);
    EXPECT_GE(start, 1.0f);
    EXPECT_GT(get->getScale(), start);  // breathing out
    EXPECT_LE(get->getScale(), 1.1f);
}

TEST_F(LoginRewardFormTest, ClaimingCoinsAddsTheAmountOnceAndShowsTheRewardPopup) {
    LoginRewardForm* form = open();
    bool claimedCalled = false;
    form->setSubWindowCallback([&](bool claimed) { claimedCalled = claimed; });
    tap(find(form, "Btn_Get"));
    frames(15);
    EXPECT_EQ(coins(), 20);
    EXPECT_TRUE(claimedCalled);
    EXPECT_EQ(ItemList::getInstance()->getLoginDay(), 1);
    EXPECT_EQ(ItemList::getInstance()->getLastLoginTime(), kLoginClock);
    BuySuccessForm* reward = popup();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getNumber(), 20);
    frames(40);
    EXPECT_FALSE(calendarOpen());
    EXPECT_EQ(coins(), 20);
    EXPECT_FALSE(ItemList::getInstance()->isLoginRewardAvailable());
}

TEST_F(LoginRewardFormTest, ADecorationDayUnlocksItsDecoration) {
    ItemList* items = ItemList::getInstance();
    items->saveLastLoginTime(2, kLoginClock - 2 * kDay);
    const LoginRewardItem* third = items->getLoginRewardByDay(3);
    ASSERT_NE(third, nullptr);
    const Decoration* decoration =
        items->getDecorationByTypeAndIndex(third->bonusType, third->bonusId - 1);
    ASSERT_NE(decoration, nullptr);
    Permission::getInstance()->lockItemPermission(decoration->key);
    LoginRewardForm* form = open();
    EXPECT_EQ(form->getTodayDay(), 3);
    tap(find(form, "Btn_Get"));
    frames(15);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission(decoration->key));
    EXPECT_EQ(coins(), 0);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getNumber(), 0);
}

TEST_F(LoginRewardFormTest, TheNextDayOpensAFullDayAfterTheClaimNotAtMidnight) {
    ItemList* items = ItemList::getInstance();
    items->saveLastLoginTime(3, kLoginClock);
    engine::Clock::instance().setVirtual(kLoginClock + kDay - 1);
    EXPECT_FALSE(items->isLoginRewardAvailable());
    engine::Clock::instance().setVirtual(kLoginClock + kDay);
    EXPECT_TRUE(items->isLoginRewardAvailable());
    LoginRewardForm* form = open();
    EXPECT_EQ(form->getTodayDay(), 4);
    for (int d = 1; d <= 3; ++d) EXPECT_TRUE(find(day(d), "Img_Flag")->isVisible()) << d;
}

TEST_F(LoginRewardFormTest, BeforeADayHasPassedNothingCanBeClaimed) {
    ItemList::getInstance()->saveLastLoginTime(1, kLoginClock - 60);
    LoginRewardForm* form = open();
    EXPECT_EQ(form->getTodayDay(), 0);
    EXPECT_FALSE(find(form, "Btn_Get")->isEnabled());
    EXPECT_EQ(day(2)->getChildByName("Node_Effect"), nullptr);
    EXPECT_TRUE(find(day(2), "Txt_Count")->isVisible());
}

TEST_F(LoginRewardFormTest, AfterTheSeventhClaimTheCalendarStaysComplete) {
    ItemList::getInstance()->saveLastLoginTime(7, kLoginClock - 30 * kDay);
    LoginRewardForm* form = open();
    EXPECT_EQ(form->getTodayDay(), 0);
    Widget* get = find(form, "Btn_Get");
    EXPECT_FALSE(get->isEnabled());
    EXPECT_NE(get->getColor(), engine::Color3B::WHITE);
    for (int d = 1; d <= 6; ++d) EXPECT_TRUE(find(day(d), "Img_Flag")->isVisible()) << d;
    EXPECT_FALSE(find(day(7), "Img_Flag")->isVisible());
    EXPECT_TRUE(find(day(7), "Txt_Count")->isVisible());
    EXPECT_EQ(day(7)->getChildByName("Node_Effect"), nullptr);
    tap(get);
    frames(20);
    EXPECT_EQ(coins(), 0);
}

// A damaged saved day reads as the nearest the calendar has: below 0 as nothing claimed yet (day 1
// is claimed next, once), beyond 7 as complete.
TEST_F(LoginRewardFormTest, ADamagedSavedDayReadsAsTheNearestDayOfTheCalendar) {
    const struct {
        int saved;
        int today;
        int flagged;
    } cases[] = {{-3, 1, 0},
                 {std::numeric_limits<int>::min(), 1, 0},
                 {9, 0, 6},
                 {std::numeric_limits<int>::max(), 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        engine::UserDefault::instance().resetForTests();
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 0);
        ItemList::getInstance()->saveLastLoginTime(c.saved, kLoginClock - 30 * kDay);
        LoginRewardForm* form = open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getTodayDay(), c.today);
        for (int d = 1; d <= 7; ++d)
            EXPECT_EQ(find(day(d), "Img_Flag")->isVisible(), d <= c.flagged) << d;
        tap(find(form, "Btn_Get"));
        frames(60);
        EXPECT_EQ(coins(), c.today == 1 ? 20 : 0);
        EXPECT_EQ(ItemList::getInstance()->getLoginDay(), c.today == 1 ? 1 : c.saved);
        if (BuySuccessForm* reward = popup()) reward->removeFromParent();
        frame();
    }
}

TEST_F(LoginRewardFormTest, TheCrossClosesTheCalendarAndAsksForAnAd) {
    bool destroyed = false;
    LoginRewardForm* form = open();
    // The callback writes to a local by reference, so the calendar has to be gone before the test
    // ends; the 40 frames below see to that.
    form->setCallback([&] { destroyed = true; });
    const size_t before = host->calls().size();
    tap(find(form, "Btn_Close"));
    frames(40);
    EXPECT_FALSE(calendarOpen());
    EXPECT_TRUE(destroyed);
    EXPECT_GT(host->calls().size(), before);
    // Closing with the cross is not a claim, even though day 1 was there to be taken.
    EXPECT_EQ(coins(), 0);
}

TEST_F(LoginRewardFormTest, Pictures) {
    open();
    shot("login_reward_day1");
    engine::Director::instance().getRunningScene()->removeAllChildren();
    ItemList::getInstance()->saveLastLoginTime(4, kLoginClock - kDay);
    open();
    shot("login_reward_day5");
    engine::Director::instance().getRunningScene()->removeAllChildren();
    ItemList::getInstance()->saveLastLoginTime(4, kLoginClock - kDay);
    open();
    tap(find(engine::Director::instance().getRunningScene(), "Btn_Get"));
    frames(90);
    shot("login_reward_claimed");
}

}  // namespace
