// [data] saved values by id, unlock permissions and the current job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Entity/ItemList.h"
#include "data/Permission.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "support/UserDefaultFixture.h"

namespace {

using SavedState = testing_support::UserDefaultTest;

// A key is the enumerator's own name as text, so renaming an enumerator must not change the string
// or older saves lose that value. Ids without a key, such as 6 and 99, give an empty string
// instead of failing; the casts are there to form such ids.
TEST(SaveMapping, KeysByIdAndReservedIdsEmpty) {
    EXPECT_EQ(SaveMapping::getSaveKey(SAVE_ID_INT_COIN), "SAVE_ID_INT_COIN");
    EXPECT_EQ(SaveMapping::getSaveKey(SAVE_ID_BOOL_IS_CLOSE_BANNER),
              "SAVE_ID_BOOL_IS_CLOSE_BANNER");
    EXPECT_EQ(SaveMapping::getSaveKey(static_cast<SAVE_ID>(6)), "");
    EXPECT_EQ(SaveMapping::getSaveKey(static_cast<SAVE_ID>(99)), "");
}

TEST_F(SavedState, EveryWriteReachesTheDisk) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 125);
    SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_RATE_OK, true);
    // Without the reload the reads below could be answered from memory and would prove nothing
    // about the file. The fallbacks 0 and false differ from what was written, so a lost value
    // shows; the days were never set, so their fallback 7 comes back.
    store.reload();  // what a restart would read
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0), 125);
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_RATE_OK, false));
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 7), 7);
}

// The reserved ids have no key: nothing is written for them and they read as the default.
TEST_F(SavedState, ReservedIdsAreNeverWritten) {
    SaveManage* save = SaveManage::instance();
    for (int id : {0, 6, 10, 11, -3, 99}) {
        EXPECT_FALSE(save->setIntSave(static_cast<SAVE_ID>(id), 5)) << id;
        EXPECT_FALSE(save->setBoolSave(static_cast<SAVE_ID>(id), true)) << id;
        EXPECT_EQ(save->getIntSave(static_cast<SAVE_ID>(id), 7), 7) << id;
        EXPECT_TRUE(save->getBoolSave(static_cast<SAVE_ID>(id), true)) << id;
    }
    EXPECT_FALSE(store.hasKey(""));
}

// Coins given on top of a saved count edited up to the limit stop there: the sum used to wrap
// to a debt of two billion.
TEST_F(SavedState, CoinsGivenStopAtTheLimitOfTheCount) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int saved, given, expected;
    };
    const Case cases[] = {
        {125, 25, 150},       {125, -25, 100},    {kMax - 5, 5, kMax},
        {kMax - 5, 40, kMax}, {kMax, kMax, kMax}, {kMin + 5, -40, kMin},
    };
    SaveManage* save = SaveManage::instance();
    for (const Case& c : cases) {
        save->setIntSave(SAVE_ID_INT_COIN, c.saved);
        EXPECT_TRUE(save->addCoins(c.given));
        store.reload();
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_COIN, 0), c.expected) << c.saved << " + " << c.given;

        save->setIntSave(SAVE_ID_INT_COIN, c.saved);
        save->setCoinsDue("PRIZE_DUE_FOR_TEST", c.given);
        const int paid = save->payCoinsDue("PRIZE_DUE_FOR_TEST");
        store.reload();
        const int expectedWithDue = c.given > 0 ? c.expected : c.saved;  // a due is never negative
        EXPECT_EQ(paid, std::max(0, c.given));
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_COIN, 0), expectedWithDue)
            << c.saved << " due " << c.given;
    }
}

TEST_F(SavedState, VideoUnlocksLastOneRunCoinUnlocksForGood) {
    Permission* p = Permission::getInstance();
    p->setVideoUnlock("topping_olive");
    p->unlockItemPermission("cup_gold");
    EXPECT_TRUE(p->isVideoUnlock("topping_olive"));
    // Permission is a singleton that outlives the reload, so its in-memory set has to be cleared
    // by hand besides re-reading the store.
    p->resetVideoLocks();  // what a restart leaves of the in-memory set
    store.reload();
    EXPECT_FALSE(p->isVideoUnlock("topping_olive"));
    EXPECT_TRUE(p->getItemPermission("cup_gold"));
    p->lockItemPermission("cup_gold");
    EXPECT_FALSE(p->getItemPermission("cup_gold"));
}

// At 2023, a day after 2^31 s (the claim before it, now after it), in 2100 and in 9999.
TEST_F(SavedState, LoginRewardNeedsAFullDayAndStopsAfterSeven) {
    const ItemList items(ItemList::Tables{}, {});
    for (const int64_t now : {int64_t{1'700'000'000}, int64_t{2'147'483'648} + 86'000,
                              int64_t{4'102'444'800}, int64_t{253'402'300'000}}) {
        engine::Clock::instance().setVirtual(static_cast<double>(now));
        const struct {
            int64_t lastTime;
            int day;
            bool available;
        } cases[] = {
            {0, 0, true},           {now - 86399, 1, false},
            {now - 86400, 1, true}, {now - 86400, 7, false},
            {now + 60, 1, false},  // clock set back
            {INT64_MIN, 1, true},  // damaged saves: no overflow, the far past
            {INT64_MAX, 1, false},
        };
        for (const auto& c : cases) {
            const_cast<ItemList&>(items).saveLastLoginTime(c.day, c.lastTime);
            store.reload();
            EXPECT_EQ(items.getLastLoginTime(), c.lastTime);
            EXPECT_EQ(items.isLoginRewardAvailable(), c.available)
                << "now " << now << ", claimed " << c.lastTime << ", day " << c.day;
        }
    }
}

TEST(Player, ResetGivesTheDefaultChoices) {
    Player* p = Player::getInstance();
    p->snackType = 5;
    p->coffee.cup = 3;
    p->pizza.topping2 = 2;
    p->setCookDatas({{2}});
    p->reset();
    EXPECT_EQ(p->snackType, 0);
    EXPECT_EQ(p->coffee.cup, 1);
    EXPECT_EQ(p->coffee.flower, 1);
    ASSERT_EQ(p->cookDatas.size(), 4u);
    EXPECT_EQ(p->cookDatas[3].shape, 1);
    EXPECT_EQ(p->cupcake.cream, 1);
    ASSERT_EQ(p->donutDatas.size(), 4u);
    EXPECT_EQ(p->donutDatas[0].sauce, 0);
    EXPECT_EQ(p->pizza.topping2, 0);
    EXPECT_EQ(p->sandwich.item1, 0);
    EXPECT_EQ(p->customerId, 0);
}

}  // namespace
