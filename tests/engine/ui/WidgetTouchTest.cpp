// Widgets and touches: hits on the visible rectangle, the four event types (a release outside
// is a cancel), the pressed look, swallowing, disabled and invisible widgets, and lookup.
#include <gtest/gtest.h>

#include "TouchRecorder.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "support/RunningScene.h"

namespace {

using engine::Vec2;
using engine::ui::Button;
using engine::ui::Layout;
using engine::ui::Widget;
using testing_support::Finger;
using Strings = std::vector<std::string>;

Layout* panelAt(const std::string& name, engine::Rect rect) {
    Layout* panel = Layout::create();
    panel->setName(name);
    panel->setPosition(rect.origin);
    panel->setContentSize(rect.size);
    return panel;
}

// The anchor is moved to the lower-left corner so that the button covers exactly the given
// rectangle. Ignoring the content size is turned off first, so that the size from the rectangle
// holds.
Button* buttonAt(const std::string& name, engine::Rect rect) {
    Button* button = Button::create();
    button->setName(name);
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(rect.size);
    button->setAnchorPoint({0, 0});
    button->setPosition(rect.origin);
    return button;
}

class WidgetTouchTest : public testing_support::RunningSceneTest {
protected:
    // The drain frees widgets whose listeners point at the recorder. It happens here, while the
    // recorder still exists, since members are destroyed only after TearDown.
    void TearDown() override {
        RunningSceneTest::TearDown();
        engine::AutoreleasePool::instance().drain();
    }
    testing_support::TouchRecorder recorder;
};

TEST_F(WidgetTouchTest, ATapOnAButtonBeginsEndsAndClicksWithThePressedLookWhileHeld) {
    Button* button = buttonAt("ok", {100, 100, 80, 40});
    scene->addChild(button);
    recorder.listen(button);

    Finger::down({120, 110});
    EXPECT_TRUE(button->isHighlighted());
    // The button covers (100..180, 100..140), so the release is inside it and counts as a click.
    // With no move in between, no MOVED is recorded.
    Finger::up({125, 112});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(recorder.events, (Strings{"ok:BEGAN", "ok:ENDED", "ok:click"}));
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(120, 110));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(125, 112));
}

TEST_F(WidgetTouchTest, AReleaseOutsideIsACancelAndTheLookFollowsTheFinger) {
    Button* button = buttonAt("ok", {100, 100, 80, 40});
    scene->addChild(button);
    recorder.listen(button);

    Finger::down({120, 110});
    // The button keeps the touch that began on it: moves far outside are still reported as MOVED,
    // and only the pressed look changes.
    Finger::move({300, 300});
    EXPECT_FALSE(button->isHighlighted());
    Finger::move({130, 120});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getTouchMovePosition(), Vec2(130, 120));
    Finger::move({10, 10});
    // The same finger was back inside a moment ago, but only the place of the release counts:
    // outside it gives CANCELED and no click.
    Finger::up({10, 10});
    EXPECT_EQ(recorder.events,
              (Strings{"ok:BEGAN", "ok:MOVED", "ok:MOVED", "ok:MOVED", "ok:CANCELED"}));
}

TEST_F(WidgetTouchTest, TouchesOutsideDisabledOrWithTouchOffReachNothing) {
    Button* button = buttonAt("ok", {100, 100, 80, 40});
    scene->addChild(button);
    recorder.listen(button);

    // One point left of the button's edge at x = 100.
    Finger::tap({99, 100});
    button->setEnabled(false);
    EXPECT_FALSE(button->isBright());
    Finger::tap({120, 110});
    // Each switch is put back before the next is tried, so every tap is refused for one reason
    // only.
    button->setEnabled(true);
    button->setTouchEnabled(false);
    Finger::tap({120, 110});
    button->setTouchEnabled(true);
    button->setVisible(false);
    Finger::tap({120, 110});
    EXPECT_TRUE(recorder.events.empty());

    button->setVisible(true);
    button->setBright(false);  // only the look
    Finger::tap({120, 110});
    EXPECT_EQ(recorder.events, (Strings{"ok:BEGAN", "ok:ENDED", "ok:click"}));
}

TEST_F(WidgetTouchTest, AFrontWidgetSwallowsUnlessToldNot) {
    Layout* back = panelAt("back", {0, 0, 400, 400});
    back->setTouchEnabled(true);
    Button* front = buttonAt("front", {100, 100, 80, 40});
    back->addChild(front);
    scene->addChild(back);
    recorder.listen(back);
    recorder.listen(front);

    // The point lies on both widgets, since back covers 400 x 400 around front. With swallowing
    // on, back hears nothing at all.
    Finger::tap({120, 110});
    EXPECT_EQ(recorder.events, (Strings{"front:BEGAN", "front:ENDED", "front:click"}));
    recorder.events.clear();
    front->setSwallowTouches(false);
    Finger::tap({120, 110});
    // Each stage goes to the front widget first and then to the one behind. A widget's click
    // follows its own ENDED at once, before the next widget hears of the release.
    EXPECT_EQ(recorder.events, (Strings{"front:BEGAN", "back:BEGAN", "front:ENDED", "front:click",
                                        "back:ENDED", "back:click"}));
}

// A button waiting at scale 0 to pop in, drawn over another, must not take its taps (nor any
// other tap on the screen), in either axis and through a squashed parent.
TEST_F(WidgetTouchTest, AWidgetSquashedToNothingTakesNoTouches) {
    struct Squash {
        float scaleX, scaleY;
        bool onParent;
    };
    for (const Squash squash :
         {Squash{0, 0, false}, Squash{0, 1, false}, Squash{1, 0, false}, Squash{0, 0, true}}) {
        Button* under = buttonAt("under", {100, 100, 80, 40});
        Layout* holder = panelAt("holder", {0, 0, 400, 400});
        Button* flat = buttonAt("flat", {300, 300, 80, 40});
        holder->addChild(flat);
        (squash.onParent ? static_cast<engine::Node*>(holder) : flat)
            ->setScale(squash.scaleX, squash.scaleY);
        scene->addChild(under);
        scene->addChild(holder);  // drawn in front of `under`
        recorder.events.clear();
        recorder.listen(under);
        recorder.listen(flat);

        Finger::tap({120, 110});
        Finger::tap({0, 0});
        EXPECT_EQ(recorder.events, (Strings{"under:BEGAN", "under:ENDED", "under:click"}))
            << squash.scaleX << "x" << squash.scaleY << (squash.onParent ? " on the parent" : "");
        under->removeFromParent();
        holder->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, AClippingPanelHidesTheTouchesOfWhatItCutsOff) {
    Layout* clip = panelAt("clip", {100, 100, 100, 100});
    clip->setClippingEnabled(true);
    // On the screen the button covers 150 to 250 across, but the panel ends at 200. The tap at 240
    // is thus on the hidden half and the one at 180 on the visible half.
    Button* half = buttonAt("half", {50, 0, 100, 50});  // sticks out to the right
    clip->addChild(half);
    scene->addChild(clip);
    recorder.listen(half);

    Finger::tap({240, 120});  // on the button, but cut off
    EXPECT_TRUE(recorder.events.empty());
    Finger::tap({180, 120});
    EXPECT_EQ(recorder.events, (Strings{"half:BEGAN", "half:ENDED", "half:click"}));
}

TEST_F(WidgetTouchTest, AWidgetRemovedByItsOwnListenerIsNotTouchedAfterwards) {
    Button* button = buttonAt("ok", {100, 100, 80, 40});
    scene->addChild(button);
    int ends = 0;
    button->addTouchEventListener([&](engine::Ref* sender, Widget::TouchEventType type) {
        // BEGAN must pass by without removing anything, so that the touch lives on until its
        // release.
        if (type != Widget::TouchEventType::ENDED) return;
        ++ends;
        static_cast<Widget*>(sender)->removeFromParent();  // frees it once the handler ends
    });
    Finger::tap({120, 110});
    // The same spot is tapped again and must find nothing there; a second ENDED would make the
    // count 2. The button pointer is not used after the first tap, since the widget may be gone.
    Finger::tap({120, 110});
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetTouchTest, WidgetsAreFoundByNameAtAnyDepthThroughPlainNodes) {
    Layout* root = panelAt("root", {0, 0, 10, 10});
    // A plain node between two widgets: the widget lookups must search through it without ever
    // returning it.
    engine::Node* plain = engine::Node::create();
    plain->setName("holder");
    Button* deep = buttonAt("Btn_Deep", {0, 0, 5, 5});
    deep->setTag(7);
    plain->addChild(deep);
    root->addChild(plain);

    // The tree was never added to a scene, so these lookups work on a detached tree as well. The
    // search includes the root itself, as the next check shows.
    EXPECT_EQ(Widget::seekWidgetByName(root, "Btn_Deep"), deep);
    EXPECT_EQ(Widget::seekWidgetByName(root, "root"), root);
    EXPECT_EQ(Widget::seekWidgetByName(root, "holder"), nullptr);  // not a widget
    EXPECT_EQ(Widget::seekNodeByName(root, "holder"), plain);
    EXPECT_EQ(Widget::seekWidgetByTag(root, 7), deep);
    EXPECT_EQ(root->getChildByName("Btn_Deep"), nullptr);  // direct children only
}

TEST_F(WidgetTouchTest, AutomationSeesTheTouchState) {
    Button* button = buttonAt("ok", {0, 0, 5, 5});
    button->setSwallowTouches(false);
    button->setBright(false);
    // The whole string is compared, so the order and wording of its fields matter to whatever
    // reads it. Only swallow and bright were changed here; the other three show a new button's
    // state.
    EXPECT_EQ(button->automationState(), "touch=on swallow=off bright=off enabled=on pressed=off");
    // The reported type name is "Panel", which differs from the class name Layout.
    EXPECT_STREQ(Layout::create()->typeName(), "Panel");
}

}  // namespace
