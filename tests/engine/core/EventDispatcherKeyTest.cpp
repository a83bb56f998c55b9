// [core][EventDispatcher] keys: the back key goes to the front-most form first, which can keep
// it; forms outside the scene or hidden hear nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/Scene.h"
#include "support/RunningScene.h"

namespace {

using engine::EventListenerKeyboard;
using engine::KeyCode;
using engine::Node;
using Journal = std::vector<std::string>;

class EventDispatcherKeyTest : public testing_support::RunningSceneTest {
protected:
    // The recorders capture this fixture, and the dispatcher outlives it, so they have to be
    // removed before the fixture goes.
    void TearDown() override {
        dispatcher().removeAllEventListeners();
        RunningSceneTest::TearDown();
    }
    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().getEventDispatcher();
    }

    // A listener that writes "<name> down|up <key>"; a keeper stops the back key.
    EventListenerKeyboard* recorder(const std::string& name, bool keepsBack = false) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [this, name](KeyCode key, engine::Event*) {
            journal.push_back(name + " down " + keyName(key));
        };
        // A keeper stops the back key on release and not on press, so forms behind it still hear
        // the key go down.
        l->onKeyReleased = [this, name, keepsBack](KeyCode key, engine::Event* e) {
            journal.push_back(name + " up " + keyName(key));
            if (keepsBack && key == KeyCode::BACK) e->stopPropagation();
        };
        return l;
    }
    // A form: a layer on top of what is already there, listening with scene-graph priority.
    Node* form(const std::string& name, bool keepsBack = false) {
        // Layers share one z-order, so the one added last is the front-most and is served first.
        Node* layer = engine::Layer::create();
        scene->addChild(layer);
        dispatcher().addEventListenerWithSceneGraphPriority(recorder(name, keepsBack), layer);
        return layer;
    }
    static std::string keyName(KeyCode key) { return key == KeyCode::BACK ? "back" : "other"; }
    // Empties the journal as it hands it over, so each check sees just what happened since the one
    // before.
    Journal take() { return std::exchange(journal, {}); }

    Journal journal;
};

// The press reaches both forms, the release of the back key ends at the popup, and the release of
// another key passes through the same keeper to the station.
TEST_F(EventDispatcherKeyTest, BackKeyStoppedByTheTopMostForm) {
    form("station");
    form("popup", true);
    dispatcher().dispatchKey(KeyCode::BACK, true);
    dispatcher().dispatchKey(KeyCode::BACK, false);
    dispatcher().dispatchKey(KeyCode::A, false);
    EXPECT_EQ(take(), (Journal{"popup down back", "station down back", "popup up back",
                               "popup up other", "station up other"}));
}

// The listeners are added out of order on purpose: negative priorities come before the scene graph
// and positive ones after it, whatever the order of registration.
TEST_F(EventDispatcherKeyTest, FixedPrioritiesSitAroundTheForms) {
    form("form");
    dispatcher().addEventListenerWithFixedPriority(recorder("after"), 4);
    dispatcher().addEventListenerWithFixedPriority(recorder("before"), -4);
    dispatcher().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(take(), (Journal{"before up back", "form up back", "after up back"}));
}

TEST_F(EventDispatcherKeyTest, FormOutsideTheSceneIsPausedUntilItComesBack) {
    form("hall");
    // This reference keeps the popup alive while it has no parent.
    engine::RefPtr<Node> popup = form("popup", true);
    // Without clean-up the listener stays registered and is merely paused. Adding the popup back
    // resumes it in front, where it stops the key before the hall.
    popup->removeFromParentAndCleanup(false);
    dispatcher().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(take(), Journal{"hall up back"});
    scene->addChild(popup.get());
    dispatcher().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(take(), Journal{"popup up back"});
}

// A hidden keeper must not hold the key back either: the hall behind it hears the release.
TEST_F(EventDispatcherKeyTest, HiddenFormHearsNothing) {
    form("hall");
    form("popup", true)->setVisible(false);
    dispatcher().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(take(), Journal{"hall up back"});
}

// Both listeners of the top form run before those of the form below, so the closer removes that
// form while the same key is still being handed out. The removed form must then be skipped. The
// two listeners left are the recorder and the closer on top.
TEST_F(EventDispatcherKeyTest, FormClosingTheOneBelowFromItsHandler) {
    Node* below = form("below");
    Node* top = form("top");
    auto* closer = EventListenerKeyboard::create();
    closer->onKeyReleased = [below](KeyCode, engine::Event*) { below->removeFromParent(); };
    dispatcher().addEventListenerWithSceneGraphPriority(closer, top);
    dispatcher().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(take(), Journal{"top up back"});
    EXPECT_EQ(dispatcher().getListenerCount(), 2u);
}

// Unlike removal without clean-up, removeFromParent() takes the listener out of the dispatcher,
// leaving just the hall's.
TEST_F(EventDispatcherKeyTest, CleanupRemovesAFormsListener) {
    form("hall");
    form("popup")->removeFromParent();
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

}  // namespace
