// [hall][CleanWindowForm] the window cleaning played with injected touches: the can wets each
// spot in twenty moves, the squeegee wipes the spots and erases the grime (the step ends only
// on a release with under a tenth of the dirt pixels left), the brush scrubs each stain in ten
// moves; the steps come in order, the hints point from the active tool to unfinished spots, and
// the end reports the task and brings the hall back. Shots of every step go to $SNACK_SHOTS_DIR.
#include "hall/CleanWindowForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/DrawNode.h"
#include "frame/ContentForms.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "hall/CleanWindowSparkles.h"
#include "hall/CleanWindowWellDone.h"
#include "hall/WelldoneForm.h"
#include "support/CafeDayMoves.h"
#include "support/CafeFixture.h"
#include "support/GuideTouches.h"

namespace {

using engine::Vec2;
using engine::ui::Widget;
using testing_support::dayEvents;
using testing_support::followHint;
using testing_support::worldCentre;

constexpr int kToolArriveFrames = 61;  // 1.0 s and the frame that runs the arrival

// The shared café fixture; most tests put the screen on the plain test scene, the café ones
// open it over the real hall. The well-done pop-up is caught so a test can close it.
class CleanWindowFormTest : public testing_support::CafeTest {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        snack::setCleanWindowWellDone([this](std::function<void()> whenClosed) {
            ++wellDoneShown;
            closeWellDone = std::move(whenClosed);
        });
    }
    void TearDown() override {
        snack::setCleanWindowWellDone(nullptr);
        CafeTest::TearDown();
    }
    // The screen on the plain test scene with the guide overlay above it.
    void openOnPlainScene() {
        guide = UIGuideForm::createInst();
        ASSERT_NE(guide, nullptr);
        scene->addChild(guide, 2);
        form = CleanWindowForm::createInst();
        ASSERT_NE(form, nullptr);
        scene->addChild(form, 1);
        frame();
    }
    // The same on a fresh plain scene in a window of `w` x `h`, the first tool arrived.
    void openAtSize(int w, int h) {
        openFrame(w, h);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frame(0);
        openOnPlainScene();
        frames(kToolArriveFrames);
    }
    // Picks the step's tool up at its centre, makes `moves` small moves around `at` (moving it
    // by `reach`, the offset from the finger to the part of the tool that works) and lets go.
    void rub(int step, Vec2 at, int moves, Vec2 reach = {}) {
        dayEvents().dispatchTouchBegan(0, worldCentre(form->getTool(step)));
        for (int i = 0; i < moves; ++i) {
            dayEvents().dispatchTouchMoved(0, at - reach + Vec2(i % 2 ? 3.0f : -3.0f, 0));
        }
        dayEvents().dispatchTouchEnded(0, at - reach);
    }
    // From the can's centre to the middle of the patch its shower wets.
    Vec2 showerReach() const {
        Widget* can = form->getTool(1);
        return worldCentre(can->getChildByName("Panel_Block")) - worldCentre(can);
    }
    void waterAll() {
        for (Widget* spot : std::vector<Widget*>(form->getSpots())) {
            rub(1, worldCentre(spot), CleanWindowForm::kWetMoves, showerReach());
        }
    }
    void brushAll() {
        for (Widget* spot : std::vector<Widget*>(form->getSpots())) {
            rub(3, worldCentre(spot), CleanWindowForm::kScrubMoves);
        }
    }
    // Drags the squeegee over every wet spot, then over the whole glass in rows, and lets go.
    void wipeAll(bool release = true) {
        dayEvents().dispatchTouchBegan(0, worldCentre(form->getTool(2)));
        for (Widget* spot : form->getSpots()) {
            for (int i = 0; i < CleanWindowForm::kWipeMoves; ++i) {
                dayEvents().dispatchTouchMoved(0,
                                               worldCentre(spot) + Vec2(i % 2 ? 3.0f : -3.0f, 0));
            }
        }
        const engine::Rect glass = GTools::toWorldRect(form->getDirtTexture()->getSprite());
        for (float y = glass.getMinY(); y <= glass.getMaxY() + 40; y += 60) {
            for (float x = glass.getMinX(); x <= glass.getMaxX() + 20; x += 25) {
                dayEvents().dispatchTouchMoved(0, {x, y});
            }
        }
        if (release) dayEvents().dispatchTouchEnded(0, worldCentre(form->getTool(2)));
    }
    // Replaces the dirt with an opaque patch of exactly `pixels` pixels.
    void leaveDirt(int pixels) {
        engine::RenderTexture* dirt = form->getDirtTexture();
        const float w = 100, rows = static_cast<float>(pixels / 100),
                    rest = static_cast<float>(pixels % 100);
        engine::DrawNode* patch = engine::DrawNode::create();
        patch->drawSolidRect({10, 10}, {10 + w, 10 + rows}, engine::Color4F(1, 0, 0, 1));
        if (rest > 0)
            patch->drawSolidRect({10, 10 + rows}, {10 + rest, 11 + rows},
                                 engine::Color4F(1, 0, 0, 1));
        patch->setBlendFunc(engine::BlendFunc::DISABLE);
        dirt->begin();
        dirt->clear(0, 0, 0, 0);
        dirt->render(patch);
        dirt->end();
        ASSERT_EQ(dirt->countPixelsByAlpha(0).above, static_cast<size_t>(pixels));
    }
    size_t sparkles() const {
        size_t n = 0;
        for (const auto& child : form->getChildren()) {
            if (child->getTag() == snack::kCleanWindowSparkleTag) ++n;
        }
        return n;
    }
    std::vector<int> soundsPlayed() { return SoundManage::instance()->takePlayedSounds(); }

    UIGuideForm* guide = nullptr;
    CleanWindowForm* form = nullptr;
    int wellDoneShown = 0;
    std::function<void()> closeWellDone;
};

TEST_F(CleanWindowFormTest, BuildsTheWindowWithTheCanFlyingIn) {
    openOnPlainScene();
    const float width = form->getWindowSize().width;
    EXPECT_EQ(form->getStep(), 1);
    ASSERT_EQ(form->getSpots().size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        Widget* spot = form->getSpots()[k];
        EXPECT_EQ(spot->getName(), "Img_Water_" + std::to_string(k + 1));
        EXPECT_EQ(form->getMovesLeft(spot), CleanWindowForm::kWetMoves);
        EXPECT_EQ(spot->getOpacity(), 0);
        EXPECT_TRUE(spot->isVisible());
    }
    engine::Node* placeholder = form->getRoot()->findDescendantByName("Img_Dirty_Window");
    EXPECT_FALSE(placeholder->isVisible());
    ASSERT_NE(form->getDirtTexture(), nullptr);
    EXPECT_EQ(form->getDirtTexture()->getParent(), placeholder->getParent());
    EXPECT_EQ(form->getDirtTexture()->countPixelsByAlpha(0).atOrBelow, 0u);  // dirty all over
    EXPECT_FALSE(form->getRoot()->findDescendantByName("Img_Next")->isVisible());
    for (int step = 1; step <= 3; ++step) {
        EXPECT_GE(form->getTool(step)->getPositionX(), width);
        EXPECT_FALSE(form->getTool(step)->isTouchEnabled());
    }
    frames(kToolArriveFrames);
    EXPECT_FLOAT_EQ(form->getTool(1)->getPositionX(), 0.25f * width);
    EXPECT_TRUE(form->getTool(1)->isTouchEnabled());
    EXPECT_FALSE(form->getTool(2)->isTouchEnabled());
    EXPECT_GE(form->getTool(3)->getPositionX(), width);
    shot("cleanwindow_1_start");
}

TEST_F(CleanWindowFormTest, WindowHangsCentredOnWideAndSquareScreens) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, {1024, 768}}) {
        openAtSize(w, h);
        const engine::Size window = form->getWindowSize();
        const engine::Rect closet =
            GTools::toWorldRect(form->getRoot()->findDescendantByName("Img_Closet"));
        EXPECT_NEAR(closet.getMidX(), window.width / 2, 1);
        EXPECT_NEAR(closet.getMaxY(), window.height, 1);
        const engine::Rect glass = GTools::toWorldRect(form->getDirtTexture()->getSprite());
        EXPECT_NEAR(glass.getMidX(), closet.getMidX(), 1);
        shot("cleanwindow_screen_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

TEST_F(CleanWindowFormTest, ASpotIsWetAfterTwentyMovesOfTheShower) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    soundsPlayed();
    Widget* spot = form->getSpots()[0];
    rub(1, worldCentre(spot), CleanWindowForm::kWetMoves - 1, showerReach());
    EXPECT_EQ(form->getMovesLeft(spot), 1);
    EXPECT_EQ(spot->getOpacity(), 255 * 19 / 20);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{74});
    rub(1, worldCentre(spot), 1, showerReach());
    EXPECT_EQ(form->getMovesLeft(spot), 0);
    EXPECT_EQ(spot->getOpacity(), 255);
    rub(1, worldCentre(spot), 5, showerReach());
    EXPECT_EQ(form->getMovesLeft(spot), 0);  // never below nought
    for (size_t k = 1; k < 4; ++k) EXPECT_EQ(form->getMovesLeft(form->getSpots()[k]), 20);
    EXPECT_EQ(form->getStep(), 1);
}

TEST_F(CleanWindowFormTest, HeldCanShowsItsShowerAndGoesHomeOnRelease) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    Widget* can = form->getTool(1);
    engine::Node* shower = can->getChildByName("Img_Dot_Particle");
    engine::Node* shadow = can->getChildByName("Img_Shadow");
    const Vec2 home = can->getPosition();
    dayEvents().dispatchTouchBegan(0, worldCentre(can));
    dayEvents().dispatchTouchMoved(0, {480, 420});
    EXPECT_TRUE(shower->isVisible());
    EXPECT_FALSE(shadow->isVisible());
    // The held can's position is the finger's own place in the root's space, with no offset kept
    // from where it was gripped.
    EXPECT_EQ(can->getPosition(), form->getRoot()->convertToNodeSpace({480, 420}));
    shot("cleanwindow_1b_watering");
    dayEvents().dispatchTouchEnded(0, {480, 420});
    EXPECT_FALSE(shower->isVisible());
    EXPECT_TRUE(shadow->isVisible());
    // 13 frames, about 0.22 s, are enough for the flight back to the place noted before the touch.
    frames(13);
    EXPECT_EQ(can->getPosition(), home);
}

TEST_F(CleanWindowFormTest, StepsComeInOrderAndEndWithTheWellDonePopUp) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    waterAll();
    EXPECT_EQ(form->getStep(), 1);
    EXPECT_FALSE(form->getTool(1)->isTouchEnabled());
    frames(7);
    EXPECT_EQ(soundsPlayed().back(), 72);
    EXPECT_EQ(sparkles(), 6u);
    frames(20);
    shot("cleanwindow_2_watered");
    frames(35);  // one second after the last spot
    EXPECT_EQ(form->getStep(), 2);
    for (Widget* spot : form->getSpots()) {
        EXPECT_EQ(form->getMovesLeft(spot), CleanWindowForm::kWipeMoves);
        EXPECT_EQ(spot->getOpacity(), 255);
    }
    frames(kToolArriveFrames);
    EXPECT_EQ(sparkles(), 0u);  // gone by themselves
    EXPECT_TRUE(form->getTool(2)->isTouchEnabled());
    wipeAll();
    EXPECT_FALSE(form->getDirtTexture()->isVisible());
    frames(62);
    EXPECT_EQ(form->getStep(), 3);
    ASSERT_EQ(form->getSpots().size(), 4u);
    EXPECT_EQ(form->getSpots()[0]->getName(), "Img_Dirty_1");
    frames(kToolArriveFrames);
    Widget* stain = form->getSpots()[0];
    rub(3, worldCentre(stain), 4);
    EXPECT_EQ(form->getMovesLeft(stain), 6);
    EXPECT_EQ(stain->getOpacity(), 255 * 6 / 10);
    shot("cleanwindow_4_scrubbing");
    soundsPlayed();
    brushAll();
    EXPECT_EQ(wellDoneShown, 0);
    frames(13);
    EXPECT_EQ(wellDoneShown, 1);
    const std::vector<int> sounds = soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 64), sounds.end());
    shot("cleanwindow_5_clean");
}

TEST_F(CleanWindowFormTest, WipedSpotsFadeButDirtLeftKeepsTheSqueegeeStep) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    waterAll();
    frames(62 + kToolArriveFrames);
    ASSERT_EQ(form->getStep(), 2);
    for (Widget* spot : std::vector<Widget*>(form->getSpots())) rub(2, worldCentre(spot), 10);
    frames(31);
    for (Widget* spot : form->getSpots()) {
        EXPECT_EQ(form->getMovesLeft(spot), 0);
        EXPECT_FALSE(spot->isVisible());
    }
    EXPECT_FALSE(form->checkCleanDirty());
    dayEvents().dispatchTouchBegan(0, worldCentre(form->getTool(2)));
    for (float x = 250; x <= 560; x += 25) dayEvents().dispatchTouchMoved(0, {x, 430});
    shot("cleanwindow_3_wiping");
    dayEvents().dispatchTouchEnded(0, {560, 430});
    frames(62);
    EXPECT_EQ(form->getStep(), 2);  // the spots are gone but the grime is not
    EXPECT_TRUE(form->getDirtTexture()->isVisible());
}

TEST_F(CleanWindowFormTest, GlassIsCleanOnlyUnderATenthOfItsPixels) {
    openOnPlainScene();
    const auto image = form->getDirtTexture()->newImage();
    const int total = image->getWidth() * image->getHeight();
    // The total has to divide by ten, or total / 10 would round down to less than a tenth and the
    // limit would be tested in the wrong place. Of 1000 pixels, 100 left is still dirty and 99 is
    // clean.
    ASSERT_EQ(total % 10, 0);
    leaveDirt(total / 10);
    EXPECT_FALSE(form->checkCleanDirty());  // exactly a tenth left is not clean
    leaveDirt(total / 10 - 1);
    EXPECT_TRUE(form->checkCleanDirty());
    leaveDirt(0);
    EXPECT_TRUE(form->checkCleanDirty());
}

TEST_F(CleanWindowFormTest, SqueegeeReleaseWithExactlyATenthLeftKeepsTheStep) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    waterAll();
    frames(62 + kToolArriveFrames);
    // The spots are finished first, so that the dirt is the only thing that can hold the step
    // back.
    for (Widget* spot : std::vector<Widget*>(form->getSpots())) rub(2, worldCentre(spot), 10);
    const auto image = form->getDirtTexture()->newImage();
    const int total = image->getWidth() * image->getHeight();
    leaveDirt(total / 10);
    // Pressed and let go without a move: nothing is erased, so the release judges exactly the
    // pixels that leaveDirt put there.
    dayEvents().dispatchTouchBegan(0, worldCentre(form->getTool(2)));
    dayEvents().dispatchTouchEnded(0, worldCentre(form->getTool(2)));
    // Longer than the 62 frames a change of step takes, so a step that ended wrongly would have
    // shown by now.
    frames(70);
    EXPECT_EQ(form->getStep(), 2);
    leaveDirt(total / 10 - 1);
    dayEvents().dispatchTouchBegan(0, worldCentre(form->getTool(2)));
    dayEvents().dispatchTouchEnded(0, worldCentre(form->getTool(2)));
    EXPECT_FALSE(form->getDirtTexture()->isVisible());
    frames(62);
    EXPECT_EQ(form->getStep(), 3);
}

TEST_F(CleanWindowFormTest, ToolsOutsideTheirStepDoNothing) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    Widget* squeegee = form->getTool(2);
    const Vec2 before = squeegee->getPosition();
    form->onTouchItem2Callback(squeegee, Widget::TouchEventType::BEGAN);
    form->onTouchItem3Callback(form->getTool(3), Widget::TouchEventType::MOVED);
    EXPECT_EQ(squeegee->getPosition(), before);
    for (Widget* spot : form->getSpots()) EXPECT_EQ(form->getMovesLeft(spot), 20);
    EXPECT_EQ(form->getDirtTexture()->countPixelsByAlpha(0).atOrBelow, 0u);
}

TEST_F(CleanWindowFormTest, HintSlidesFromTheToolToASpotStillToDo) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    // Three of the four spots are finished, so only one is left for the hint to point at.
    for (size_t k = 0; k < 3; ++k) {
        rub(1, worldCentre(form->getSpots()[k]), CleanWindowForm::kWetMoves, showerReach());
    }
    EXPECT_FALSE(guide->isShowing());
    // The hint waits for two idle seconds, 120 frames, counted from the last release: it is not
    // there after 119 and is there after 121.
    frames(119);
    EXPECT_FALSE(guide->isShowing());
    frames(2);
    ASSERT_TRUE(guide->isShowing());
    EXPECT_TRUE(guide->getHand()->isVisible());
    // The hand starts at the can and heads for the only spot left.
    const Vec2 from = GTools::toWorldPoint(form->getTool(1));
    const Vec2 to = GTools::toWorldPoint(form->getSpots()[3]);
    const Vec2 hand =
        guide->getHand()->getParent()->convertToWorldSpace(guide->getHand()->getPosition());
    EXPECT_LT(hand.distance(from), 20.0f);
    frames(30);
    const Vec2 later =
        guide->getHand()->getParent()->convertToWorldSpace(guide->getHand()->getPosition());
    // Half a second later the hand is nearer the spot than before, so it slides and does not just
    // stand at the can.
    EXPECT_LT(later.distance(to), hand.distance(to));
    shot("cleanwindow_6_hint");
    // Taking the tool up hides the hint within the touch itself, without waiting for a frame.
    dayEvents().dispatchTouchBegan(0, worldCentre(form->getTool(1)));
    EXPECT_FALSE(guide->isShowing());
    dayEvents().dispatchTouchEnded(0, worldCentre(form->getTool(1)));
}

// With the wet spots wiped and the grime still on the glass, the hand sweeps from the squeegee
// along rows over the glass; a player copying it clears the glass and the brush comes in.
TEST_F(CleanWindowFormTest, HandSweepsTheGrimeLeftAndCopyingItEndsTheSqueegeeStep) {
    for (const auto& [w, h] : {std::pair{960, 640}, {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        openAtSize(w, h);
        waterAll();
        frames(62 + kToolArriveFrames);
        for (Widget* spot : std::vector<Widget*>(form->getSpots())) rub(2, worldCentre(spot), 10);
        frames(121);
        ASSERT_FALSE(form->checkCleanDirty());
        const GuideGesture sweep = guide->getGesture();
        ASSERT_EQ(sweep.kind, GuideGesture::Kind::Track) << w << "x" << h;
        ASSERT_GE(sweep.points.size(), 3u);
        EXPECT_LT(sweep.points.front().distance(GTools::toWorldPoint(form->getTool(2))), 1);
        const engine::Rect glass = GTools::toWorldRect(form->getDirtTexture()->getSprite());
        for (size_t i = 1; i < sweep.points.size(); ++i)
            EXPECT_TRUE(glass.containsPoint(sweep.points[i])) << i;
        frames(40);
        shot("cleanwindow_sweep_hint_" + std::to_string(w) + "x" + std::to_string(h));
        ASSERT_TRUE(followHint(*guide));
        EXPECT_FALSE(form->getDirtTexture()->isVisible()) << w << "x" << h;
        frames(62);
        EXPECT_EQ(form->getStep(), 3) << w << "x" << h;
    }
}

// Grime left in one patch: the sweeps cross only the rows it lies in, from its left end to its
// right, and copying them is enough.
TEST_F(CleanWindowFormTest, SweepsCoverOnlyTheRowsStillDirty) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    waterAll();
    frames(62 + kToolArriveFrames);
    for (Widget* spot : std::vector<Widget*>(form->getSpots())) rub(2, worldCentre(spot), 10);
    engine::RenderTexture* dirt = form->getDirtTexture();
    // A patch of 400 x 100 of the glass's 780 x 420: more than a tenth of it.
    engine::DrawNode* patch = engine::DrawNode::create();
    patch->drawSolidRect({200, 150}, {600, 250}, engine::Color4F(1, 0, 0, 1));
    patch->setBlendFunc(engine::BlendFunc::DISABLE);
    dirt->begin();
    dirt->clear(0, 0, 0, 0);
    dirt->render(patch);
    dirt->end();
    ASSERT_FALSE(form->checkCleanDirty());
    frames(121);
    const GuideGesture sweep = guide->getGesture();
    ASSERT_EQ(sweep.kind, GuideGesture::Kind::Track);
    const Vec2 corner = dirt->getSprite()->convertToWorldSpace({0, 0});
    const size_t rows = (sweep.points.size() - 1) / 2;
    EXPECT_GE(rows, 1u);
    EXPECT_LE(rows, 3u);  // of six across the whole glass
    for (size_t i = 1; i < sweep.points.size(); ++i) {
        const Vec2 p = sweep.points[i] - corner;
        EXPECT_NEAR(p.x, p.x < 400 ? 200 : 600, 2) << i;
        EXPECT_GE(p.y, 150 - 50) << i;
        EXPECT_LE(p.y, 250 + 50) << i;
    }
    ASSERT_TRUE(followHint(*guide));
    frames(62);
    EXPECT_EQ(form->getStep(), 3);
}

TEST_F(CleanWindowFormTest, BackKeyAsksTheMenuBarAndLeavesTheTaskPending) {
    openOnPlainScene();
    frames(kToolArriveFrames);
    int asked = 0;
    engine::NotificationCenter::instance().addObserver(this, ENotify_Finish_GoBackMenu,
                                                       [&asked](const std::any&) { ++asked; });
    // The press and the release together must ask once, not once each.
    dayEvents().dispatchKey(engine::KeyCode::BACK, true);
    dayEvents().dispatchKey(engine::KeyCode::BACK, false);
    // The observer holds a reference to the local counter, so it must be gone before the test
    // returns.
    engine::NotificationCenter::instance().removeAllObservers(this);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form->getStep(), 1);
    EXPECT_EQ(wellDoneShown, 0);
}

// ---------------------------------------------------------------- in the café

class CleanWindowInCafeTest : public CleanWindowFormTest {
protected:
    void SetUp() override {
        CleanWindowFormTest::SetUp();
        // The café opens its screens through registered makers, so the maker has to be there
        // before showWinForm asks for this window.
        snack::ContentForms::registerMaker(WINDOW_ID_CLEAN_WINDOW,
                                           [] { return CleanWindowForm::createInst(); });
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_FinishPrepareWindowClean, [this](const std::any& object) {
                // A notice without an object is kept as -1, so it cannot be mistaken for a task
                // number. An object of another type than int would make any_cast throw.
                finished.push_back(object.has_value() ? std::any_cast<int>(object) : -1);
            });
    }
    void TearDown() override {
        // The observer captures this fixture and would be called on a destroyed object if it
        // stayed; the café is taken down only after it and the maker are gone.
        engine::NotificationCenter::instance().removeAllObservers(this);
        snack::ContentForms::unregisterMaker(WINDOW_ID_CLEAN_WINDOW);
        CleanWindowFormTest::TearDown();
    }
    // The café of a window-cleaning day with the cleaning opened over the hall, its can in.
    void openCleaning() {
        ASSERT_NE(openCafe(1), nullptr);
        cafe->showWinForm(WINDOW_ID_CLEAN_WINDOW);
        // Gives the café time to bring the cleaning in before its content form is read; the can's
        // own arrival is waited for separately below.
        frames(80);
        form = dynamic_cast<CleanWindowForm*>(cafe->getContentForm());
        ASSERT_NE(form, nullptr);
        frames(kToolArriveFrames);
    }
    std::vector<int> finished;
};

// The glass fills the screen: the menu bar keeps only the way back over it.
TEST_F(CleanWindowInCafeTest, OnlyTheWayBackStaysOverTheGlass) {
    openCleaning();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(visible("Btn_Back"));
    for (const char* name :
         {"Img_Coin_Bg", "Img_Calendar", "Panel_FreeCoin", "Panel_RoundCoin", "Panel_AdLayout"}) {
        EXPECT_FALSE(visible(name)) << name;
    }
    shot("cleanwindow_menu_bar");
    cafe->showWinForm(WINDOW_ID_HALL);
    frame();
    for (const char* name : {"Img_Coin_Bg", "Img_Calendar", "Panel_RoundCoin", "Panel_AdLayout"}) {
        EXPECT_TRUE(visible(name)) << name;  // back in the hall, all of it again
    }
}

TEST_F(CleanWindowInCafeTest, FinishedWindowReportsTheTaskAndReturnsToTheHall) {
    openCleaning();
    ASSERT_NE(form, nullptr);
    waterAll();
    frames(62 + kToolArriveFrames);
    wipeAll();
    frames(62 + kToolArriveFrames);
    brushAll();
    frames(13);
    ASSERT_EQ(wellDoneShown, 1);
    // Neither the report nor the way home may come while the pop-up is open; both wait for its
    // callback.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_CLEAN_WINDOW);
    closeWellDone();
    // The callback reports task 8 at once and exactly once. The hall is looked for one frame
    // later.
    EXPECT_EQ(finished, std::vector<int>{8});
    frame();
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(cafe->getContentForm(), cafe->getHallForm());
}

// The whole window played by a newcomer who only copies the hand: the can, the squeegee and
// the brush each lead on to the next, up to the well-done pop-up.
TEST_F(CleanWindowInCafeTest, CopyingOnlyTheHandCleansTheWholeWindow) {
    openCleaning();
    ASSERT_NE(form, nullptr);
    UIGuideForm* overlay = dynamic_cast<UIGuideForm*>(cafe->getGuideForm());
    ASSERT_NE(overlay, nullptr);
    int followed = 0;
    for (; followed < 40 && wellDoneShown == 0; ++followed) {
        seconds(2.2f);
        if (!followHint(*overlay)) seconds(1.0f);
    }
    EXPECT_EQ(wellDoneShown, 1) << "step " << form->getStep();
}

TEST_F(CleanWindowInCafeTest, WellDonePopUpOpensOverTheCleanWindowAndLeadsHome) {
    // Takes the fixture's hook out again, so here the end is followed through the UIManager and
    // not through wellDoneShown.
    snack::setCleanWindowWellDone(nullptr);  // the real pop-up
    openCleaning();
    ASSERT_NE(form, nullptr);
    waterAll();
    frames(62 + kToolArriveFrames);
    wipeAll();
    frames(62 + kToolArriveFrames);
    brushAll();
    frames(13);
    auto* welldone =
        dynamic_cast<WelldoneForm*>(UIManager::instance()->findForm(WINDOW_ID_WELLDONE));
    ASSERT_NE(welldone, nullptr);
    EXPECT_EQ(welldone->getParent(), cafe);
    frames(60);
    shot("cleanwindow_7_welldone");
    ASSERT_TRUE(welldone->getCallback());
    EXPECT_TRUE(finished.empty());
    // Calls the pop-up's stored callback directly in place of a player closing it, so only what
    // follows the closing is tested, not the button.
    welldone->getCallback()();
    EXPECT_EQ(finished, std::vector<int>{8});
    frame();
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_HALL);
}

}  // namespace
