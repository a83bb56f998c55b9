// [frame][AlertDialog] answers by button tag after the close animation; the cross answers nothing.
#include "frame/AlertDialog.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/ui/Widget.h"
#include "frame/UIManager.h"
#include "support/GameResources.h"

namespace {

using engine::ui::Widget;

class AlertDialogTest : public testing_support::GameResourcesTest {
protected:
    AlertDialog* open(bool confirm) {
        // The callback captures the fixture and appends each answer, so a test sees both the
        // values and how many came.
        AlertDialog* box =
            AlertDialog::createDialog(1, confirm, [this](int a) { answers.push_back(a); });
        EXPECT_NE(box, nullptr);
        box->show();
        frames(15);  // the opening animation
        return box;
    }
    // A tap in the middle of the named button, as a finger would give it.
    void tap(const char* name) {
        // The button is looked up anew for each tap, so a name that is no longer in the scene
        // fails here instead of leaving a stale pointer in use.
        Widget* w = Widget::seekWidgetByName(scene, name);
        ASSERT_NE(w, nullptr) << name;
        const engine::Rect r = w->getWorldRect();
        const engine::Vec2 p{r.getMidX(), r.getMidY()};
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, p);
        // One frame passes between finger down and finger up, so every tap also moves running
        // animations on by a frame.
        frame();
        events.dispatchTouchEnded(0, p);
    }
    std::vector<int> answers;
};

TEST_F(AlertDialogTest, YesAnswersZeroOnceTheBoxHasClosed) {
    open(true);
    EXPECT_TRUE(Widget::seekWidgetByName(scene, "Btn_Yes")->isVisible());
    EXPECT_FALSE(Widget::seekWidgetByName(scene, "Btn_OK")->isVisible());
    tap("Btn_Yes");
    tap("Btn_Yes");  // a second quick tap answers nothing more
    frames(10);
    // The first tap starts the closing; the second tap's frame and these ten make 11 frames, still
    // too early for an answer. After 15 more it must have come, exactly once.
    EXPECT_TRUE(answers.empty());
    frames(15);
    EXPECT_EQ(answers, (std::vector<int>{AlertDialog_Yes}));
    // By the time the answer is in, the box has also left the registry, so a new one can take the
    // window's slot.
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_ALERT), nullptr);
}

TEST_F(AlertDialogTest, OkBoxAnswersTwoAndItsCrossAnswersNothing) {
    open(false);
    tap("Btn_OK");
    frames(30);
    EXPECT_EQ(answers, (std::vector<int>{AlertDialog_OK}));
    // A second box is opened after the first has gone. The answers are not cleared in between, so
    // a count still at one means the cross added none.
    open(false);
    tap("Btn_Close");
    frames(30);
    EXPECT_EQ(answers.size(), 1u);
    // No answer could also mean a box that is still open; the missing child shows that it really
    // closed.
    EXPECT_EQ(scene->getChildByTag(AlertDialog::kTag), nullptr);
}

TEST_F(AlertDialogTest, BackKeyStopsAtTheBox) {
    open(true);
    bool below = false;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [&](engine::KeyCode, engine::Event*) { below = true; };
    engine::Node* under = engine::Node::create();
    scene->addChild(under, 0);
    // Scene-graph priority serves the node drawn on top first, so this listener at z-order 0 would
    // hear the key only if the box let it through.
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, under);
    // False means the key is released, which is the half the listener below waits for.
    engine::Director::instance().getEventDispatcher().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_FALSE(below);
    frames(30);
    // Long enough for a closing animation to finish, so a late answer caused by the key would be
    // caught as well.
    EXPECT_TRUE(answers.empty());
}

}  // namespace
