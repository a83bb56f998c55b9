/*
 * Checks how the bridge picks the host that answers a call, and how callbacks from the host get
 * back into the game. A callback does not notify at once: it puts work on MainThreadQueue, and
 * draining that queue posts through NotificationCenter to the fixture's observers, which append to
 * seen_. Queue, center and installed host are shared by the whole process, so the fixture resets
 * them around each test.
 */
#include "bridge/HostActivity.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <thread>
#include <vector>

#include "bridge/RecordingHost.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/NotificationCenter.h"

namespace {

using snack::HostActivity;

class BridgeHostActivity : public ::testing::Test {
protected:
    void SetUp() override {
        // Run before the observers are added, so that work left queued by an earlier test cannot
        // land in seen_.
        engine::MainThreadQueue::instance().drain();
        auto& center = engine::NotificationCenter::instance();
        for (const char* name : {HostActivity::kRateGameReward, HostActivity::kIncentiveAdReward,
                                 HostActivity::kBannerFresh}) {
            // The loop variable is captured by value, as the observer runs long after the loop has
            // ended.
            center.addObserver(this, name, [this, name](const std::any& object) {
                seen_.push_back({name, object, std::this_thread::get_id()});
            });
        }
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        HostActivity::install(nullptr);
    }

    struct Seen {
        std::string name;
        std::any object;
        std::thread::id thread;
    };
    std::vector<Seen> seen_;
};

TEST_F(BridgeHostActivity, WithoutAHostCallsDoNothingAndQueriesAnswerNo) {
    HostActivity& host = HostActivity::current();
    host.showBanner("banner_main");
    EXPECT_FALSE(host.isHaveInspiration("video_menu"));
    EXPECT_FALSE(host.isShowRateEntery());
    EXPECT_FALSE(host.isShowAbout());
    EXPECT_EQ(host.getCaptureImgPath(), "");
}

TEST_F(BridgeHostActivity, TheInstalledHostIsTheCurrentOne) {
    auto recording = std::make_unique<snack::RecordingHost>();
    // install() takes the unique_ptr, so the raw pointer has to be fetched first to read the
    // recording later.
    auto* raw = recording.get();
    HostActivity::install(std::move(recording));
    HostActivity::current().share();
    EXPECT_EQ(raw->calls().size(), 1u);
}

TEST_F(BridgeHostActivity, CallbacksPostTheirNotificationsWhenTheQueueIsDrained) {
    HostActivity::sendEvent(12);
    HostActivity::onRateGameCallBack();
    HostActivity::onAdClickedReward("video_menu");
    HostActivity::onTouchBannerCallBack(4);
    EXPECT_TRUE(seen_.empty());

    engine::MainThreadQueue::instance().drain();

    // Four callbacks give three entries: sendEvent(12) posts none of the observed names, and the
    // others arrive in call order.
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_EQ(seen_[0].name, "ENotify_RateGame_Reward");
    EXPECT_FALSE(seen_[0].object.has_value());
    EXPECT_EQ(seen_[1].name, "ENotify_IncentiveAd_Reward");
    EXPECT_EQ(std::any_cast<std::string>(seen_[1].object), "video_menu");
    EXPECT_EQ(seen_[2].name, "ENotify_Banner_Fresh");
    EXPECT_EQ(std::any_cast<int>(seen_[2].object), 4);
}

TEST_F(BridgeHostActivity, CallbacksFromAnotherThreadAreDeliveredOnTheDrainingThread) {
    std::thread([] { HostActivity::onAdClickedReward("video_free_coin"); }).join();
    EXPECT_TRUE(seen_.empty());
    engine::MainThreadQueue::instance().drain();
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(seen_[0].object), "video_free_coin");
    EXPECT_EQ(seen_[0].thread, std::this_thread::get_id());
}

}  // namespace
