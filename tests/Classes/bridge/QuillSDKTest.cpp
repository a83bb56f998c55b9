// [bridge][QuillSDK] ads by position through the ad table, and the menu's red-dot timer.
#include "bridge/QuillSDK.h"

#include <gtest/gtest.h>

#include "Entity/ItemList.h"
#include "Entity/JsonReader.h"
#include "bridge/LoggedHost.h"
#include "bridge/RecordingHost.h"
#include "data/SaveManage.h"
#include "engine/core/NotificationCenter.h"
#include "support/UserDefaultFixture.h"

namespace {

using snack::HostActivity;
using snack::HostCall;
using snack::RecordingHost;

// The tests below expect Type to choose the host method: 3 gives showInterstitial, 2 showBanner, 0
// showInspiration and 5 showTital. PosID is the argument passed on, while ID is what the game asks
// for.
constexpr const char* kAds = R"([
  {"ID":15,"Type":3,"Name":"loading","PosID":"loading_inter"},
  {"ID":17,"Type":2,"Name":"banner","PosID":"main_banner"},
  {"ID":19,"Type":0,"Name":"free coins","PosID":"free_coin_video"},
  {"ID":24,"Type":5,"Name":"mini game","PosID":"mini_title"}])";

class QuillSDKTest : public testing_support::UserDefaultTest {
protected:
    void SetUp() override {
        UserDefaultTest::SetUp();
        auto owned = std::make_unique<RecordingHost>();
        host = owned.get();
        // From here the host belongs to HostActivity; the raw pointer is for use until TearDown
        // installs null.
        HostActivity::install(std::move(owned));
        document = JsonReader::parse(kAds, nullptr);
        ItemList::Tables tables;
        tables.ad = document.get();
        ads = std::make_unique<ItemList>(tables, std::map<std::string, engine::Vec2>{});
        // The singleton outlives the fixture but is handed a pointer to the fixture's table, so
        // TearDown has to take it away again before ads is destroyed.
        QuillSDK::instance()->useAdTableForTests(ads.get());
        engine::NotificationCenter::instance().addObserver(
            this, "ENotify_Banner_Fresh", [this](const std::any&) { ++bannerPosts; });
        engine::NotificationCenter::instance().addObserver(
            this, "ENotify_Refresh", [this](const std::any&) { ++refreshPosts; });
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        QuillSDK::instance()->useAdTableForTests(nullptr);
        HostActivity::install(nullptr);
        UserDefaultTest::TearDown();
    }
    // Each use starts a new window, so a test compares just the calls made since its last look.
    std::vector<HostCall> calls() { return host->takeNewCalls(); }

    RecordingHost* host = nullptr;
    // Declared before ads, which was built from a raw pointer to it; members are destroyed in
    // reverse order, so the list goes first.
    std::unique_ptr<rapidjson::Document> document;
    std::unique_ptr<ItemList> ads;
    int bannerPosts = 0, refreshPosts = 0;
};

TEST_F(QuillSDKTest, ShowAdCallsTheHostMethodOfTheAdsType) {
    QuillSDK* sdk = QuillSDK::instance();
    sdk->showAD(15);
    sdk->showAD(17);
    sdk->showAD(19);
    sdk->showAD(24);
    sdk->showAD(99);  // not in the table: nothing
    EXPECT_EQ(calls(), (std::vector<HostCall>{{"showInterstitial", "loading_inter"},
                                              {"showBanner", "main_banner"},
                                              {"showInspiration", "free_coin_video"},
                                              {"showTital", "mini_title"}}));
    // One post for the whole run of five showAD calls, not one for each ad.
    EXPECT_EQ(bannerPosts, 1);
    sdk->hideAD(17);
    // Closing passes the ad's Type as text, not its ID or PosID: ad 17 has Type 2, hence "2".
    EXPECT_EQ(calls(), (std::vector<HostCall>{{"closeAd", "2"}}));
}

TEST_F(QuillSDKTest, OnlyVideoPositionsAskWhetherAVideoIsReady) {
    // The host is set to say yes, so a false answer below can only come from the ad table check.
    host->answer("isHaveInspiration", true);
    EXPECT_FALSE(QuillSDK::instance()->getIsShowInspiration(17));
    EXPECT_FALSE(QuillSDK::instance()->getIsShowInspiration(99));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(QuillSDK::instance()->getIsShowInspiration(19));
    EXPECT_EQ(calls(), (std::vector<HostCall>{{"isHaveInspiration", "free_coin_video"}}));
}

// Also with the menu opened just before 2^31 s and checked after, and in 2100.
TEST_F(QuillSDKTest, MenuDotReturnsThirtySecondsAfterTheMenuWasOpened) {
    for (const int64_t opened :
         {int64_t{1'700'000'000} - 29, int64_t{2'147'483'648} - 10, int64_t{4'102'444'800}}) {
        SCOPED_TRACE(opened);
        refreshPosts = 0;
        SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, false);
        SaveManage::instance()->setInt64Save(SAVE_ID_INT_SHOW_MENU_LAST_TIME, opened);
        engine::Clock::instance().setVirtual(static_cast<double>(opened + 29));
        QuillSDK::instance()->countDownTime(8);
        EXPECT_EQ(refreshPosts, 0);
        EXPECT_FALSE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, false));
        engine::Clock::instance().advance(1);
        QuillSDK::instance()->countDownTime(8);
        EXPECT_EQ(refreshPosts, 1);
        EXPECT_TRUE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, false));
        QuillSDK::instance()->countDownTime(7);
        EXPECT_EQ(refreshPosts, 1);
    }
}

// A script's check of a host call may name what the call passed: an ad position of the table
// for the game's ad calls, the host's own argument otherwise.
TEST_F(QuillSDKTest, LoggedCallsAnswerForTheAdPositionTheyWereMadeFor) {
    auto logged = std::make_unique<snack::LoggedHost>(std::make_unique<RecordingHost>());
    snack::LoggedHost* log = logged.get();
    HostActivity::install(std::move(logged));
    const struct {
        void (*call)();
        const char* method;
        const char* argument;
        bool found;
    } cases[] = {
        {[] { QuillSDK::instance()->showAD(17); }, "showAD", "17", true},
        {[] { QuillSDK::instance()->showAD(15); }, "showAD", "17", false},
        {[] { QuillSDK::instance()->showAD(17); }, "showBanner", "main_banner", true},
        {[] { QuillSDK::instance()->hideAD(15); }, "hideAD", "15", true},
        {[] { QuillSDK::instance()->hideAD(15); }, "closeAd", "3", true},
        {[] { QuillSDK::instance()->hideAD(17); }, "hideAD", "15", false},
        {[] { (void)QuillSDK::instance()->getIsShowInspiration(19); }, "getIsShowInspiration", "19",
         true},
        {[] { QuillSDK::instance()->showAD(24); }, "showAD", "99", false},
        {[] { QuillSDK::instance()->shareToEmail("/p/a.png"); }, "sendEmail", "/p/a.png", true},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(log->takeCalled(c.method, c.argument), c.found) << c.method << " " << c.argument;
    }
}

}  // namespace
