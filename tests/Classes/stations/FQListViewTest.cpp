// [stations][FQListView] the ingredient list by touches: the 3-point tap rule, the first-look
// scroll from the far end before taps are taken, lists that fit, the arrows, the lock marks
// and what a tap on a locked entry does, and the swap of items between layers.
#include "stations/FQListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "Entity/ItemList.h"
#include "data/Permission.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/LayerColor.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "hall/NavMenuForm.h"
#include "rewards/UnlockItemForm.h"
#include "support/CafeFixture.h"
#include "support/ListTouches.h"
#include "support/LogCapture.h"
#include "support/RectChecks.h"
#include "support/TempDir.h"

namespace {

using engine::Vec2;
using engine::ui::ScrollView;
using testing_support::apart;
using testing_support::inside;
using testing_support::listFrames;
using testing_support::pickListItem;
using testing_support::touchListItem;
using testing_support::waitForListTaps;

// The lock tests address these entries by id and expect this split of free, video and coin
// entries, so a change to the layer's locks changes their tables too.
constexpr int kToppings = 11;  // pizza topping 1: 1, 2 free, 3 by video, 4 by coins
constexpr int kToppings2 = 12;
// Six entries overflow a horizontal bar as well as a vertical one, while the toppings fit a
// horizontal one; the scroll tests need both cases.
constexpr int kDonutSauces = 5;  // six of them

// A station as the list sees it: it builds the list for a layer, hears the picks, moves the
// selection and refreshes the lock marks on "ENotify_Refresh".
class ListStation : public Form {
public:
    ListStation() : Form(WINDOW_ID_PIZZA_SAUCE) {
        // The lambda captures `this`, so the observer has to go before the station does. The
        // destructor removes it; without that, a refresh posted after a case has dropped its
        // station would call into a dead object.
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_Refresh, [this](const std::any& object) { refresh(object); });
    }
    ~ListStation() override { engine::NotificationCenter::instance().removeAllObservers(this); }
    static ListStation* createInst() { return makeForm<ListStation>(); }

    // The callback looks up `list` when the tap comes, not when the entry is made. So entries can
    // be created before the list that holds them, and those made later for resetItems() report to
    // the same `picks`. The selection moves only because the callback asks for it.
    std::vector<FQListItem*> itemsOf(int type, int kind) {
        return FQListView::createItems(type, kind, this, [this](FQListItem* item) {
            picks.push_back(item->getFId());
            list->selectItemsWithId(item->getFId());
        });
    }
    // gtest's ASSERT macros need a function that returns void, so the list is handed over through
    // the member and not as a result.
    void build(int type, int kind) {
        list = FQListView::create(itemsOf(type, kind), kind);
        ASSERT_NE(list, nullptr);
        const engine::Size w = getWindowSize();
        // A horizontal list sits in the middle near the bottom, a vertical one at the right edge.
        // In a window of 960 by 640 points that is (480, 128) and (960, 384).
        list->setPosition(kind == EItemType_Horizontal ? Vec2{w.width / 2, 0.2f * w.height}
                                                       : Vec2{w.width, 0.6f * w.height});
        addChild(list);
    }
    // The observer is there from the constructor on, so a refresh may arrive before build() has
    // made the list.
    void refresh(const std::any&) override {
        if (list) list->freshItems();
    }

    // Null until build(), then a child of this station.
    FQListView* list = nullptr;
    // Ids in the order they were picked. A tap on a locked entry adds nothing, which is how the
    // tests tell a refused tap from a pick.
    std::vector<int> picks;
};

// The helpers below read the list through `station`, so they can be used only after openStation().
class FQListViewTest : public testing_support::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // Permission is a singleton, so a video unlock would outlast the test that made it. It is
        // cleared on both sides of a test: a leftover cannot hide a mark here, and none is passed
        // on to other suites.
        Permission::getInstance()->resetVideoLocks();
    }
    void TearDown() override {
        Permission::getInstance()->resetVideoLocks();
        GameScreenTest::TearDown();
    }
    // A station with the list of that layer, shown and ready for taps.
    ListStation* openStation(int type, int kind = EItemType_Vertical) {
        // Overwrites `station` but leaves an earlier one in the scene. Tests that open one after
        // another remove the old one themselves; the picture test keeps both on purpose.
        station = ListStation::createInst();
        scene->addChild(station, 1);
        station->build(type, kind);
        frame();
        // This only starts the show. Taps are taken after the slide or fade and, for an
        // overflowing list, after the overview, so callers use waitForListTaps() or count frames.
        station->list->showAni();
        return station;
    }
    FQListView* list() const { return station->list; }
    FQListItem* item(int id) const { return list()->getItemById(id); }
    bool coinMark(int id) const { return visibleChild(id, "Img_CoinLock"); }
    bool videoMark(int id) const { return visibleChild(id, "Img_VideoLock"); }
    // A mark the entry does not have counts as not shown. Only a case that expects true proves
    // that the widget name is right.
    bool visibleChild(int id, const char* name) const {
        engine::ui::Widget* mark = Form::getChildWidgetByName(item(id), name);
        return mark && mark->isVisible();
    }
    // For both kinds of list "Img_ToUp" stands for more entries towards the start and "Img_ToDown"
    // for more towards the end; in a horizontal list these are left and right.
    bool arrow(const char* name) const {
        engine::ui::Widget* widget = Form::getChildWidgetByName(list()->getBar(), name);
        return widget && widget->isVisible();
    }
    // Sets the host's reply to the question whether a rewarded video is ready. Give it before
    // openStation() to have it in the first marks; a later change shows at the next freshItems().
    void videoReady(bool ready) { host->answer("isHaveInspiration", ready); }

    ListStation* station = nullptr;
};

// ---------------------------------------------------------------- taps

TEST_F(FQListViewTest, AFingerThatMovedAtMostThreePointsSelects) {
    struct Case {
        Vec2 moved;
        bool selects;
    };
    // The rule is the straight distance, with 3 itself included, and not a limit on each axis.
    // (2.1, 2.1) is about 2.97 long and selects; (-2.9, 2.9) is about 4.1 long and does not,
    // though neither part reaches 3.
    const Case cases[] = {{{0, 0}, true},         {{3, 0}, true},   {{0, -3}, true},
                          {{2.1f, 2.1f}, true},   {{4, 0}, false},  {{0, 4}, false},
                          {{-2.9f, 2.9f}, false}, {{0, -20}, false}};
    openStation(kToppings);
    ASSERT_TRUE(waitForListTaps(list()));
    for (const Case& c : cases) {
        // One station serves all the cases, so picks of the case before must not be counted again.
        station->picks.clear();
        touchListItem(item(1), c.moved);
        listFrames(40);  // a drag that scrolled settles
        EXPECT_EQ(station->picks.size(), c.selects ? 1u : 0u)
            << "moved " << c.moved.x << "," << c.moved.y;
    }
}

TEST_F(FQListViewTest, PickingMarksExactlyThePickedEntry) {
    openStation(kToppings);
    ASSERT_TRUE(waitForListTaps(list()));
    // Drops the sounds recorded so far, so that the button sound found below comes from this tap.
    SoundManage::instance()->takePlayedSounds();
    pickListItem(list(), 2);
    EXPECT_EQ(station->picks, std::vector<int>{2});
    EXPECT_EQ(item(2)->getName(), "topping1_pepper");  // scripts tap entries by key
    const std::vector<int> played = SoundManage::instance()->takePlayedSounds();
    EXPECT_NE(std::find(played.begin(), played.end(), RES_SOUND_BUTTON), played.end());
    for (int id = 1; id <= 4; ++id) {
        // The entry's own flag and the picture the player sees are checked separately, as one
        // could change without the other.
        EXPECT_EQ(item(id)->getIsSelected(), id == 2) << id;
        EXPECT_EQ(visibleChild(id, "Img_SingleSel"), id == 2) << id;
    }
    // A second pick shows that the mark moves; a single pick could not show that the old mark is
    // cleared.
    pickListItem(list(), 1);
    EXPECT_FALSE(visibleChild(2, "Img_SingleSel"));
    EXPECT_TRUE(visibleChild(1, "Img_SingleSel"));
}

// ---------------------------------------------------------------- showing

TEST_F(FQListViewTest, AnOverflowingListScrollsFromItsFarEndBeforeTakingTaps) {
    openStation(kToppings);
    engine::ui::Widget* bar = list()->getBar();
    EXPECT_FLOAT_EQ(bar->getPositionX(), bar->getContentSize().width);  // out of the window
    frames(30);
    touchListItem(item(1));  // during the slide-in
    frames(30);              // the slide ends after 60 frames
    EXPECT_NEAR(bar->getPositionX(), 0, 0.01f);
    EXPECT_TRUE(list()->isOverviewRunning());
    frames(10);
    // The overview starts at 100 percent and drops 1.5 a frame. Twelve steps give 82, and the
    // margin of two steps accepts anything from 10 to 14, so frames spent on the touches do not
    // matter.
    EXPECT_NEAR(list()->getOverviewPercent(), 100 - 1.5f * 12, 1.5f * 2);
    EXPECT_NEAR(list()->getListView()->getScrolledPercentVertical(), list()->getOverviewPercent(),
                0.01f);
    touchListItem(item(1));  // during the overview
    // Covers both early touches, the one during the slide and the one during the overview.
    EXPECT_TRUE(station->picks.empty());
    EXPECT_FALSE(list()->getListView()->isTouchEnabled());
    // 66 steps leave 1 percent and the 67th would go below nought, so the exact 0 expected below
    // also checks that the last step is cut off there.
    frames(60);  // 100 / 1.5 = 67 steps in all
    EXPECT_FALSE(list()->isOverviewRunning());
    EXPECT_FLOAT_EQ(list()->getOverviewPercent(), 0);
    EXPECT_NEAR(list()->getListView()->getScrolledPercentVertical(), 0, 0.01f);
    EXPECT_TRUE(list()->getIsTouch());
    EXPECT_TRUE(list()->getListView()->isTouchEnabled());
    EXPECT_FALSE(arrow("Img_ToUp"));
    EXPECT_TRUE(arrow("Img_ToDown"));
    touchListItem(item(1));
    EXPECT_EQ(station->picks, std::vector<int>{1});
}

TEST_F(FQListViewTest, WhetherTheListScrollsDependsOnWhatFits) {
    struct Case {
        int type, kind;
        bool overflows;
    };
    // The same four toppings overflow the vertical bar and fit the horizontal one, so the outcome
    // depends on the room in the bar and not on the layer or the kind alone.
    const Case cases[] = {{kToppings, EItemType_Vertical, true},
                          {kToppings, EItemType_Horizontal, false},
                          {kDonutSauces, EItemType_Horizontal, true}};
    for (const Case& c : cases) {
        openStation(c.type, c.kind);
        // One frame past the 60 of the show: a list that fits takes taps by now, while an
        // overflowing one has only begun its overview.
        frames(61);  // the slide or fade is over
        EXPECT_EQ(list()->isOverviewRunning(), c.overflows) << c.type << "/" << c.kind;
        EXPECT_EQ(item(1)->getIsClick(), !c.overflows);
        EXPECT_EQ(list()->getListView()->isTouchEnabled(), false);
        // Enough for the 67 steps of the overview. A list that fits still has its ListView closed
        // to touches afterwards: its entries can be tapped, but there is nothing to drag.
        frames(70);
        EXPECT_TRUE(item(1)->getIsClick());
        EXPECT_EQ(list()->getListView()->isTouchEnabled(), c.overflows);
        engine::ui::Widget* bar = list()->getBar();
        EXPECT_FALSE(Form::getChildWidgetByName(bar, "Img_ToUp")->isVisible());
        EXPECT_EQ(Form::getChildWidgetByName(bar, "Img_ToDown")->isVisible(), c.overflows);
        // Taken out so that the next case's list is alone in the scene.
        station->removeFromParent();
    }
}

TEST_F(FQListViewTest, ArrowsFollowTheBounces) {
    using E = ScrollView::EventType;
    struct Case {
        int kind;
        E event;
        bool up, down;
    };
    // The two kinds listen to different events at the far end: BOUNCE_BOTTOM for a vertical list,
    // SCROLL_TO_RIGHT for a horizontal one. The other events in the table, BOUNCE_RIGHT among
    // them, count as being somewhere in between and show both arrows.
    const Case cases[] = {
        {EItemType_Vertical, E::BOUNCE_TOP, false, true},
        {EItemType_Vertical, E::BOUNCE_BOTTOM, true, false},
        {EItemType_Vertical, E::SCROLLING, true, true},
        {EItemType_Vertical, E::SCROLL_TO_TOP, true, true},
        {EItemType_Horizontal, E::BOUNCE_LEFT, false, true},
        {EItemType_Horizontal, E::SCROLL_TO_RIGHT, true, false},
        {EItemType_Horizontal, E::BOUNCE_RIGHT, true, true},
    };
    for (const Case& c : cases) {
        openStation(kDonutSauces, c.kind);
        // The event is handed straight to the handler, so the arrows follow from the event alone
        // and not from where the list has really scrolled to.
        list()->onTouchScrollCallback(list()->getListView(), c.event);
        engine::ui::Widget* bar = list()->getBar();
        EXPECT_EQ(Form::getChildWidgetByName(bar, "Img_ToUp")->isVisible(), c.up);
        EXPECT_EQ(Form::getChildWidgetByName(bar, "Img_ToDown")->isVisible(), c.down);
        station->removeFromParent();
    }
}

// A finger pulling the list past an end lets it spring back: the arrow to the other way shows.
TEST_F(FQListViewTest, DraggingPastAnEndTurnsTheArrows) {
    openStation(kToppings);
    ASSERT_TRUE(waitForListTaps(list()));
    const engine::Rect window = list()->getListView()->getWorldRect();
    const Vec2 middle{window.getMidX(), window.getMidY()};
    struct Case {
        float fingerUp;  // points the finger travels upwards
        bool up, down;
    };
    // The cases build on each other. The first pulls the content up to its far end, and the second
    // starts from there and pulls it back to the top, so their order matters.
    const Case cases[] = {{300, true, false}, {-300, false, true}};
    for (const Case& c : cases) {
        testing_support::fingerDragSlowly(middle - Vec2{0, c.fingerUp / 2},
                                          middle + Vec2{0, c.fingerUp / 2});
        // Time for the list to spring back, since the arrows are read after the bounce.
        listFrames(90);
        EXPECT_EQ(arrow("Img_ToUp"), c.up) << c.fingerUp;
        EXPECT_EQ(arrow("Img_ToDown"), c.down) << c.fingerUp;
    }
    EXPECT_TRUE(station->picks.empty());  // drags pick nothing
}

// Half a point of rounding allowed where lock marks meet the list's edges and its arrows.
constexpr float kEdgeSlack = 0.5f;

// At either end of a scroll the list shows whole entries: every lock mark in sight lies wholly
// inside the list and under no arrow of the bar.
TEST_F(FQListViewTest, NoLockMarkIsCutOrUnderAnArrowAtEitherEnd) {
    using E = ScrollView::EventType;
    struct Case {
        int type, kind;
        E farEnd;
    };
    const Case cases[] = {{kToppings, EItemType_Vertical, E::BOUNCE_BOTTOM},
                          {kDonutSauces, EItemType_Horizontal, E::BOUNCE_RIGHT}};
    videoReady(true);
    for (const Case& c : cases) {
        openStation(c.type, c.kind);
        ASSERT_TRUE(waitForListTaps(list()));
        for (int end = 0; end < 2; ++end) {
            ScrollView* view = list()->getListView();
            if (end == 1) {
                c.kind == EItemType_Vertical ? view->jumpToBottom() : view->jumpToRight();
                list()->onTouchScrollCallback(view, c.farEnd);
                frame();
            }
            const engine::Rect shown = view->getWorldRect();
            int marks = 0;
            for (const engine::RefPtr<FQListItem>& entry : list()->getItems()) {
                for (const char* name : {"Img_CoinLock", "Img_VideoLock"}) {
                    engine::ui::Widget* mark = Form::getChildWidgetByName(entry.get(), name);
                    if (!mark || !mark->isVisible()) continue;
                    const engine::Rect r = mark->getWorldRect();
                    if (apart(r, shown, kEdgeSlack)) continue;  // scrolled out of sight
                    ++marks;
                    SCOPED_TRACE(std::string(name) + " of entry " +
                                 std::to_string(entry->getFId()) + (end ? " at the far end" : ""));
                    EXPECT_TRUE(inside(r, shown, kEdgeSlack));
                    for (const char* arrowName : {"Img_ToUp", "Img_ToDown"}) {
                        engine::ui::Widget* a =
                            Form::getChildWidgetByName(list()->getBar(), arrowName);
                        if (!a || !a->isVisible()) continue;
                        EXPECT_TRUE(apart(a->getWorldRect(), r, kEdgeSlack)) << arrowName;
                    }
                }
            }
            EXPECT_GT(marks, 0) << c.type << (end ? " at the far end" : "");
        }
        station->removeFromParent();
    }
}

// ---------------------------------------------------------------- locks

// The menu bar over the station with its station face, as in the café.
NavMenuForm* addMenuBar(engine::Scene* scene) {
    // The menu bar keeps the key of the entry whose video is playing and hears the reward, so
    // tests that play a video need it in the scene.
    NavMenuForm* menu = NavMenuForm::createInst();
    scene->addChild(menu, 3);
    menu->showGameMenu();
    return menu;
}

TEST_F(FQListViewTest, LockMarksFollowPermissionsAndTheVideo) {
    struct Case {
        bool video;                 // a rewarded video is ready
        const char* unlocked;       // a key bought (saved) beforehand
        const char* videoUnlocked;  // a key watched this run
        bool coin3, video3, coin4;  // marks of entries 3 (video lock) and 4 (coin lock)
    };
    // Entry 3 is topping1_olives and entry 4 topping1_corn. An entry shows at most one mark: entry
    // 3 falls back to the coin mark while no video is ready, and loses both once bought or
    // watched. Entry 4 keeps its coin mark whether or not a video is ready.
    const Case cases[] = {
        {false, nullptr, nullptr, true, false, true},
        {true, nullptr, nullptr, false, true, true},
        {true, "topping1_corn", nullptr, false, true, false},
        {false, "topping1_olives", nullptr, false, false, true},
        {true, nullptr, "topping1_olives", false, false, true},
    };
    for (const Case& c : cases) {
        // A bought key is saved, so it would carry over into the next case; both are locked again
        // before the case sets its own.
        for (const char* key : {"topping1_olives", "topping1_corn"}) {
            Permission::getInstance()->lockItemPermission(key);
        }
        Permission::getInstance()->resetVideoLocks();
        // The reply and the unlocks have to be in place before openStation(), because the marks
        // are read below with no refresh in between.
        videoReady(c.video);
        if (c.unlocked) Permission::getInstance()->unlockItemPermission(c.unlocked);
        if (c.videoUnlocked) Permission::getInstance()->setVideoUnlock(c.videoUnlocked);
        openStation(kToppings);
        EXPECT_FALSE(coinMark(1) || videoMark(1) || coinMark(2) || videoMark(2));
        EXPECT_EQ(coinMark(3), c.coin3);
        EXPECT_EQ(videoMark(3), c.video3);
        EXPECT_EQ(coinMark(4), c.coin4);
        EXPECT_FALSE(videoMark(4));
        station->removeFromParent();
    }
}

TEST_F(FQListViewTest, AVideoReadyLaterShowsOnTheNextFresh) {
    openStation(kToppings);
    EXPECT_TRUE(coinMark(3));
    videoReady(true);
    // Goes the way a real refresh does: the station's observer calls refresh(), which calls
    // freshItems().
    engine::NotificationCenter::instance().post(ENotify_Refresh);
    EXPECT_FALSE(coinMark(3));
    EXPECT_TRUE(videoMark(3));
}

TEST_F(FQListViewTest, TappingALockedEntryUnlocksInsteadOfPicking) {
    NavMenuForm* menu = addMenuBar(scene);
    struct Case {
        int id;
        bool video;
        bool opensUnlock, playsVideo;
    };
    // Only entry 3 with a video ready goes straight to the video. Without one it opens the unlock
    // screen like the coin entry, for which a ready video makes no difference.
    const Case cases[] = {{4, false, true, false},
                          {4, true, true, false},
                          {3, false, true, false},
                          {3, true, false, true}};
    for (const Case& c : cases) {
        videoReady(c.video);
        // Reset for each case, so that the key checked at the end was set by this tap.
        menu->setPreVedioKey("");
        openStation(kToppings);
        ASSERT_TRUE(waitForListTaps(list()));
        (void)host->takeNewCalls();
        pickListItem(list(), c.id);
        EXPECT_TRUE(station->picks.empty());
        auto* unlock =
            dynamic_cast<UnlockItemForm*>(UIManager::instance()->findForm(WINDOW_ID_UNLOCK_ITEM));
        EXPECT_EQ(unlock != nullptr, c.opensUnlock) << c.id << " video " << c.video;
        if (unlock) {
            EXPECT_EQ(unlock->getItemType(), EItemType_Vertical);
            EXPECT_EQ(unlock->getFType(), kToppings);
            EXPECT_EQ(unlock->getFId(), c.id);
            // Otherwise findForm() would find this screen again in the next case, where none may
            // be expected.
            unlock->removeFromParent();
        }
        const std::vector<snack::HostCall> calls = host->takeNewCalls();
        const bool played =
            std::find(calls.begin(), calls.end(),
                      snack::HostCall{"showInspiration", "unlock_item_video"}) != calls.end();
        EXPECT_EQ(played, c.playsVideo);
        EXPECT_EQ(menu->getPreVedioKey(), c.playsVideo ? "topping1_olives" : "");
        station->removeFromParent();
    }
}

// The video's reward reaches the menu bar, which unlocks the entry for this run; the reward
// pop-up's close refreshes the station and the mark goes.
TEST_F(FQListViewTest, AWatchedVideoUnlocksTheEntryForThisRun) {
    NavMenuForm* menu = addMenuBar(scene);
    videoReady(true);
    openStation(kToppings);
    ASSERT_TRUE(waitForListTaps(list()));
    pickListItem(list(), 3);
    EXPECT_EQ(menu->getPreVedioKey(), "topping1_olives");
    // Stands in for the host's report that the video was watched. The text is the same one the
    // list passed to showInspiration, which ties the reward to the unlocking of an entry.
    engine::NotificationCenter::instance().post(ENotify_IncentiveAd_Reward,
                                                std::string("unlock_item_video"));
    seconds(0.3f);
    ASSERT_NE(UIManager::instance()->findForm(WINDOW_ID_BUY_SUCCESS), nullptr);
    // The unlock alone does not touch the marks; they change with the refresh sent when the pop-up
    // closes.
    EXPECT_TRUE(videoMark(3));
    tap(find("Panel_Game"));
    seconds(0.5f);
    EXPECT_FALSE(videoMark(3) || coinMark(3));
    EXPECT_TRUE(Permission::getInstance()->isVideoUnlock("topping1_olives"));
    // Watching and buying are kept apart: the key counts as unlocked by video but not as bought,
    // so it holds for this run only.
    EXPECT_FALSE(Permission::getInstance()->getItemPermission("topping1_olives"));
    pickListItem(list(), 3);
    EXPECT_EQ(station->picks, std::vector<int>{3});
}

// ---------------------------------------------------------------- layers

TEST_F(FQListViewTest, ResetItemsSwapsTheLayerAndTakesNoTapsWhileFading) {
    openStation(kToppings);
    ASSERT_TRUE(waitForListTaps(list()));
    // Kept because item() finds entries of the new layer after the swap. It is touched only while
    // the old layer is still fading out and must not be used after that.
    FQListItem* old = item(1);
    list()->resetItems(station->itemsOf(kToppings2, EItemType_Vertical));
    frames(30);
    touchListItem(old);
    EXPECT_TRUE(station->picks.empty());
    frames(31);  // faded out: the new layer is in
    EXPECT_EQ(list()->getItems().front()->getFType(), kToppings2);
    EXPECT_EQ(list()->getListView()->getItems().size(), 4u);
    // The new entries are in place but still fading in, so this tap must be lost as well.
    touchListItem(item(1));
    EXPECT_TRUE(station->picks.empty());
    ASSERT_TRUE(waitForListTaps(list()));
    EXPECT_NEAR(list()->getBar()->getPositionX(), 0, 0.01f);
    pickListItem(list(), 2);
    EXPECT_EQ(station->picks, std::vector<int>{2});
    EXPECT_EQ(item(2)->getFType(), kToppings2);
}

TEST_F(FQListViewTest, HideAniSlidesTheBarOutAndStopsTaps) {
    openStation(kToppings);
    ASSERT_TRUE(waitForListTaps(list()));
    list()->hideAni();
    // Read before any frame has run: taps stop at the call itself, not at the end of the slide.
    EXPECT_FALSE(item(1)->getIsClick());
    frames(61);
    engine::ui::Widget* bar = list()->getBar();
    EXPECT_NEAR(bar->getPositionX(), bar->getContentSize().width, 0.01f);
    EXPECT_EQ(bar->getOpacity(), 0);
}

// ---------------------------------------------------------------- pictures

// Both kinds of list over a kitchen wall, with an entry picked and both lock marks, and the
// unlock screen over it; the bar's paper must be drawn where the layout puts it.
TEST_F(FQListViewTest, PicturesAtThreeSizes) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{960, 640}}) {
        openFrame(w, h);
        // openStation() adds to `scene`, so the member has to point to the new scene before the
        // stations are opened. The new scene also leaves behind the lists and the unlock screen of
        // the size before.
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frame(0);
        scene->addChild(engine::LayerColor::create({214, 168, 120, 255}));
        // With a video ready the toppings show both kinds of mark in one picture: video on entry
        // 3, coins on entry 4.
        videoReady(true);
        openStation(kToppings);
        // The next openStation() overwrites `station`, and the paper check below needs the
        // vertical bar.
        ListStation* right = station;
        ASSERT_TRUE(waitForListTaps(list()));
        pickListItem(list(), 2);
        openStation(kDonutSauces, EItemType_Horizontal);
        ASSERT_TRUE(waitForListTaps(list()));
        pickListItem(list(), 1);
        const std::string name = std::to_string(w) + "x" + std::to_string(h);
        shot("itemlist_" + name);
        // The right-edge bar's cream paper, a little inside its left rim, at 0.6 of the height.
        const engine::Rect bar = right->list->getBar()->getWorldRect();
        // Layout works in points and pixel() in pixels. If a 1920 pixel window is 960 points wide,
        // the density is 2 and the 22 points inside the rim become 44 pixels. The height is
        // subtracted from `h` because points count from the bottom and pixel rows from the top.
        const float density = w / engine::Director::instance().getWinSize().width;
        const engine::Color4B paper = pixel(static_cast<int>((bar.getMinX() + 22) * density),
                                            static_cast<int>(h - bar.getMidY() * density));
        EXPECT_GT(paper.r, 240);
        EXPECT_GT(paper.g, 230);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 30);
        pickListItem(list(), 4);  // the coin-locked caramel sauce
        seconds(1.0f);
        ASSERT_NE(UIManager::instance()->findForm(WINDOW_ID_UNLOCK_ITEM), nullptr);
        shot("unlock_" + name);
    }
}

// ---------------------------------------------------------------- broken layouts

class FQListBrokenLayouts : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        // The resource root points to the test's own directory before the base class sets up, so
        // layouts are looked for there and not among the game's files.
        engine::FileUtils::instance().setResourceRoot(dir.path());
        engine::FileUtils::instance().setSearchPaths({"res"});
        RunningSceneTest::SetUp();
    }
    void TearDown() override {
        RunningSceneTest::TearDown();
        // Layouts read from the temporary directory must not stay in the cache, or later tests
        // would get the broken ones under the same names.
        engine::LayoutReader::purgeCache();
        engine::FileUtils::instance().resetForTests();
    }
    testing_support::TempDir dir;
};

// A layout that is missing, broken or lacks a widget the list needs gives no list and no
// entry (the station carries on without them) and names the file and the fault in the log.
TEST_F(FQListBrokenLayouts, GiveNothingAndSayWhy) {
    // The smallest layouts the list accepts, so each case below has one fault and the log line can
    // be tied to it.
    const std::string item = R"({"root": {"type": "Node", "children": [
        {"type": "Panel", "name": "Panel_Itembg_1", "size": [116, 112]}]}})";
    const std::string bar = R"({"root": {"type": "Node", "children": [
        {"type": "Panel", "name": "Panel_Barbg", "size": [156, 360], "children": [
            {"type": "ListView", "name": "ListView_1", "size": [126, 312]}]}]}})";
    struct Case {
        std::string itemFile, barFile;
        bool itemMade, listMade;
        std::vector<std::string> logged;
    };
    // An entry and a list fail independently. In the first two cases no entry can be made, yet the
    // list is still created from an empty set; in the others the entry is made and only the bar
    // fails.
    const Case cases[] = {
        {"", bar, false, true, {"ui/Node_Item.csb", "not found"}},
        {R"({"root": {"type": "Node"}})", bar, false, true, {"ui/Node_Item.csb", "Panel_Itembg_1"}},
        {item, "{\"root\": ", true, false, {"ui/Node_ItemListBar.csb"}},
        {item,
         R"({"root": {"type": "Node"}})",
         true,
         false,
         {"ui/Node_ItemListBar.csb", "Panel_Barbg"}},
        {item,
         R"({"root": {"type": "Node", "children": [{"type": "Panel", "name": "Panel_Barbg"}]}})",
         true,
         false,
         {"ui/Node_ItemListBar.csb", "ListView_1"}},
    };
    for (const Case& c : cases) {
        // The cases reuse the same two file names, so without this the layout of the case before
        // would be served from the cache.
        engine::LayoutReader::purgeCache();
        // The item file is written only when the case has one, so the one from the case before
        // must be gone for "not found" to be true.
        std::remove((dir.path() + "/res/ui/Node_Item.csb").c_str());
        if (!c.itemFile.empty()) dir.write("res/ui/Node_Item.csb", c.itemFile);
        dir.write("res/ui/Node_ItemListBar.csb", c.barFile);
        testing_support::LogCapture log;
        FQListItem* made = FQListItem::create(EItemType_Vertical, 11, 1, {});
        EXPECT_EQ(made != nullptr, c.itemMade) << c.itemFile;
        std::vector<FQListItem*> items;
        if (made) items.push_back(made);
        EXPECT_EQ(FQListView::create(items, EItemType_Vertical) != nullptr, c.listMade)
            << c.barFile;
        bool named = false;
        for (const std::string& line : log.lines()) {
            bool all = true;
            // All the pieces must stand in one line, so that the fault is logged together with the
            // file it belongs to.
            for (const std::string& piece : c.logged) all = all && line.find(piece) != line.npos;
            named = named || all;
        }
        EXPECT_TRUE(named) << c.logged.front();
    }
}

}  // namespace
