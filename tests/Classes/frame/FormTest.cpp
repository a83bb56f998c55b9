// [frame][Form] the registry, back-key routing by window, and the shared animations and delays.
#include "frame/Form.h"

#include <gtest/gtest.h>

#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Widget.h"
#include "frame/Notifications.h"
#include "frame/UIManager.h"
#include "support/GameResources.h"

namespace {

using engine::ui::Widget;

// Counts close requests instead of acting on them, so the form stays in the scene after a back key
// and the test removes it itself.
class TestForm : public Form {
public:
    explicit TestForm(WINDOW_ID id) : Form(id) {}
    void closeForm(const std::any&) override { ++closed; }
    int closed = 0;
};

// Serves only as a wrong type for the typed lookup; none is ever built here.
class OtherForm : public Form {
public:
    OtherForm() : Form(WINDOW_ID_NONE) {}
};

// On the game's resources: the forms play the game's sounds (the back key at the title does),
// and the sound table they load stays loaded for every test after them.
class FormTest : public testing_support::GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        auto owned = std::make_unique<snack::RecordingHost>();
        host = owned.get();
        snack::HostActivity::install(std::move(owned));
        engine::NotificationCenter::instance().addObserver(
            this, ENotify_Finish_GoBackMenu, [this](const std::any&) { ++goBackPosts; });
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        snack::HostActivity::install(nullptr);
        GameResourcesTest::TearDown();
    }
    TestForm* addForm(WINDOW_ID id, int z = 0) {
        TestForm* form = makeForm<TestForm>(id);
        scene->addChild(form, z);
        return form;
    }
    static void backKey() {
        engine::Director::instance().getEventDispatcher().dispatchKey(engine::KeyCode::BACK, true);
        engine::Director::instance().getEventDispatcher().dispatchKey(engine::KeyCode::BACK, false);
    }

    snack::RecordingHost* host = nullptr;
    int goBackPosts = 0;
};

TEST_F(FormTest, RegistryHoldsLiveFormsOnly) {
    TestForm* guide = addForm(WINDOW_ID_GUIDE);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_GUIDE), guide);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_NONE), nullptr);
    // The NONE id has no form behind it, so creating one gives null even with a valid parent.
    EXPECT_EQ(UIManager::instance()->createForm(WINDOW_ID_NONE, guide), nullptr);
    frame();                    // the pool lets go of the new form
    guide->removeFromParent();  // the last reference: the form is gone
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_GUIDE), nullptr);
}

// Two forms of one window: the slot holds the newer; the older going leaves it there, and the
// typed lookup gives the form only as the type it is.
TEST_F(FormTest, AnOlderFormOfAWindowLeavesTheNewerOneInItsSlot) {
    TestForm* older = addForm(WINDOW_ID_COOK_LIST);
    TestForm* newer = addForm(WINDOW_ID_COOK_LIST);
    // Without this frame the pool would still hold both forms, and removing the older one would
    // not destroy it, so its effect on the slot would go untested.
    frame();
    EXPECT_EQ(UIManager::instance()->find<TestForm>(WINDOW_ID_COOK_LIST), newer);
    older->removeFromParent();
    EXPECT_EQ(UIManager::instance()->find<TestForm>(WINDOW_ID_COOK_LIST), newer);
    // The slot is filled, but with another type: the lookup gives null rather than a pointer cast
    // to the wrong class.
    EXPECT_EQ(UIManager::instance()->find<OtherForm>(WINDOW_ID_COOK_LIST), nullptr);
    EXPECT_EQ(UIManager::instance()->find<TestForm>(WINDOW_ID_NONE), nullptr);
    newer->removeFromParent();
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_COOK_LIST), nullptr);
}

TEST_F(FormTest, BackKeyIsRoutedByTheTopFormsWindow) {
    // The effects expected of one back key: calls to the host's exit, go-back notifications and
    // close requests to the top form. At most one of them is set in a row.
    struct Case {
        WINDOW_ID id;
        int exitCalls, goBackPosts, closes;
    };
    // Loading and home ask the host to exit, the hall and the work screens post go-back, and the
    // popups are told to close. The last two rows are all zero: the key is swallowed without
    // effect.
    const Case cases[] = {
        {WINDOW_ID_LOADING, 1, 0, 0},      {WINDOW_ID_HOME, 1, 0, 0},
        {WINDOW_ID_HALL, 0, 1, 0},         {WINDOW_ID_PIZZA_SAUCE, 0, 1, 0},
        {WINDOW_ID_CLEAN_WINDOW, 0, 1, 0}, {WINDOW_ID_UNLOCK_ITEM, 0, 0, 1},
        {WINDOW_ID_BUY_SUCCESS, 0, 0, 1},  {WINDOW_ID_ALERT, 0, 0, 0},
        {WINDOW_ID_WELLDONE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The hall would post go-back if the key reached it. In the row where the top is a hall as
        // well, a count of 1 and not 2 shows that only the upper form reacted.
        TestForm* below = addForm(WINDOW_ID_HALL, 1);
        TestForm* top = addForm(c.id, 10);
        // Both counts start afresh for each row: this one is set to zero, and the host's recorded
        // calls are taken and dropped.
        goBackPosts = 0;
        (void)host->takeNewCalls();
        backKey();
        int exits = 0;
        // The comparison adds 1 for a match and 0 otherwise, so other calls to the host do not
        // disturb the count.
        for (const auto& call : host->takeNewCalls()) exits += call.method == "ExitAD";
        EXPECT_EQ(exits, c.exitCalls);
        EXPECT_EQ(goBackPosts, c.goBackPosts);  // the hall below never hears it
        EXPECT_EQ(top->closed, c.closes);
        EXPECT_EQ(below->closed, 0);
        // Both forms go before the next row, or a leftover one could take its key.
        top->removeFromParent();
        below->removeFromParent();
    }
}

TEST_F(FormTest, ButtonActionSquashesThenCalls) {
    TestForm* form = addForm(WINDOW_ID_HALL);
    engine::Node* button = engine::Node::create();
    form->addChild(button);
    int calls = 0;
    form->ButtonAction(button, [&] { ++calls; });
    // Six frames are 0.1 seconds, the end of the first step: wider and flatter. The call must have
    // come 12 frames later, with the scale back at 1.
    frames(6);
    EXPECT_NEAR(button->getScaleX(), 1.3f, 1e-4);
    EXPECT_NEAR(button->getScaleY(), 0.7f, 1e-4);
    frames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
}

TEST_F(FormTest, DelayShowNodeStepTimeBySpeed) {
    TestForm* form = addForm(WINDOW_ID_HALL);
    // The first number is the speed argument, the second the frames its three steps take at 60 a
    // second: 3 x 0.15 s is 27, 3 x 0.1 s is 18 and 3 x 0.05 s is 9.
    const std::pair<int, int> cases[] = {{2, 27}, {7, 18}, {0, 9}};  // three steps of 0.15/0.1/0.05
    for (const auto& [speed, stepFrames] : cases) {
        engine::Node* n = engine::Node::create();
        form->addChild(n);
        form->delayShowNode(n, 0.5f, speed, false);
        // Hidden at once by a zero scale, so the node does not flash at full size during the
        // delay.
        EXPECT_EQ(n->getScale(), 0);
        // The half-second delay is 30 frames. At speed 2 this stops after 56, one short of the
        // end, and the single frame below completes the 57, so a step that is too long or too
        // short fails.
        frames(30 + stepFrames - 1);
        EXPECT_GT(n->getNumberOfRunningActions(), 0u) << speed;
        frame();
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << speed;
        EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
    }
}

TEST_F(FormTest, DelayExecuteDisablesTheWidgetAndDiesWithIt) {
    TestForm* form = addForm(WINDOW_ID_HALL);
    Widget* button = Widget::create();
    button->setTouchEnabled(true);
    form->addChild(button);
    int calls = 0;
    form->delayExecute(button, 0.5f, [&] { ++calls; });
    // Touch is off from the call until the action runs, which keeps a second tap from starting it
    // again.
    EXPECT_FALSE(button->isTouchEnabled());
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(button->isTouchEnabled());

    form->delayExecute(button, 0.5f, [&] { ++calls; });
    // The wait belongs to the button, so it ends with it. The 40 frames below outlast the 30 of
    // the delay, and the count staying at 1 shows that nothing fired late. The button is gone from
    // here on and must not be used.
    form->removeFromParent();  // with its button: the pending call is cancelled
    frames(40);
    EXPECT_EQ(calls, 1);
}

TEST_F(FormTest, CloseFormActionCallsBackThenRemovesTheForm) {
    TestForm* form = addForm(WINDOW_ID_UNLOCK_ITEM);
    Widget* panel = Widget::create();
    panel->setName("Panel_Dialog");
    form->addChild(panel);
    engine::Node* seen = nullptr;
    // The form has no child called Panel_Game, so this also covers a panel name that is not found.
    form->closeFormAction(form, true, "Panel_Game", "Panel_Dialog",
                          [&](engine::Node* n) { seen = n; });
    // The scale is set within the call itself, before any frame has run.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.8f);
    // After 17 frames the closing is still under way: no callback yet, and the form is still
    // registered. Two frames later both have changed.
    frames(17);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_UNLOCK_ITEM), form);
    frames(2);
    // The node is only compared with null, as the form has been removed by now and may no longer
    // exist.
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_UNLOCK_ITEM), nullptr);
}

TEST_F(FormTest, HomePositionsRoundTripThroughTheNode) {
    TestForm* form = addForm(WINDOW_ID_HALL);
    Widget* w = Widget::create();
    form->addChild(w);
    w->setPosition(120.5f, 44);
    // Stores the current position as home, so it must be called before the widget is moved. The
    // half in 120.5 would be lost if the position were kept in whole numbers.
    Form::setHomePosition(w);
    w->setPosition(0, 0);
    // A child with tag 1000 and a faint opacity stand for what a drag may leave behind; the
    // restore must clear both as well as move the widget.
    engine::Node* mark = engine::Node::create();
    w->addChild(mark, 0, 1000);
    w->setOpacity(10);
    form->restoreAndDisableWidget(w, 0.2f);
    EXPECT_FALSE(w->isTouchEnabled());
    // The way home takes 0.2 seconds, which is 12 frames; one more lets the end of it run. Touch
    // is on again only then.
    frames(13);
    EXPECT_EQ(w->getPosition(), (engine::Vec2{120.5f, 44}));
    EXPECT_TRUE(w->isTouchEnabled());
    EXPECT_EQ(w->getOpacity(), 255);
    EXPECT_EQ(w->getChildByTag(1000), nullptr);
}

}  // namespace
