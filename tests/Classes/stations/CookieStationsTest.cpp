// [stations][cookie] the two cookie stations played by touches: the dough flattens in exactly five
// strokes of the rolling pin (each starts on the move that reaches the dough, the pin vanishing
// into the dough's animation) and a sixth is impossible; four cuts write the job's cookies in
// cutting order, only after the fourth; tapping the shape already on the cutter does nothing, and
// another shape sends the cutter out and back; the bake station shows as many cookies as the job
// holds, raw then baked, and hands them to the hall in order. Shots go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/Permission.h"
#include "data/Player.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "stations/FinalSnake.h"
#include "stations/MakeCookieBakeForm.h"
#include "stations/MakeCookieRollForm.h"
#include "support/ListTouches.h"
#include "tests/Classes/stations/StationTouches.h"

namespace {

using engine::Vec2;
using testing_support::pickListItem;

std::string picture(int shape, int entry) {
    static const char* const kNames[] = {"round", "heart", "star", "flower", "teddy", "gingerman"};
    static const char* const kEntries[] = {"icon", "cutter", "raw", "baked", "cut"};
    return std::string("imgs/deco/cookie/") + kNames[shape - 1] + "_" + kEntries[entry] + ".png";
}

std::vector<int> shapesOf(const std::vector<CookieData>& cookies) {
    std::vector<int> shapes;
    for (const CookieData& c : cookies) shapes.push_back(c.shape);
    return shapes;
}

class CookieStationsTest : public testing_support::StationPlayTest {
protected:
    MakeCookieRollForm* openRoll() {
        auto* form = openStation<MakeCookieRollForm>(WINDOW_ID_COOKIE_ROLL, [] {
            Player::getInstance()->snackType = 2;
            // The star is sold for coins; the player has bought it.
            Permission::getInstance()->unlockItemPermission("cookie_star");
        });
        findOverlays();
        return form;
    }
    MakeCookieBakeForm* openBake(std::vector<int> shapes) {
        auto* form = openStation<MakeCookieBakeForm>(WINDOW_ID_COOKIE_BAKE, [shapes] {
            Player::getInstance()->snackType = 2;
            std::vector<CookieData> cookies;
            for (int s : shapes) cookies.push_back(CookieData{s});
            Player::getInstance()->setCookDatas(cookies);
        });
        findOverlays();
        return form;
    }
    void findOverlays() {
        guide = dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_ID_GUIDE));
        menu = dynamic_cast<NavMenuForm*>(UIManager::instance()->findForm(WINDOW_ID_NAV_MENU));
        ASSERT_NE(guide, nullptr);
        ASSERT_NE(menu, nullptr);
    }
    // One stroke: the pin pressed and moved onto the dough, lifted, and the stroke let run out.
    static void stroke(MakeCookieRollForm* form) {
        press(centre(form->getPin()), centre(form->getDoughCatch()));
        lift(finger);
        seconds(1.0f);
    }
    static void rollOut(MakeCookieRollForm* form) {
        seconds(0.6f);
        for (int i = 0; i < MakeCookieRollForm::kStrokes; ++i) stroke(form);
        seconds(1.3f);
    }
    // The shape picked, the cutter waited for and dragged onto the dough.
    static void cutWith(MakeCookieRollForm* form, int shape) {
        pickItem(form->getList(), shape);
        for (int i = 0; i < 120 && !form->getCutter()->isTouchEnabled(); ++i) frame();
        ASSERT_TRUE(form->getCutter()->isTouchEnabled());
        drag(centre(form->getCutter()), centre(form->getSeal()));
        seconds(0.6f);
    }
};

TEST_F(CookieStationsTest, TheDoughTakesFiveStrokesAndNoSixth) {
    auto* form = openRoll();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->getDoughTimeline(), nullptr);
    EXPECT_FALSE(form->getPin()->isTouchEnabled());
    EXPECT_FALSE(form->getCutter()->isVisible() && form->getCutter()->isTouchEnabled());
    seconds(0.6f);
    ASSERT_TRUE(form->getPin()->isTouchEnabled());
    seconds(2.1f);
    EXPECT_TRUE(guide->isShowing());
    shot("cookie_roll_1_start");
    const Vec2 home = form->getPin()->getPosition();
    // Let go beside the dough: the pin glides home and rests half a second.
    drag(centre(form->getPin()), centre(form->getPin()) + Vec2{0, 200});
    EXPECT_FALSE(guide->isShowing());
    EXPECT_FALSE(form->getPin()->isTouchEnabled());
    EXPECT_EQ(form->getRollStep(), 1);
    seconds(0.6f);
    EXPECT_TRUE(form->getPin()->isTouchEnabled());
    EXPECT_FLOAT_EQ(form->getPin()->getPositionX(), home.x);
    for (int n = 1; n <= MakeCookieRollForm::kStrokes; ++n) {
        SCOPED_TRACE("stroke " + std::to_string(n));
        soundsPlayed();
        // The stroke starts on the move that reaches the dough, before any release.
        press(centre(form->getPin()), centre(form->getDoughCatch()));
        EXPECT_TRUE(form->isBusy());
        EXPECT_FALSE(form->getPin()->isVisible());
        EXPECT_FALSE(form->getPin()->isTouchEnabled());
        EXPECT_TRUE(played(soundsPlayed(), 228));
        EXPECT_TRUE(form->getDoughTimeline()->isPlaying());
        EXPECT_EQ(form->getDoughTimeline()->getEndFrame(),
                  form->getDoughTimeline()
                      ->getAnimationInfo(MakeCookieRollForm::ani_name_roll[size_t(n)])
                      .end);
        if (n == 3) shot("cookie_roll_2_stroke");
        lift(finger);
        if (n == 1) {
            // When the dough's animation ends the pin shows again at the dough, gliding home.
            for (int i = 0; i < 60 && !form->getPin()->isVisible(); ++i) frame();
            ASSERT_TRUE(form->getPin()->isVisible());
            const Vec2 at = GTools::toWorldPoint(form->getPin());
            EXPECT_LT(at.distance(GTools::toWorldPoint(form->getDoughCatch())), 40);
            EXPECT_GT(at.distance(form->getPin()->getParent()->convertToWorldSpace(home)), 100);
        }
        seconds(1.0f);
        EXPECT_TRUE(form->getPin()->isVisible());
        EXPECT_FALSE(form->isBusy());
        EXPECT_EQ(form->getRollStep(), std::min(n + 1, 5));
        EXPECT_EQ(form->getPin()->isTouchEnabled(), n < 5);
    }
    seconds(1.3f);
    EXPECT_EQ(form->getPhase(), MakeCookieRollForm::kCutting);
    // The pin has left the window, its touch off: a sixth stroke cannot be made.
    EXPECT_GT(GTools::toWorldRect(form->getPin()).getMinX(), form->getWindowSize().width);
    const int frameBefore = form->getDoughTimeline()->getCurrentFrame();
    soundsPlayed();
    drag(Vec2{form->getWindowSize().width - 5, centre(form->getPin()).y},
         centre(form->getDoughCatch()));
    drag(centre(form->getDoughCatch()) + Vec2{0, 60}, centre(form->getDoughCatch()));
    seconds(1.0f);
    EXPECT_FALSE(played(soundsPlayed(), 228));
    EXPECT_EQ(form->getRollStep(), 5);
    EXPECT_EQ(form->getDoughTimeline()->getCurrentFrame(), frameBefore);
    EXPECT_TRUE(form->getCuts().empty());
    shot("cookie_roll_3_rolled_out");
}

// After the fifth stroke the pin leaves the desk first (0.2 s, then 1 s); only then does the
// list of cutters come in and the cutting begin.
TEST_F(CookieStationsTest, TheCuttersComeInOnceThePinHasLeft) {
    auto* form = openRoll();
    ASSERT_NE(form, nullptr);
    seconds(0.6f);
    for (int i = 0; i < MakeCookieRollForm::kStrokes; ++i) stroke(form);
    const float away = form->getWindowSize().width * 1.5f;
    int frames = 0;
    bool cutBeforeThePinLeft = false;
    for (; frames < 240 && form->getPin()->getPositionX() < away; ++frames) {
        cutBeforeThePinLeft |= form->getPhase() == MakeCookieRollForm::kCutting;
        frame();
    }
    EXPECT_FALSE(cutBeforeThePinLeft);
    ASSERT_FLOAT_EQ(form->getPin()->getPositionX(), away);
    ASSERT_NE(form->getList(), nullptr);
    EXPECT_LT(form->getList()->getBar()->getOpacity(), 30);
    seconds(1.1f);
    EXPECT_EQ(form->getList()->getBar()->getOpacity(), 255);
    EXPECT_EQ(form->getPhase(), MakeCookieRollForm::kCutting);
}

// Whatever shapes are cut, the job holds them in cutting order, and only after the fourth cut;
// the served plate shows the same four in the same order.
TEST_F(CookieStationsTest, FourCutsGiveTheJobTheirShapesInOrder) {
    const std::vector<std::vector<int>> cases{{2, 2, 1, 3}, {3, 1, 1, 2}};
    for (const std::vector<int>& shapes : cases) {
        SCOPED_TRACE(testing::PrintToString(shapes));
        auto* form = openRoll();
        ASSERT_NE(form, nullptr);
        rollOut(form);
        Player::getInstance()->setCookDatas({CookieData{6}});  // what was there before
        for (size_t k = 0; k < shapes.size(); ++k) {
            cutWith(form, shapes[k]);
            EXPECT_TRUE(form->getCutOut(k)->isVisible());
            EXPECT_EQ(form->getCutOut(k)->getTextureFile(), picture(shapes[k], 4));
            EXPECT_FALSE(form->getDropCutter(k)->isVisible());
            if (k + 1 < shapes.size()) {
                // The job is written once, after the fourth cut; the cutter has left.
                EXPECT_EQ(shapesOf(Player::getInstance()->cookDatas), std::vector<int>{6});
                EXPECT_EQ(form->getChosenShape(), 0);
                EXPECT_FALSE(form->getCutter()->isVisible());
                EXPECT_FALSE(nextShown());
                if (shapes == cases.front() && k == 1) shot("cookie_roll_4_two_cut");
            }
        }
        EXPECT_EQ(shapesOf(form->getCuts()), shapes);
        EXPECT_EQ(shapesOf(Player::getInstance()->cookDatas), shapes);
        EXPECT_TRUE(nextShown());
        if (shapes == cases.front()) shot("cookie_roll_5_cut");
        // Next opens the oven, whose tray shows the same cookies raw.
        menu->onGameNextCallback();
        seconds(1.5f);
        auto* bake = dynamic_cast<MakeCookieBakeForm*>(cafe->getContentForm());
        ASSERT_NE(bake, nullptr);
        for (size_t k = 0; k < shapes.size(); ++k) {
            EXPECT_EQ(bake->cookie(k, false)->getTextureFile(), picture(shapes[k], 2));
        }
        FinalSnake* served = FinalSnake::create(2);
        ASSERT_NE(served, nullptr);
        const engine::Node* plate = served->findDescendantByName("Panel_Item_2");
        ASSERT_NE(plate, nullptr);
        ASSERT_EQ(plate->getChildren().size(), shapes.size());
        for (size_t k = 0; k < shapes.size(); ++k) {
            auto* image = dynamic_cast<engine::ui::ImageView*>(
                Form::getChildWidgetByName(plate->getChildren()[k].get(), "Img_Cookie"));
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->getTextureFile(), picture(shapes[k], 3));
        }
        engine::Director::instance().reset();
    }
}

TEST_F(CookieStationsTest, TheShapeOnTheCutterIsKeptAndAnotherSendsTheCutterOutAndBack) {
    auto* form = openRoll();
    ASSERT_NE(form, nullptr);
    rollOut(form);
    EXPECT_EQ(form->getGuideState(), 2);  // pick a shape
    pickItem(form->getList(), 2);
    EXPECT_FALSE(form->getList()->getItems().front()->getIsClick());
    seconds(0.6f);
    ASSERT_TRUE(form->getCutter()->isTouchEnabled());
    EXPECT_EQ(form->getGuideState(), 3);  // cut with it
    EXPECT_EQ(form->getCutterPicture()->getTextureFile(), picture(2, 1));
    const Vec2 home = form->getCutter()->getPosition();
    seconds(2.1f);
    ASSERT_TRUE(guide->isShowing());
    shot("cookie_roll_6_cutter");
    // The same shape again: the hint goes, nothing moves, and no hint comes back by itself.
    pickListItem(form->getList(), 2);
    EXPECT_FALSE(guide->isShowing());
    EXPECT_TRUE(form->getCutter()->isTouchEnabled());
    seconds(3);
    EXPECT_FALSE(guide->isShowing());
    EXPECT_FLOAT_EQ(form->getCutter()->getPositionX(), home.x);
    // Another shape: out in 0.5 s and back in 0.5 s with the new picture; no taps meanwhile.
    pickListItem(form->getList(), 1);
    EXPECT_FALSE(form->getCutter()->isTouchEnabled());
    EXPECT_EQ(form->getChosenShape(), 1);
    seconds(0.5f);
    EXPECT_GT(GTools::toWorldRect(form->getCutter()).getMinX(), form->getWindowSize().width);
    EXPECT_FALSE(form->getList()->getItems().front()->getIsClick());
    seconds(0.3f);
    EXPECT_EQ(form->getCutterPicture()->getTextureFile(), picture(1, 1));
    EXPECT_FALSE(form->getCutter()->isTouchEnabled());
    seconds(0.3f);
    EXPECT_TRUE(form->getCutter()->isTouchEnabled());
    EXPECT_TRUE(form->getList()->getItems().front()->getIsClick());
    EXPECT_FLOAT_EQ(form->getCutter()->getPositionX(), home.x);
    EXPECT_TRUE(form->getCuts().empty());
}

// The tray and the oven show as many cookies as the job holds, raw, then baked at the first mark;
// the well-done screen hands them to the hall.
TEST_F(CookieStationsTest, TheTraysShowTheJobsCookiesRawThenBaked) {
    const std::vector<std::vector<int>> cases{{2, 2, 1, 3}, {4, 5}, {}};
    for (const std::vector<int>& shapes : cases) {
        SCOPED_TRACE(testing::PrintToString(shapes));
        auto* form = openBake(shapes);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->getOvenTray()->isVisible());
        EXPECT_FALSE(form->getTray()->isTouchEnabled());
        const auto check = [&](int entry) {
            for (size_t k = 0; k < MakeCookieBakeForm::kCookies; ++k) {
                for (bool inOven : {false, true}) {
                    engine::ui::ImageView* cookie = form->cookie(k, inOven);
                    ASSERT_NE(cookie, nullptr);
                    EXPECT_EQ(cookie->isVisible(), k < shapes.size()) << k;
                    if (k < shapes.size()) {
                        EXPECT_EQ(cookie->getTextureFile(), picture(shapes[k], entry)) << k;
                    }
                }
            }
        };
        check(2);
        seconds(1.1f);
        ASSERT_TRUE(form->getTray()->isTouchEnabled());
        const bool full = shapes.size() == 4;
        if (full) {
            seconds(2.1f);
            EXPECT_TRUE(guide->isShowing());
            shot("cookie_bake_1_start");
        }
        soundsPlayed();
        drag(centre(form->getTray()), centre(form->getOvenCatch()));
        EXPECT_FALSE(form->getTray()->isVisible());
        EXPECT_TRUE(form->getOvenTray()->isVisible());
        EXPECT_TRUE(played(soundsPlayed(), 212));
        ASSERT_TRUE(form->getSwitch()->isTouchEnabled());
        seconds(0.6f);
        if (full) shot("cookie_bake_2_in_the_oven");
        tap(form->getSwitch());
        EXPECT_TRUE(form->isBaking());
        EXPECT_FALSE(form->getSwitch()->isTouchEnabled());
        check(2);
        seconds(6.1f);
        check(3);
        if (full) shot("cookie_bake_3_baking");
        int waited = 0;
        while (form->getOvenTimer().isBaking() && waited < 10 * 60) {
            frame();
            ++waited;
        }
        EXPECT_FALSE(form->getOvenTimer().isBaking());
        EXPECT_LE(waited, 8 * 60 + 10);
        // A wait past the second mark ends on the worried face; the cookies are the same.
        EXPECT_EQ(form->getOvenTimer().getFace(), waited > 5 * 60 + 5 ? 2 : 1);
        check(3);
        ASSERT_NE(UIManager::instance()->findForm(WINDOW_ID_WELLDONE), nullptr);
        seconds(1.1f);
        if (full) shot("cookie_bake_4_welldone");
        EXPECT_EQ(closeWellDoneCountingServed(), 1);
        EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_HALL);
        engine::Director::instance().reset();
    }
}

// Both stations at the other window sizes, each step in turn.
TEST_F(CookieStationsTest, LooksFinishedAtOtherSizes) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        openFrame(w, h);
        const std::string size = "_" + std::to_string(w) + "x" + std::to_string(h);
        auto* roll = openRoll();
        ASSERT_NE(roll, nullptr);
        seconds(2.7f);
        shot("cookie_roll_1_start" + size);
        seconds(0.6f);
        for (int i = 0; i < 2; ++i) stroke(roll);
        press(centre(roll->getPin()), centre(roll->getDoughCatch()));
        lift(finger);
        seconds(0.3f);
        shot("cookie_roll_2_stroke" + size);
        seconds(0.7f);
        for (int i = 0; i < 2; ++i) stroke(roll);
        seconds(1.3f);
        shot("cookie_roll_3_rolled_out" + size);
        cutWith(roll, 2);
        pickItem(roll->getList(), 1);
        seconds(1.1f);
        shot("cookie_roll_6_cutter" + size);
        drag(centre(roll->getCutter()), centre(roll->getSeal()));
        seconds(0.6f);
        cutWith(roll, 2);
        cutWith(roll, 1);
        EXPECT_TRUE(nextShown()) << size;
        // Everything the player works with lies inside the window.
        for (const engine::Node* part : {static_cast<const engine::Node*>(roll->getDough()),
                                         static_cast<const engine::Node*>(roll->getCutter())}) {
            const engine::Rect r = GTools::toWorldRect(part);
            EXPECT_GE(r.getMinX(), 0) << size;
            EXPECT_LE(r.getMaxX(), roll->getWindowSize().width) << size;
        }
        shot("cookie_roll_5_cut" + size);
        menu->onGameNextCallback();
        seconds(1.5f);
        auto* bake = dynamic_cast<MakeCookieBakeForm*>(cafe->getContentForm());
        ASSERT_NE(bake, nullptr);
        seconds(3.2f);
        shot("cookie_bake_1_start" + size);
        drag(centre(bake->getTray()), centre(bake->getOvenCatch()));
        seconds(0.6f);
        shot("cookie_bake_2_in_the_oven" + size);
        tap(bake->getSwitch());
        seconds(6.1f);
        shot("cookie_bake_3_baking" + size);
        seconds(9);
        shot("cookie_bake_4_welldone" + size);
    }
}

}  // namespace
