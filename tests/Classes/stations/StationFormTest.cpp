// [stations][StationForm] the station base by touches in the café, on a test station that
// stands on the bake station's layout: the recipe table, the guide on its own schedule (a
// cancelled guide leaves the station's other timers running), the drag under the finger with
// its glide home, a busy flag acting at most once per hold, and the back key in a station.
#include "stations/StationForm.h"

#include <gtest/gtest.h>

#include "engine/core/Actions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "frame/AlertDialog.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "stations/MakePizzaBakeForm.h"
#include "support/StationFixture.h"

namespace {

using engine::ui::Widget;
using testing_support::dayEvents;
using testing_support::worldCentre;

// The plate pizza is the tool, the oven's mouth the target; each hit counts once per 0.5 s.
class ProbeStation : public StationFormOf<ProbeStation> {
public:
    ProbeStation() : StationFormOf(WINDOW_ID_PIZZA_BAKE) {}
    bool createUI() override {
        if (!loadLayout(MakePizzaBakeForm::kLayout)) return false;
        tool = need("Panel_Pizza");
        target = need(need("Panel_Mashine"), "Panel_Collision");
        setUpTool(tool, true, [this](engine::Ref*, TouchType type) {
            dragTool(tool, type);
            if (type == TouchType::MOVED && hits(tool, target) && claimHit("oven", 0.5f) &&
                ++hitCount == 1)
                endStep();
            if (isRelease(type)) showGuideAfter(kGuideRearm);
        });
        guideState_ = 1;
        return true;
    }
    void onScheduleGuide(float) override {
        ++hintsShown;
        if (UIGuideForm* overlay = guide()) overlay->showClick(GTools::toWorldPoint(tool));
    }
    // The first hit ends the step the way `ending` says.
    enum class Ending { None, Middle, Layer } ending = Ending::None;
    void endStep() {
        if (ending == Ending::Middle) finishMiddleStep("particle/effect_quanbuwancheng.plist", 14);
        if (ending == Ending::Layer) offerNextLayer([this] { ++layersLeft; });
    }
    Widget* tool = nullptr;
    Widget* target = nullptr;
    int hitCount = 0;
    int layersLeft = 0;
    int hintsShown = 0;
};

class StationFormTest : public testing_support::StationTest {
protected:
    ProbeStation* open() {
        snack::ContentForms::registerMaker(WINDOW_ID_PIZZA_BAKE,
                                           [] { return ProbeStation::createInst(); });
        return openStation<ProbeStation>(WINDOW_ID_PIZZA_BAKE);
    }
    static UIGuideForm* overlay() {
        return UIManager::instance()->find<UIGuideForm>(WINDOW_ID_GUIDE);
    }
};

TEST(StationRecipesTest, OneTableGivesFirstStationsNextStepsAndTheRange) {
    struct Case {
        int snackType, first;
    } firsts[] = {{0, 0}, {1, 14}, {2, 9}, {3, 13}, {4, 21}, {5, 17}, {6, 19}, {7, 0}};
    for (const Case& c : firsts)
        EXPECT_EQ(snack::firstStationOf(c.snackType), c.first) << c.snackType;
    struct Step {
        int window, next;
    } steps[] = {{9, 10},  {10, 5}, {13, 11}, {11, 12}, {12, 5},  {14, 15},
                 {15, 16}, {16, 5}, {17, 18}, {18, 5},  {19, 20}, {20, 5},
                 {21, 22}, {22, 5}, {5, 0},   {8, 0},   {23, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(snack::nextWindowAfter(s.window), s.next) << s.window;
        EXPECT_EQ(snack::isStationWindow(s.window), s.next != 0) << s.window;
        EXPECT_EQ(snack::isLastStation(s.window), s.next == 5) << s.window;
    }
    ASSERT_NE(snack::stationStep(17), nullptr);
    EXPECT_STREQ(snack::stationStep(17)->layout, "ui/UI_MakePizza_Sauce.csb");
}

// A station shown on its own stands alone on its scene, built and laid out.
TEST_F(StationFormTest, AStationOnItsOwnSceneIsBuilt) {
    engine::RefPtr<engine::Scene> probeScene(ProbeStation::scene());
    engine::RefPtr<engine::Scene> bakeScene(MakePizzaBakeForm::scene());
    for (engine::Scene* scene : {probeScene.get(), bakeScene.get()}) {
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        auto* station = dynamic_cast<StationForm*>(scene->getChildren().front().get());
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->getWindowID(), WINDOW_ID_PIZZA_BAKE);
        EXPECT_NE(station->getRoot(), nullptr);
    }
    EXPECT_NE(dynamic_cast<ProbeStation*>(probeScene->getChildren().front().get()), nullptr);
    EXPECT_NE(dynamic_cast<MakePizzaBakeForm*>(bakeScene->getChildren().front().get()), nullptr);
}

TEST_F(StationFormTest, SetsTheDeskAcrossAnyWindow) {
    for (auto [w, h] : {std::pair{960, 640}, std::pair{1920, 1080}, std::pair{1024, 768},
                        std::pair{2400, 1080}}) {
        openFrame(w, h);
        ProbeStation* station = open();
        ASSERT_NE(station, nullptr);
        shot("station_kitchen_" + std::to_string(w) + "x" + std::to_string(h));
        const engine::Rect desk =
            GTools::toWorldRect(station->getRoot()->findDescendantByName("Img_Desk"));
        EXPECT_NEAR(desk.getMinX(), 0, 0.5f) << w;
        EXPECT_NEAR(desk.getMaxX(), station->getWindowSize().width, 0.5f) << w;
        const engine::Rect bg =
            GTools::toWorldRect(station->getRoot()->findDescendantByName("Img_Bg"));
        EXPECT_LE(bg.getMinX(), 0.5f) << w;
        EXPECT_GE(bg.getMaxY(), station->getWindowSize().height - 0.5f) << w;
    }
}

TEST_F(StationFormTest, TheGuideKeepsItsOwnScheduleAndTheTouchHidesIt) {
    ProbeStation* station = open();
    ASSERT_NE(station, nullptr);
    int ovenTicks = 0;
    station->scheduleOnce([&ovenTicks](float) { ++ovenTicks; }, 3.0f, "test oven");
    station->showGuide();
    seconds(1.9f);
    EXPECT_EQ(station->hintsShown, 0);
    seconds(0.2f);
    EXPECT_EQ(station->hintsShown, 1);
    EXPECT_TRUE(overlay()->isShowing());
    station->showGuide();
    dayEvents().dispatchTouchBegan(0, worldCentre(station->tool));  // a touch cancels at once
    EXPECT_FALSE(overlay()->isShowing());
    seconds(2.5f);
    EXPECT_EQ(station->hintsShown, 1);  // the cancelled hint never shows
    EXPECT_EQ(ovenTicks, 1);            // and the station's other timer still ran
    dayEvents().dispatchTouchEnded(0, worldCentre(station->tool));
    seconds(2.4f);
    EXPECT_EQ(station->hintsShown, 1);
    seconds(0.2f);  // 0.5 s re-arm and the guide's 2 s after the release
    EXPECT_EQ(station->hintsShown, 2);
}

// Once the step is done (or the layer has its pick) the hand taps Next after the idle wait, in
// place of the station's own hint; tapping Next takes the hand away for good.
TEST_F(StationFormTest, ADoneStepShowsTheHandOnNextAfterTheWait) {
    for (auto ending : {ProbeStation::Ending::Middle, ProbeStation::Ending::Layer}) {
        ProbeStation* station = open();
        ASSERT_NE(station, nullptr);
        station->ending = ending;
        drag(station->tool, worldCentre(station->target));
        ASSERT_EQ(station->hitCount, 1);
        Widget* next = find("Btn_Next");
        ASSERT_TRUE(next && next->isVisible());
        seconds(1.8f);
        EXPECT_FALSE(overlay()->isShowing());
        seconds(0.8f);  // the re-arm and the wait after the release
        const GuideGesture& hint = overlay()->getGesture();
        ASSERT_EQ(hint.kind, GuideGesture::Kind::Click);
        EXPECT_EQ(station->hintsShown, 0);  // not the station's own hint
        ASSERT_FALSE(hint.points.empty());
        EXPECT_NEAR(hint.points.front().x, GTools::toWorldPoint(next).x, 0.5f);
        EXPECT_NEAR(hint.points.front().y, GTools::toWorldPoint(next).y, 0.5f);
        tap(next);
        EXPECT_FALSE(overlay()->isShowing());
        if (ending == ProbeStation::Ending::Layer) {
            seconds(3);
            EXPECT_EQ(station->layersLeft, 1);
            EXPECT_EQ(overlay()->getGesture().kind, GuideGesture::Kind::None);
        }
        seconds(2);
    }
}

TEST_F(StationFormTest, AToolJumpsUnderTheFingerAndGlidesHome) {
    ProbeStation* station = open();
    ASSERT_NE(station, nullptr);
    const engine::Vec2 home = station->tool->getPosition();
    soundsPlayed();
    const engine::Vec2 at = worldCentre(station->tool) + engine::Vec2(30, -40);
    dayEvents().dispatchTouchBegan(0, at);
    frame();
    EXPECT_EQ(soundsPlayed(), std::vector<int>{RES_SOUND_BUTTON});
    EXPECT_NEAR(GTools::toWorldPoint(station->tool).x, at.x, 0.5f);
    EXPECT_NEAR(GTools::toWorldPoint(station->tool).y, at.y, 0.5f);
    dayEvents().dispatchTouchEnded(0, at);
    seconds(0.1f);
    EXPECT_NE(station->tool->getPosition().x, home.x);  // still on its way
    seconds(0.15f);
    EXPECT_FLOAT_EQ(station->tool->getPosition().x, home.x);
    EXPECT_FLOAT_EQ(station->tool->getPosition().y, home.y);
}

TEST_F(StationFormTest, HoldingAToolOnItsTargetActsOncePerHold) {
    ProbeStation* station = open();
    ASSERT_NE(station, nullptr);
    const engine::Vec2 inside = worldCentre(station->target);
    drag(station->tool, inside, 2, false);
    EXPECT_EQ(station->hitCount, 1);  // on the move that arrived
    for (int i = 0; i < 66; ++i) {    // 1.1 s of small moves over the target
        dayEvents().dispatchTouchMoved(0, inside + engine::Vec2(i % 2 ? 2.0f : -2.0f, 0));
        frame();
    }
    dayEvents().dispatchTouchEnded(0, inside);
    EXPECT_EQ(station->hitCount, 3);  // at 0, 0.5 and 1.0 s
}

TEST_F(StationFormTest, TheBackKeyInAStationAsksToLeaveTheKitchen) {
    ProbeStation* station = open();
    ASSERT_NE(station, nullptr);
    ASSERT_NE(find("Btn_Back"), nullptr);
    EXPECT_TRUE(find("Btn_Back")->isVisible());  // the menu bar shows its game face
    EXPECT_FALSE(visible("Btn_Next"));
    EXPECT_TRUE(visible("Img_Coin_Bg"));
    EXPECT_FALSE(visible("Img_Calendar"));  // the right edge is the ingredient list's
    EXPECT_FALSE(visible("Panel_FreeCoin"));
    Player::getInstance()->pizza = {1, 2, 3};
    engine::Director::instance().getEventDispatcher().dispatchKey(engine::KeyCode::BACK, false);
    frames(20);
    auto* box = dynamic_cast<AlertDialog*>(UIManager::instance()->findForm(WINDOW_ID_ALERT));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsgID(), 1);
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_PIZZA_BAKE);
    tap(Form::getChildWidgetByName(box, "Btn_Yes"));
    frames(30);
    EXPECT_EQ(cafe->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(Player::getInstance()->pizza.topping1, 0);
}

}  // namespace
