// [data] saved values by id, unlock permissions and the current job.
#include <gtest/gtest.h>

#include "Entity/ItemList.h"
#include "data/Permission.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "support/UserDefaultFixture.h"

namespace {

using SavedState = testing_support::UserDefaultTest;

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
    store.reload();  // what a restart would read
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0), 125);
    EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_RATE_OK, false));
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 7), 7);
}

TEST_F(SavedState, VideoUnlocksLastOneRunCoinUnlocksForGood) {
    Permission* p = Permission::getInstance();
    p->setVideoUnlock("topping_olive");
    p->unlockItemPermission("cup_gold");
    EXPECT_TRUE(p->isVideoUnlock("topping_olive"));
    p->resetVideoLocks();  // what a restart leaves of the in-memory set
    store.reload();
    EXPECT_FALSE(p->isVideoUnlock("topping_olive"));
    EXPECT_TRUE(p->getItemPermission("cup_gold"));
    p->lockItemPermission("cup_gold");
    EXPECT_FALSE(p->getItemPermission("cup_gold"));
}

TEST_F(SavedState, LoginRewardNeedsAFullDayAndStopsAfterSeven) {
    const ItemList items(ItemList::Tables{}, {});
    const int now = 1'700'000'000;
    const struct {
        int lastTime, day;
        bool available;
    } cases[] = {
        {0, 0, true},           {now - 86399, 1, false},
        {now - 86400, 1, true}, {now - 86400, 7, false},
        {now + 60, 1, false},  // clock set back
    };
    for (const auto& c : cases) {
        const_cast<ItemList&>(items).saveLastLoginTime(c.day, c.lastTime);
        EXPECT_EQ(items.isLoginRewardAvailable(), c.available) << c.lastTime << " day " << c.day;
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
