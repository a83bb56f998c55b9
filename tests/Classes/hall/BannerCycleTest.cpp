// [app][BannerCycle] the banner timing the title and the menu bar share: the 25 s of every 30
// cycle, the pauses after one and two touches, the stop after three, and the saved values as
// each screen writes them. Two bare panels carry the actions and an observer answers every
// banner refresh as the screens do, so the refresh the game posts when it shows the banner
// takes part too.
#include "hall/BannerCycle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Entity/ItemList.h"
#include "Entity/JsonReader.h"
#include "bridge/HostActivity.h"
#include "bridge/QuillSDK.h"
#include "bridge/RecordingHost.h"
#include "data/SaveManage.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Widget.h"
#include "frame/Notifications.h"
#include "support/RunningScene.h"
#include "support/TempDir.h"

namespace snack {
// Test names say which screen; this makes failure messages say it too.
void PrintTo(const BannerCycle::Options& options, std::ostream* out) {
    *out << (options.touchOffWhilePausing ? "touch off while pausing" : "touch left alone");
}
}  // namespace snack

namespace {

using snack::BannerCycle;

constexpr const char* kBannerAds = R"([{"ID":17,"Type":2,"Name":"banner","PosID":"main_banner"}])";
constexpr float kStep = 1.0f / 60;
// Showing the banner posts a refresh, which restarts the cycle a frame later: a frame of drift
// for every banner shown.
constexpr float kSlack = 0.1f;

// A host call and the time it was made, in seconds since the run began.
struct Seen {
    float at;
    std::string method;
};

class BannerCycleTest : public testing_support::RunningSceneTest,
                        public ::testing::WithParamInterface<BannerCycle::Options> {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        engine::FileUtils::instance().setWritablePath(dir.path());
        engine::UserDefault::instance().resetForTests();
        auto owned = std::make_unique<snack::RecordingHost>();
        host = owned.get();
        snack::HostActivity::install(std::move(owned));
        document = JsonReader::parse(kBannerAds, nullptr);
        ItemList::Tables tables;
        tables.ad = document.get();
        ads = std::make_unique<ItemList>(tables, std::map<std::string, engine::Vec2>{});
        QuillSDK::instance()->useAdTableForTests(ads.get());
        wait = engine::ui::Widget::create();
        carrier = engine::ui::Widget::create();
        scene->addChild(wait);
        scene->addChild(carrier);
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_Banner_Fresh, [this](const std::any& object) { refresh(object); });
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        QuillSDK::instance()->useAdTableForTests(nullptr);
        snack::HostActivity::install(nullptr);
        RunningSceneTest::TearDown();
        engine::UserDefault::instance().resetForTests();
    }
    void refresh(const std::any& report) {
        cycle.refresh(*snack::BannerNotice::from(report), wait, carrier);
    }
    void touch() { refresh(1); }
    // Runs that long, frame by frame, noting each banner shown or hidden and when.
    std::vector<Seen> run(float seconds) {
        std::vector<Seen> seen;
        const int count = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 1; i <= count; ++i) {
            frame(kStep);
            for (const snack::HostCall& call : host->takeNewCalls()) {
                seen.push_back({static_cast<float>(i) * kStep, call.method});
            }
        }
        return seen;
    }
    static int touches() {
        return SaveManage::instance()->getIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, 0);
    }
    // The closed flag as a settings script would read it, which shows its kind too.
    static std::string closedText() {
        return engine::UserDefault::instance()
            .valueText("SAVE_ID_BOOL_IS_CLOSE_BANNER")
            .value_or("absent");
    }
    [[nodiscard]] static std::string closedAs(bool closed) { return closed ? "1" : "0"; }
    static void expectSeen(const std::vector<Seen>& seen,
                           const std::vector<std::pair<float, std::string>>& expected) {
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].method, expected[i].second) << "call " << i;
            EXPECT_NEAR(seen[i].at, expected[i].first, kSlack) << "call " << i;
        }
    }

    testing_support::TempDir dir;
    snack::RecordingHost* host = nullptr;
    std::unique_ptr<rapidjson::Document> document;
    std::unique_ptr<ItemList> ads;
    engine::ui::Widget* wait = nullptr;
    engine::ui::Widget* carrier = nullptr;
    const BannerCycle cycle{GetParam()};
};

TEST_P(BannerCycleTest, ShowsTheBanner25SecondsOfEvery30) {
    refresh({});
    // The banner starts out shown (the screen has just asked for it): first it is put away.
    expectSeen(run(91), {{25, "closeAd"},
                         {30, "showBanner"},
                         {55, "closeAd"},
                         {60, "showBanner"},
                         {85, "closeAd"},
                         {90, "showBanner"}});
    EXPECT_EQ(touches(), 0);
    EXPECT_EQ(closedText(), closedAs(false));
}

TEST_P(BannerCycleTest, TheFirstTouchPausesTheBannerForAMinute) {
    refresh({});
    (void)run(10);
    touch();
    EXPECT_EQ(host->takeNewCalls(), (std::vector<snack::HostCall>{{"closeAd", "2"}}));
    EXPECT_EQ(touches(), 1);
    EXPECT_EQ(closedText(), closedAs(true));
    expectSeen(run(86), {{60, "showBanner"}, {85, "closeAd"}});
    EXPECT_EQ(closedText(), closedAs(true));
}

TEST_P(BannerCycleTest, TheSecondTouchPausesItForTwoMinutes) {
    refresh({});
    touch();
    (void)run(70);
    touch();
    (void)host->takeNewCalls();
    EXPECT_EQ(touches(), 2);
    EXPECT_EQ(closedText(), closedAs(true));
    expectSeen(run(146), {{120, "showBanner"}, {145, "closeAd"}});
}

TEST_P(BannerCycleTest, TheThirdTouchStopsItForGood) {
    refresh({});
    touch();
    touch();
    touch();
    (void)host->takeNewCalls();
    EXPECT_EQ(touches(), 3);
    EXPECT_EQ(closedText(), closedAs(true));
    EXPECT_TRUE(run(600).empty());
    EXPECT_EQ(wait->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(carrier->getNumberOfRunningActions(), 0u);
    refresh({});  // the banner shown again elsewhere does not bring the cycle back
    EXPECT_TRUE(run(60).empty());
}

TEST_P(BannerCycleTest, OnlyAReportOfAtLeastOneIsATouch) {
    refresh(0);
    refresh(std::string("1"));
    EXPECT_EQ(touches(), 0);
    EXPECT_EQ(host->takeNewCalls(), std::vector<snack::HostCall>{});
    EXPECT_EQ(closedText(), "absent");
}

TEST_P(BannerCycleTest, AClosedBannerAfterATouchWaitsOutThePause) {
    refresh({});
    touch();
    (void)run(61);
    (void)run(25);  // put away again: the flag is set
    (void)host->takeNewCalls();
    refresh({});  // a refresh while it is away waits the whole pause again
    expectSeen(run(61), {{60, "showBanner"}});
}

TEST_P(BannerCycleTest, TheWaitingPanelTakesTouchesAsTheScreenAlwaysHad) {
    const bool off = GetParam().touchOffWhilePausing;
    touch();
    EXPECT_FALSE(wait->isTouchEnabled());
    (void)run(61);
    EXPECT_EQ(wait->isTouchEnabled(), off);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, BannerCycleTest,
                         ::testing::Values(BannerCycle::Options{true}, BannerCycle::Options{false}),
                         [](const ::testing::TestParamInfo<BannerCycle::Options>& info) {
                             return info.param.touchOffWhilePausing ? "Title" : "Menu";
                         });

TEST(BannerCyclePause, FollowsTheTouchCount) {
    struct Case {
        int touches;
        bool paused;
        std::optional<float> pause;
    };
    const Case cases[] = {{0, false, 0.0f}, {0, true, 0.0f},   {1, false, 0.0f}, {1, true, 60.0f},
                          {2, false, 0.0f}, {2, true, 120.0f}, {3, false, {}},   {3, true, {}},
                          {7, true, {}},    {-1, true, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(BannerCycle::pauseAfter(c.touches, c.paused), c.pause)
            << c.touches << " touches, paused " << c.paused;
    }
}

// Both screens read the one flag the launch reset and the other screen write.
TEST(BannerCycleFlag, BothScreensShareTheIntFlag) {
    testing_support::TempDir dir;
    engine::FileUtils::instance().setWritablePath(dir.path());
    engine::UserDefault::instance().resetForTests();
    const BannerCycle title{{true}};
    const BannerCycle menu{{false}};
    SaveManage::instance()->setIntSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, 1);
    EXPECT_TRUE(title.isClosed());
    EXPECT_TRUE(menu.isClosed());
    SaveManage::instance()->setIntSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, 0);  // as a launch writes
    EXPECT_FALSE(title.isClosed());
    EXPECT_FALSE(menu.isClosed());
    engine::UserDefault::instance().resetForTests();
}

}  // namespace
