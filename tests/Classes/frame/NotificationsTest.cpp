// The typed notices read the object the host and the screens have always sent, and write it back
// the same way, so a typed observer hears an old-style post and an old-style observer a typed one.
#include "frame/Notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NoticeFixture : testing::Test {
    void TearDown() override { engine::NotificationCenter::instance().removeAllObservers(this); }
};

}  // namespace

TEST_F(NoticeFixture, ShowSnakeTellsASeatFromTheJobAndIgnoresOtherObjects) {
    std::vector<std::optional<int>> heard;
    snack::observe<snack::ShowSnakeNotice>(
        this, [&](const snack::ShowSnakeNotice& n) { heard.push_back(n.seatDoneEating); });
    auto& center = engine::NotificationCenter::instance();
    center.post(ENotify_Role_ShowSnake, 3);                 // a customer has eaten
    center.post(ENotify_Role_ShowSnake);                    // the last station served the job
    center.post(ENotify_Role_ShowSnake, std::string("3"));  // nothing the hall knows
    snack::post(snack::ShowSnakeNotice{5});
    snack::post(snack::ShowSnakeNotice{});
    EXPECT_EQ(heard, (std::vector<std::optional<int>>{3, std::nullopt, 5, std::nullopt}));
}

TEST_F(NoticeFixture, WindowCleanAndBannerReachTheirObserversWithOrWithoutANumber) {
    struct Case {
        std::any object;
        std::optional<int> number;
        bool touched;
    };
    const std::vector<Case> cases = {{8, 8, true},
                                     {0, 0, false},
                                     {{}, std::nullopt, false},
                                     {std::string("1"), std::nullopt, false}};
    for (const Case& c : cases) {
        std::optional<snack::WindowCleanNotice> clean;
        std::optional<snack::BannerNotice> banner;
        snack::observe<snack::WindowCleanNotice>(this, [&](const auto& n) { clean = n; });
        snack::observe<snack::BannerNotice>(this, [&](const auto& n) { banner = n; });
        engine::NotificationCenter::instance().post(ENotify_FinishPrepareWindowClean, c.object);
        engine::NotificationCenter::instance().post(ENotify_Banner_Fresh, c.object);
        ASSERT_TRUE(clean && banner);
        EXPECT_EQ(clean->task, c.number);
        EXPECT_EQ(banner->report, c.number);
        EXPECT_EQ(banner->touched(), c.touched);
        engine::NotificationCenter::instance().removeAllObservers(this);
    }
}

TEST(Notices, WriteTheObjectTheHostAndOldObserversRead) {
    const std::any seat = snack::ShowSnakeNotice{2}.toObject();
    ASSERT_NE(std::any_cast<int>(&seat), nullptr);
    EXPECT_EQ(std::any_cast<int>(seat), 2);
    EXPECT_FALSE(snack::ShowSnakeNotice{}.toObject().has_value());
    EXPECT_EQ(std::any_cast<int>(snack::WindowCleanNotice{8}.toObject()), 8);
    EXPECT_EQ(std::any_cast<int>(snack::BannerNotice{1}.toObject()), 1);
    EXPECT_FALSE(snack::BannerNotice{}.toObject().has_value());
}
