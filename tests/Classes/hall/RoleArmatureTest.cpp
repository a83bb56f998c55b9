// [hall][RoleArmature] a customer on a small hall of the test's own: it walks in facing its way
// with the points' z-orders, rings the door open and shut, waits at the bar with the tip bubble,
// walks to its seat when the tip is tapped, orders, eats for ten seconds, asks for the bill,
// rates with two or three stars and their sounds, and walks out.
#include "hall/RoleArmature.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "Entity/ConfigDataCenter.h"
#include "Entity/HallDots.h"
#include "Entity/JsonReader.h"
#include "Entity/RoleList.h"
#include "Entity/SoundList.h"
#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/Widget.h"
#include "frame/Notifications.h"
#include "hall/RoleRoutes.h"
#include "support/GameFrame.h"
#include "support/GameResources.h"
#include "support/TempDir.h"

namespace {

using engine::ui::Widget;
using TouchType = Widget::TouchEventType;

// Outside the door (1), inside it (2), the bar (3), the seat (4) and out of sight (5).
constexpr const char* kPots = R"([
  {"ID": 1, "Dot": "Dot_1", "Zorder": 5}, {"ID": 2, "Dot": "Dot_2", "Zorder": 5},
  {"ID": 3, "Dot": "Dot_3", "Zorder": 4}, {"ID": 4, "Dot": "Dot_4", "Zorder": 7},
  {"ID": 5, "Dot": "Dot_5", "Zorder": 3}])";
// In: placed outside, door opens, walk in, door closes, walk to the bar, wait; walk left to the
// seat and sit. Out: walk right to the bar, turn left to the door, open it, out, shut it, away.
constexpr const char* kDeskPaths = R"([
  {"ID": 1, "DeskTag": 1, "Pots": "{1,1,2,2,3,3,4,4}", "Actions": "{0,3,1,4,1,2,1,5}",
   "ScaleXs": "{1,1,1,1,1,1,-1,1}", "Delay": 0, "IsBack": 0},
  {"ID": 2, "DeskTag": 1, "Pots": "{3,2,2,1,1,5,5}", "Actions": "{1,1,3,1,4,1,6}",
   "ScaleXs": "{1,-1,-1,-1,-1,-1,-1}", "Delay": 0, "IsBack": 1},
  {"ID": 3, "DeskTag": 1, "Pots": "{1,2,2}", "Actions": "{0,1,6}",
   "ScaleXs": "{1,1,1}", "Delay": 0, "IsBack": 0},
  {"ID": 4, "DeskTag": 1, "Pots": "{1,2}", "Actions": "{0,1}",
   "ScaleXs": "{1,1}", "Delay": 0, "IsBack": 0}])";

const engine::Vec2 kOutside{100, 100}, kInside{200, 100}, kBarSpot{400, 150}, kSeat{300, 300},
    kAway{-100, 100};

constexpr int kLilyRole = 1, kSeatNo = 3, kCookieSnack = 2;

// A software frame, so that the bubbles have their pictures' sizes to be tapped on.
class RoleArmatureTest : public testing_support::GameFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        engine::FileUtils::instance().setWritablePath(dir.path());
        engine::UserDefault::instance().resetForTests();
        engine::NotificationCenter::instance().resetForTests();
        SoundManage::instance()->resetForTests(SoundList::getInstance());
        pots = JsonReader::parse(kPots, nullptr);
        paths = JsonReader::parse(kDeskPaths, nullptr);
        ItemList::Tables tables;
        tables.pot = pots.get();
        tables.deskPath = paths.get();
        tables.snacks = ConfigDataCenter::instance()->snacks();
        hall = std::make_unique<ItemList>(tables, hall_dots::DotMap{{"Dot_1", kOutside},
                                                                    {"Dot_2", kInside},
                                                                    {"Dot_3", kBarSpot},
                                                                    {"Dot_4", kSeat},
                                                                    {"Dot_5", kAway}});
        RoleRoutes::useTable(hall.get());
        listen(ENotify_OpenDoor);
        listen(ENotify_CloseDoor);
        listen(ENotify_ShowRoleGuid);
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_Role_ShowSnake,
            [this](const std::any& seat) { servedSeats.push_back(std::any_cast<int>(seat)); });
        hallNode = engine::Node::create();
        scene->addChild(hallNode);
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        RoleRoutes::useTable(nullptr);
        GameFrameTest::TearDown();
        engine::UserDefault::instance().resetForTests();
    }
    void listen(const char* name) {
        engine::NotificationCenter::instance().addObserver(
            this, name, [this, name](const std::any&) { posted.emplace_back(name); });
    }
    RoleArmature* customer(int goPath = 1) {
        RoleArmature* role =
            RoleArmature::create(RoleList::getInstance()->getRoleByID(kLilyRole), 0.7f);
        EXPECT_NE(role, nullptr);
        if (!role) return nullptr;
        role->goPathId = goPath;
        role->backPathId = 2;
        role->barTag = 1;
        role->seatNo = kSeatNo;
        role->wantedSnack = kCookieSnack;
        role->setTouchCallback(
            [this](engine::Ref*, TouchType t) { taps.push_back("body" + kind(t)); });
        role->setTipCallback(
            [this](engine::Ref*, TouchType t) { taps.push_back("tip" + kind(t)); });
        role->setCheckoutCallback(
            [this](engine::Ref*, TouchType t) { taps.push_back("checkout" + kind(t)); });
        hallNode->addChild(role, -3);
        return role;
    }
    static std::string kind(TouchType t) { return t == TouchType::ENDED ? "" : "?"; }
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
    // A finger down and up on the middle of the widget, as a player taps it.
    static void tap(Widget* w) {
        ASSERT_NE(w, nullptr);
        const engine::Rect r = w->getWorldRect();
        const engine::Vec2 p{r.getMidX(), r.getMidY()};
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, p);
        frame();
        events.dispatchTouchEnded(0, p);
        frame();
    }
    static Widget* part(RoleArmature* role, const char* name) {
        return Widget::seekWidgetByName(role, name);
    }
    static bool shown(RoleArmature* role, const char* name) {
        Widget* w = part(role, name);
        return w && w->isVisible();
    }
    static int count(const std::vector<int>& ids, int id) {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // Walks a fresh customer in to the bar and on to its seat.
    RoleArmature* seatedCustomer() {
        RoleArmature* role = customer();
        role->startGo();
        seconds(4);
        tap(part(role, "Image_Tip"));
        seconds(3);
        return role;
    }
    // Eats, asks for the bill and has the bill tapped.
    void eatAndCheckOut(RoleArmature* role) {
        role->showEat();
        seconds(10.1f);
        seconds(1);  // the check-out bubble pops in
        tap(part(role, "Image_Checkout"));
    }

    testing_support::TempDir dir;
    // Members are destroyed in reverse order, so the hall declared below goes before the documents
    // its tables point into. Keep the documents first.
    std::unique_ptr<rapidjson::Document> pots, paths;
    std::unique_ptr<ItemList> hall;
    engine::Node* hallNode = nullptr;
    std::vector<std::string> posted, taps;
    std::vector<int> servedSeats;
};

// Half a point of slack absorbs float rounding along a walk but still tells the route's points
// apart.
void expectAt(const RoleArmature* role, engine::Vec2 where) {
    EXPECT_NEAR(role->getPosition().x, where.x, 0.5f);
    EXPECT_NEAR(role->getPosition().y, where.y, 0.5f);
}

TEST_F(RoleArmatureTest, WalksInFacingItsWayAndRingsTheDoor) {
    RoleArmature* role = customer();
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_NEW);
    role->startGo();
    // No frame has run yet: startGo itself puts the customer on the first point, gives it that
    // point's z-order and sets the walking status.
    expectAt(role, kOutside);
    EXPECT_EQ(role->getLocalZOrder(), 5);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_WALKING);
    frames(3);
    EXPECT_EQ(posted, std::vector<std::string>{ENotify_OpenDoor});
    EXPECT_EQ(role->getCurrentAnimationName(), "walk");
    // The sign of the x scale is the facing and its size is the 0.7 given to create, so the
    // route's 1 gives 0.7 and its -1 gives -0.7.
    EXPECT_FLOAT_EQ(role->getScaleX(), 0.7f);  // facing right, into the hall
    EXPECT_FLOAT_EQ(role->getScaleY(), 0.7f);
    seconds(0.5f);
    EXPECT_GT(role->getPosition().x, kOutside.x);
    EXPECT_LT(role->getPosition().x, kInside.x);
    // Were the route started afresh here, the customer would go back outside and a second door
    // opening would be posted. The count of two further down rules that out.
    role->startGo();  // already walking: ignored
    // By now 3 + 30 + 36 = 69 frames have run, or 1.15 s, just past the 1 s walk to the inner
    // point.
    seconds(0.6f);    // 100 points at 100 points a second
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted.back(), ENotify_CloseDoor);
    // The customer has hardly left the door, so the z-order of a leg's target is taken when the
    // leg starts, not on arrival.
    EXPECT_EQ(role->getLocalZOrder(), 4);  // the bar point's
    EXPECT_FALSE(shown(role, "Image_Tip"));
}

TEST_F(RoleArmatureTest, WaitsAtTheBarWithAPulsingTipBubble) {
    RoleArmature* role = customer();
    role->startGo();
    seconds(3.3f);  // 1 s to the door, 2.06 s to the bar
    expectAt(role, kBarSpot);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_AT_BAR);
    EXPECT_TRUE(role->isArrivedAtBar());
    seconds(1);
    EXPECT_EQ(role->getCurrentAnimationName(), "idle");
    EXPECT_TRUE(shown(role, "Image_Tip"));
    EXPECT_FALSE(shown(role, "Image_Dialog"));
    EXPECT_EQ(posted.back(), ENotify_ShowRoleGuid);
    EXPECT_GT(part(role, "Image_Tip")->getScale(), 0.9f);
    seconds(20);  // no patience limit: still there
    expectAt(role, kBarSpot);
    EXPECT_TRUE(shown(role, "Image_Tip"));
    EXPECT_TRUE(taps.empty());
}

TEST_F(RoleArmatureTest, TappingTheTipSendsItToItsSeatToOrder) {
    RoleArmature* role = customer();
    role->startGo();
    seconds(4);
    tap(part(role, "Panel_Role"));  // the body means nothing at the bar
    EXPECT_TRUE(taps.empty());
    tap(part(role, "Image_Tip"));
    // Comparing the whole list shows that the tip was reported once and that the tap on the body
    // before it left nothing behind.
    EXPECT_EQ(taps, std::vector<std::string>{"tip"});
    EXPECT_FALSE(shown(role, "Image_Tip"));
    // The walk starts from the tap itself: only the tap's closing frame has run since the finger
    // went up.
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_WALKING);
    EXPECT_TRUE(role->hasPassedBar());
    EXPECT_EQ(role->getCurrentAnimationName(), "walk");
    EXPECT_FLOAT_EQ(role->getScaleX(), -0.7f);  // the seat is to the left
    // The seat's z-order applies as soon as the customer sets off, as it did for the bar.
    EXPECT_EQ(role->getLocalZOrder(), 7);
    seconds(2.2f);  // 180 points
    expectAt(role, kSeat);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_SEATED);
    EXPECT_EQ(role->getCurrentAnimationName(), "sit");
    // The seventh step walks with -1, but the eighth, the sitting one, has 1 in ScaleXs, so the
    // customer turns round as it sits down.
    EXPECT_FLOAT_EQ(role->getScaleX(), 0.7f);
    EXPECT_TRUE(shown(role, "Image_Dialog"));
    EXPECT_TRUE(shown(role, "Image_Snack"));
    // The order bubble and the body report through the same touch callback, hence two "body"
    // entries and no word of its own for the bubble.
    tap(part(role, "Image_Dialog"));
    tap(part(role, "Panel_Role"));
    EXPECT_EQ(taps, (std::vector<std::string>{"tip", "body", "body"}));
}

TEST_F(RoleArmatureTest, EatsForTenSecondsThenAsksForTheBill) {
    RoleArmature* role = seatedCustomer();
    // Taking the sounds also empties the list, so the check below sees only what showEat plays.
    SoundManage::instance()->takePlayedSounds();
    role->showEat();
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_EATING);
    EXPECT_EQ(role->getCurrentAnimationName(), "eat");
    EXPECT_FALSE(shown(role, "Image_Dialog"));
    EXPECT_EQ(SoundManage::instance()->takePlayedSounds(), std::vector<int>{518});
    // 594 frames hold nine full seconds, so nine ticks. The 12 frames that follow bring the total
    // to 10.1 s and the tenth tick, which ends the meal.
    seconds(9.9f);
    EXPECT_EQ(role->getEatTicks(), 9);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_EATING);
    EXPECT_TRUE(servedSeats.empty());
    seconds(0.2f);
    EXPECT_EQ(role->getEatTicks(), 10);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_CHECKOUT);
    EXPECT_EQ(servedSeats, std::vector<int>{kSeatNo});
    EXPECT_TRUE(shown(role, "Image_Checkout"));
    // The eating sound was taken earlier, so this exact match also shows that nothing else was
    // played during the ten seconds.
    EXPECT_EQ(SoundManage::instance()->takePlayedSounds(), std::vector<int>{313});
    seconds(2);
    EXPECT_EQ(role->getCurrentAnimationName(), "sit");
    tap(part(role, "Panel_Role"));  // the body takes no order now
    // The list already holds the "tip" from seating the customer, so the test searches it for
    // "body" and does not expect it empty.
    EXPECT_TRUE(std::find(taps.begin(), taps.end(), "body") == taps.end());
}

TEST_F(RoleArmatureTest, RatesWithTwoStarsAndLeaves) {
    RoleArmature* role = seatedCustomer();
    eatAndCheckOut(role);
    // Stops the test here because back() on an empty vector is undefined.
    ASSERT_FALSE(taps.empty());
    EXPECT_EQ(taps.back(), "checkout");
    EXPECT_FALSE(shown(role, "Image_Checkout"));
    SoundManage::instance()->takePlayedSounds();
    bool done = false;
    role->showRateAnimation(1, [&] { done = true; });
    EXPECT_EQ(role->starCount, 2);
    EXPECT_TRUE(Widget::seekNodeByName(role, "FileNode_Rate")->isVisible());
    seconds(1);
    // Sound 77 is played once for each star that appears, so its count has to match starCount.
    EXPECT_EQ(count(SoundManage::instance()->takePlayedSounds(), 77), 2);
    EXPECT_FLOAT_EQ(Widget::seekNodeByName(role, "Img_Star2")->getScale(), 1.0f);
    // The star that was not earned stays at scale zero.
    EXPECT_FLOAT_EQ(Widget::seekNodeByName(role, "Img_Star3")->getScale(), 0.0f);
    EXPECT_FALSE(done);
    // 41 frames and 1.5 s make 131 frames, and 60 + 72 = 132 have run by the end of this wait. One
    // frame is all the slack, so a longer star animation needs a longer wait here.
    seconds(1.2f);  // 41 frames of stars, then 1.5 s
    EXPECT_TRUE(done);
    EXPECT_FALSE(Widget::seekNodeByName(role, "FileNode_Rate")->isVisible());

    // The door was also used on the way in, so the list is emptied for front() to mean the first
    // notification of the way out.
    posted.clear();
    role->happyAndGoBack();
    // happyAndGoBack holds the customer for about a second before it walks: at 0.9 s the status is
    // still the old one, at 1.1 s it is walking.
    seconds(0.9f);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_CHECKOUT);
    seconds(0.2f);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_WALKING);
    EXPECT_EQ(role->getCurrentAnimationName(), "walk");
    EXPECT_EQ(SoundManage::instance()->takePlayedSounds(), std::vector<int>{314});
    // The way out is about 180 + 206 + 100 + 200 = 686 points, close to 7 s, so 12 s leaves plenty
    // over.
    seconds(12);
    expectAt(role, kAway);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.front(), ENotify_OpenDoor);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), ENotify_CloseDoor), 1);
    EXPECT_FLOAT_EQ(role->getScaleX(), -0.7f);  // walked off to the left
    EXPECT_EQ(role->getLocalZOrder(), 3);
    // It stays out there until the hall clears the day.
    EXPECT_EQ(role->getParent(), hallNode);
}

TEST_F(RoleArmatureTest, TheWantedSnackEarnsThreeStars) {
    RoleArmature* role = seatedCustomer();
    // The flag is set by hand in place of serving the snack, and before the rating, which fixes
    // starCount as it starts.
    role->gotWantedSnack = true;
    eatAndCheckOut(role);
    SoundManage::instance()->takePlayedSounds();
    bool done = false;
    role->showRateAnimation(2, [&] { done = true; });
    EXPECT_EQ(role->starCount, 3);
    // The stars come one after another: after 18 frames two have sounded, and the third follows
    // within the next 12. Since taking empties the list, the second count is 1 and not 3.
    seconds(0.3f);
    EXPECT_EQ(count(SoundManage::instance()->takePlayedSounds(), 77), 2);
    seconds(0.2f);
    EXPECT_EQ(count(SoundManage::instance()->takePlayedSounds(), 77), 1);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(Widget::seekNodeByName(role, "Img_Star3")->getScale(), 1.0f);
    EXPECT_FALSE(done);
    seconds(1.5f);
    EXPECT_TRUE(done);
}

TEST_F(RoleArmatureTest, EatingLeftForAWhileGoesOnCountingOnReturn) {
    RoleArmature* role = seatedCustomer();
    role->showEat();
    seconds(4.1f);
    // A second showEat must neither reset the ticks nor leave two timers running. A reset would
    // put the bill at about 14 s, and two timers would bring it well before ten.
    role->showEat();  // the hall is shown again
    EXPECT_EQ(role->getEatTicks(), 4);
    // The total is now 9.8 s, and 10.2 s after the next wait, so the tenth tick has to fall
    // between them.
    seconds(5.7f);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_EATING);
    seconds(0.4f);
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_CHECKOUT);
    EXPECT_EQ(servedSeats.size(), 1u);
}

TEST_F(RoleArmatureTest, EndingAWalkAtOncePutsItWhereItWasGoing) {
    RoleArmature* walkingIn = customer();
    walkingIn->startGo();
    seconds(0.5f);
    walkingIn->finishWalkInstance();
    expectAt(walkingIn, kBarSpot);
    EXPECT_EQ(walkingIn->getRoleStatus(), ROLE_STATUS_AT_BAR);
    EXPECT_TRUE(shown(walkingIn, "Image_Tip"));
    EXPECT_FLOAT_EQ(part(walkingIn, "Image_Tip")->getScale(), 1.0f);

    tap(part(walkingIn, "Image_Tip"));
    seconds(0.5f);
    walkingIn->finishWalkInstance();
    expectAt(walkingIn, kSeat);
    EXPECT_EQ(walkingIn->getRoleStatus(), ROLE_STATUS_SEATED);
    EXPECT_EQ(walkingIn->getLocalZOrder(), 7);
    EXPECT_TRUE(shown(walkingIn, "Image_Dialog"));
}

TEST_F(RoleArmatureTest, ARouteWithoutABarOrAnUnknownRouteChangesLittle) {
    RoleArmature* noBar = customer(3);
    noBar->startGo();
    seconds(0.2f);
    // Route 3 has neither a waiting step (2) nor a sitting one (5), so there is no place to jump
    // to: the animation goes idle but the status stays walking.
    noBar->finishWalkInstance();
    EXPECT_EQ(noBar->getRoleStatus(), ROLE_STATUS_WALKING);
    EXPECT_EQ(noBar->getCurrentAnimationName(), "idle");

    // Route 99 is not in the table. startGo still sets the walking status, but no step runs and
    // the customer stays at the origin.
    RoleArmature* lost = customer(99);
    lost->startGo();
    seconds(1);
    EXPECT_EQ(lost->getRoleStatus(), ROLE_STATUS_WALKING);
    expectAt(lost, {0, 0});
}

TEST_F(RoleArmatureTest, ARouteEndingOnAWalkStopsShortOfItsLastPoint) {
    RoleArmature* through = customer(3);  // place, walk in, then a step that does nothing
    through->startGo();
    seconds(2);
    // The walk to the inner point is carried out because another step follows it. This is why
    // routes 2 and 3 end with a 6.
    expectAt(through, kInside);
    EXPECT_EQ(through->getRoleStatus(), ROLE_STATUS_AT_BAR);  // a seatless route's end
    EXPECT_TRUE(shown(through, "Image_Dialog"));

    RoleArmature* shortOne = customer(4);  // place, then a last walk that never moves
    shortOne->startGo();
    seconds(2);
    // With the walk as its last entry, route 4 ends on the point where the customer was placed,
    // yet the status still changes as at a normal end.
    expectAt(shortOne, kOutside);
    EXPECT_EQ(shortOne->getRoleStatus(), ROLE_STATUS_AT_BAR);
}

// The hall's own routes, once they are shipped: every seat's way in passes the door, stops at
// its bar slot, sits at the seat; its way out passes the door again.
class RoleArmatureHallTest : public testing_support::GameFrameTest {
protected:
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
    // Runs frames until the customer stops walking; false if it is still walking after a minute.
    static bool walkOn(RoleArmature* role) {
        // The status is checked before each frame, so a customer that is not walking yet makes
        // this return true at once. Call it only after the walk has begun. 3600 frames are the
        // minute.
        for (int i = 0; i < 3600 && role->getRoleStatus() == ROLE_STATUS_WALKING; ++i) frame();
        return role->getRoleStatus() != ROLE_STATUS_WALKING;
    }
};

TEST_F(RoleArmatureHallTest, EverySeatsRoutesWalkThroughTheDoorToTheBarAndTheSeat) {
    if (!ItemList::getInstance()->getDeskPathByID(1, 1)) GTEST_SKIP() << "no hall routes yet";
    engine::Node* hallNode = engine::Node::create();
    scene->addChild(hallNode);
    int doors = 0;
    auto& centre = engine::NotificationCenter::instance();
    centre.addObserver(this, ENotify_OpenDoor, [&](const std::any&) { ++doors; });
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        RoleArmature* role =
            RoleArmature::create(RoleList::getInstance()->getRoleByID((seat - 1) % 4 + 1), 0.7f);
        ASSERT_NE(role, nullptr);
        // Routes come in pairs by seat: seat 3 goes in on 5 and out on 6. Customers and bar slots
        // repeat after four, so seat 6 gets customer 2 and slot 2.
        role->goPathId = 2 * seat - 1;
        role->backPathId = 2 * seat;
        role->barTag = (seat - 1) % 4 + 1;
        role->seatNo = seat;
        hallNode->addChild(role, -3);
        // Counted afresh for each seat; earlier customers are still in the hall but have finished
        // their routes, so they open no doors.
        doors = 0;
        role->startGo();
        ASSERT_TRUE(walkOn(role));
        EXPECT_TRUE(role->isArrivedAtBar());
        EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_AT_BAR);
        seconds(1);  // the tip bubble pops in
        Widget* tip = Widget::seekWidgetByName(role, "Image_Tip");
        const engine::Rect r = tip->getWorldRect();
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, {r.getMidX(), r.getMidY()});
        frame();
        events.dispatchTouchEnded(0, {r.getMidX(), r.getMidY()});
        // No callback was set on this customer, so the tip sends it on by itself. No frame runs
        // after the finger goes up either: the status must already be walking or walkOn would
        // return too early.
        ASSERT_TRUE(walkOn(role));
        EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_SEATED);
        EXPECT_EQ(role->getCurrentAnimationName(), "sit");
        role->happyAndGoBack();
        // Outlasts the one-second hold before leaving. Without it walkOn would find the customer
        // still seated and return true before the way out had begun.
        seconds(1.1f);
        ASSERT_TRUE(walkOn(role));
        // One opening on the way in and one on the way out.
        EXPECT_EQ(doors, 2);
    }
    // The observer holds a reference to the local counter, so it must not stay registered once the
    // function has returned.
    centre.removeAllObservers(this);
}

// The four customers at the bar and seated, drawn as the hall shows them (scale 0.7), with
// plain furniture behind them so that the seat height and the bubbles can be judged by eye.
// The pictures go to $SNACK_SHOTS_DIR as role_cast.png and role_service.png.
class RoleArmatureShotTest : public testing_support::GameFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        engine::NotificationCenter::instance().resetForTests();
        // Spots 0 to 3 stand at the bar at height 380 and 4 to 7 sit at height 90, with x at 140,
        // 360, 580 and 800 in both rows. Spot 5, for example, is at (360, 90).
        for (int i = 0; i < 8; ++i) {
            const bool atBar = i < 4;
            const engine::Vec2 at{140.0f + 220.0f * static_cast<float>(i % 4),
                                  atBar ? 380.0f : 90.0f};
            addPot(i + 1, at);
            // Both steps use the same point, so the customer is placed and then waits or sits
            // without walking. Odd spots face left.
            addPath(i + 1, {i + 1, i + 1}, atBar ? "0,2" : "0,5", i % 2 ? -1 : 1);
            spots.push_back(at);
        }
        // Walkers for the third picture: from the middle strip, two to each side.
        for (int i = 0; i < 4; ++i) {
            const float face = i % 2 ? -1.0f : 1.0f;
            const engine::Vec2 from{180.0f + 200.0f * static_cast<float>(i), 240.0f};
            addPot(9 + i, from);
            // Starting points have ids 9 to 12 and targets 13 to 16. Walker 1 goes left from x 380
            // to -20, 400 points or about 4 s. The closing 6 keeps the walk from being the last
            // step, which would not move.
            addPot(13 + i, {from.x + face * 400, from.y});
            addPath(9 + i, {9 + i, 13 + i, 13 + i}, "0,1,6", static_cast<int>(face));
        }
        // The helpers only gather rows of text, so points and routes must be added before this,
        // where the rows are wrapped into arrays and parsed.
        pots = JsonReader::parse("[" + potText + "]", nullptr);
        paths = JsonReader::parse("[" + pathText + "]", nullptr);
        ItemList::Tables tables;
        tables.pot = pots.get();
        tables.deskPath = paths.get();
        tables.snacks = ConfigDataCenter::instance()->snacks();
        hall = std::make_unique<ItemList>(tables, dots);
        RoleRoutes::useTable(hall.get());
    }
    void TearDown() override {
        RoleRoutes::useTable(nullptr);
        GameFrameTest::TearDown();
    }
    // Writes the point twice under one name, in the dot map for its place and in the table text
    // for its id, because a route finds its place through both.
    void addPot(int id, engine::Vec2 at) {
        const std::string name = "Dot_" + std::to_string(id);
        dots[name] = at;
        potText += (potText.empty() ? "" : ",") + std::string(R"({"ID":)") + std::to_string(id) +
                   R"(,"Dot":")" + name + R"(","Zorder":1})";
    }
    // A route through the points with the step codes, facing one way all along.
    void addPath(int id, const std::vector<int>& points, const std::string& codes, int face) {
        // Points and facings are joined here and the codes come ready as text, so the caller must
        // give as many codes as points. Points {2, 2} with face -1 give "{2,2}" and "{-1,-1}".
        std::string list, faces;
        for (int point : points) {
            list += (list.empty() ? "" : ",") + std::to_string(point);
            faces += (faces.empty() ? "" : ",") + std::to_string(face);
        }
        pathText += (pathText.empty() ? "" : ",") + std::string(R"({"ID":)") + std::to_string(id) +
                    R"(,"DeskTag":1,"Pots":"{)" + list + R"(}","Actions":"{)" + codes +
                    R"(}","ScaleXs":"{)" + faces + R"(}","Delay":0,"IsBack":0})";
    }
    // A café wall and floor, a bar counter behind the standing row, chairs and tables for the
    // seated row.
    engine::Node* cafe() {
        engine::Node* room = engine::Node::create();
        room->addChild(engine::LayerColor::create({243, 226, 196, 255}, 960, 640));
        auto* draw = engine::DrawNode::create();
        const engine::Color4F wood(engine::Color4B{205, 132, 66, 255}),
            woodDark(engine::Color4B{142, 81, 40, 255}), floor(engine::Color4B{226, 196, 150, 255});
        draw->drawSolidRect({0, 0}, {960, 60}, floor);
        draw->drawSolidRect({0, 330}, {960, 350}, floor);
        draw->drawSolidRect({40, 350}, {920, 440}, woodDark);
        draw->drawSolidRect({30, 440}, {930, 456}, wood);
        for (int i = 4; i < 8; ++i) {
            const engine::Vec2 at = spots[static_cast<size_t>(i)];
            const float f = i % 2 ? -1.0f : 1.0f;  // the side the customer faces
            // The seat top 40 points (28 at 0.7) over the customer's feet, its back behind them.
            draw->drawSolidRect({at.x - 26, at.y + 22}, {at.x + 26, at.y + 28}, wood);
            // The chair's back goes on the side away from the facing, while the table below goes
            // in front: facing right, the back is at about x - 26 and the table runs from x + 40
            // to x + 110.
            draw->drawSolidRect({at.x - f * 26 - 4, at.y + 22}, {at.x - f * 26 + 4, at.y + 90},
                                wood);
            draw->drawSolidRect({at.x - 22, at.y - 12}, {at.x - 16, at.y + 22}, woodDark);
            draw->drawSolidRect({at.x + 16, at.y - 12}, {at.x + 22, at.y + 22}, woodDark);
            draw->drawSolidRect({at.x + f * 40, at.y + 52}, {at.x + f * 110, at.y + 60}, wood);
            draw->drawSolidRect({at.x + f * 72, at.y - 12}, {at.x + f * 78, at.y + 52}, woodDark);
        }
        room->addChild(draw);
        return room;
    }
    std::vector<RoleArmature*> castOf(engine::Node* room) {
        std::vector<RoleArmature*> cast;
        for (int i = 0; i < 8; ++i) {
            RoleArmature* role =
                RoleArmature::create(RoleList::getInstance()->getRoleByID(i % 4 + 1), 0.7f);
            EXPECT_NE(role, nullptr);
            // A customer that cannot be made is left out, which would shift the later ones, so the
            // caller checks that there are eight before using indexes.
            if (!role) continue;
            role->goPathId = i + 1;
            role->barTag = 1;
            // Snacks 1 to 6 go to the first six customers, and the last two get 5 and 6 again in
            // place of 7 and 8.
            role->wantedSnack = i + 1 - 2 * (i >= 6);
            room->addChild(role, 2);
            role->startGo();
            cast.push_back(role);
        }
        return cast;
    }

    std::unique_ptr<rapidjson::Document> pots, paths;
    std::unique_ptr<ItemList> hall;
    std::vector<engine::Vec2> spots;
    hall_dots::DotMap dots;
    std::string potText, pathText;
};

TEST_F(RoleArmatureShotTest, TheCastAtTheBarAndSeated) {
    engine::Node* room = cafe();
    scene->addChild(room);
    const std::vector<RoleArmature*> cast = castOf(room);
    ASSERT_EQ(cast.size(), 8u);
    // A second and a half, enough for the bubbles to pop in before the picture.
    frames(90);
    for (size_t i = 0; i < cast.size(); ++i) {
        EXPECT_EQ(cast[i]->getRoleStatus(), i < 4 ? ROLE_STATUS_AT_BAR : ROLE_STATUS_SEATED);
    }
    shot("role_cast");
    cast[4]->showEat();
    cast[5]->showCheckOut();
    cast[6]->showCheckOut();
    cast[7]->hideDialog();  // as a tap on its check-out bubble would
    cast[7]->gotWantedSnack = true;
    // No callback is needed here, as the picture only wants the stars on screen. The 80 frames
    // that follow are about 1.3 s, and the three-star test above still finds its rating running
    // after 1.5 s.
    cast[7]->showRateAnimation(0, nullptr);
    frames(80);
    EXPECT_EQ(cast[4]->getCurrentAnimationName(), "eat");
    shot("role_service");
}

TEST_F(RoleArmatureShotTest, WalkersFaceTheWayTheyGo) {
    scene->addChild(engine::LayerColor::create({243, 226, 196, 255}, 960, 640));
    std::vector<RoleArmature*> walkers;
    for (int i = 0; i < 4; ++i) {
        RoleArmature* role =
            RoleArmature::create(RoleList::getInstance()->getRoleByID(i + 1), 0.7f);
        ASSERT_NE(role, nullptr);
        role->goPathId = 9 + i;
        role->barTag = 1;
        scene->addChild(role);
        role->startGo();
        walkers.push_back(role);
    }
    // A third of a second covers about 33 of the 400 points, so the walkers are caught in
    // mid-walk, well before their routes end.
    frames(20);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(walkers[static_cast<size_t>(i)]->getCurrentAnimationName(), "walk");
        EXPECT_FLOAT_EQ(walkers[static_cast<size_t>(i)]->getScaleX(), i % 2 ? -0.7f : 0.7f);
    }
    shot("role_walk");
}

}  // namespace
