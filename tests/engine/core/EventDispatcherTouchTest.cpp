// [core][EventDispatcher] touch order (fixed priorities around the scene graph, front-most
// first), claiming, swallowing, and listeners or nodes that go away while a finger is down.
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Node.h"
#include "support/LogCapture.h"
#include "support/RunningScene.h"

namespace {

using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Journal = std::vector<std::string>;

// How a recorder answers a new touch. Claiming makes it hear the later phases; swallowing takes
// effect just together with a claim and hides the touch from the listeners behind.
struct Behaviour {
    bool claim = true;
    bool swallow = false;
};

class EventDispatcherTouchTest : public testing_support::RunningSceneTest {
protected:
    // Listeners hold pointers to this fixture and, in some tests, to locals of the test body, so
    // they go before anything else is torn down.
    void TearDown() override {
        dispatcher().removeAllEventListeners();
        RunningSceneTest::TearDown();
    }
    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().getEventDispatcher();
    }

    // A listener that writes "<name> <phase>" for everything it hears.
    EventListenerTouchOneByOne* recorder(const std::string& name, Behaviour how = {}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(how.swallow);
        // The answer given here decides the rest: returning false means no moved, ended or
        // cancelled call for this touch.
        l->onTouchBegan = [this, name, how](Touch*, engine::Event*) {
            journal.push_back(name + " began");
            return how.claim;
        };
        l->onTouchMoved = [this, name](Touch*, engine::Event*) {
            journal.push_back(name + " moved");
        };
        l->onTouchEnded = [this, name](Touch*, engine::Event*) {
            journal.push_back(name + " ended");
        };
        l->onTouchCancelled = [this, name](Touch*, engine::Event*) {
            journal.push_back(name + " cancelled");
        };
        return l;
    }
    EventListenerTouchOneByOne* onNode(Node* node, const std::string& name, Behaviour how = {}) {
        auto* l = recorder(name, how);
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    EventListenerTouchOneByOne* fixed(int priority, const std::string& name, Behaviour how = {}) {
        auto* l = recorder(name, how);
        dispatcher().addEventListenerWithFixedPriority(l, priority);
        return l;
    }
    static Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    Journal take() { return std::exchange(journal, {}); }

    Journal journal;
};

constexpr Behaviour kLook{false, false};  // hears the began, never claims

// Touch order is the reverse of drawing order. Children with negative z are drawn before their
// parent, the others after it, so "overA" comes before "a" and "underA" after it, and "scene"
// comes before "below". The listeners are registered in mixed order so that the result cannot come
// from insertion.
TEST_F(EventDispatcherTouchTest, FixedNegativeThenFrontMostThenFixedPositive) {
    Node* below = child(scene, -1);
    Node* a = child(scene, 0);
    Node* underA = child(a, -1);
    Node* overA = child(a, 0);
    Node* b = child(scene, 0);  // same z as a, added later: drawn after it
    fixed(3, "+3", kLook);
    onNode(below, "below", kLook);
    onNode(a, "a", kLook);
    fixed(-1, "-1", kLook);
    onNode(underA, "underA", kLook);
    onNode(scene, "scene", kLook);
    onNode(overA, "overA", kLook);
    onNode(b, "b", kLook);
    fixed(1, "+1", kLook);
    fixed(-5, "-5", kLook);
    dispatcher().dispatchTouchBegan(0, {10, 10});
    EXPECT_EQ(take(),
              (Journal{"-5 began", "-1 began", "b began", "overA began", "a began", "underA began",
                       "scene began", "below began", "+1 began", "+3 began"}));
}

// Between nodes of equal z the later one is served first, but two listeners on one node keep the
// order they were added in: "a1" before "a2".
TEST_F(EventDispatcherTouchTest, OrderFollowsZOrderChangesAndKeepsInsertionOrderOnOneNode) {
    Node* a = child(scene, 0);
    Node* b = child(scene, 0);
    onNode(a, "a1", kLook);
    onNode(b, "b", kLook);
    onNode(a, "a2", kLook);
    dispatcher().dispatchTouchBegan(0, {});
    EXPECT_EQ(take(), (Journal{"b began", "a1 began", "a2 began"}));
    // Ends the first touch, so that the next began with the same id is a fresh one and cancels
    // nothing. The new z-order must be picked up by that next touch.
    dispatcher().dispatchTouchEnded(0, {});
    a->setLocalZOrder(2);
    dispatcher().dispatchTouchBegan(0, {});
    EXPECT_EQ(take(), (Journal{"a1 began", "a2 began", "b began"}));
}

// Hiding a node also silences its children: "inHidden" is itself visible but sits under a hidden
// parent.
TEST_F(EventDispatcherTouchTest, HiddenOutsideOrPausedNodesHearNothing) {
    Node* hidden = child(scene, 0);
    Node* inHidden = child(hidden, 0);
    Node* paused = child(scene, 0);
    Node* outside = Node::create();
    hidden->setVisible(false);
    paused->pause();
    onNode(hidden, "hidden", kLook);
    onNode(inHidden, "inHidden", kLook);
    onNode(paused, "paused", kLook);
    onNode(outside, "outside", kLook);
    dispatcher().dispatchTouchBegan(0, {});
    EXPECT_EQ(take(), Journal{});
    dispatcher().dispatchTouchEnded(0, {});

    // Once all three obstacles are lifted, the same listeners work without being registered again.
    // "outside" is the last to join the scene, so it is front-most and comes first.
    hidden->setVisible(true);
    paused->resume();
    scene->addChild(outside);  // entering resumes its listener
    dispatcher().dispatchTouchBegan(0, {});
    EXPECT_EQ(take(), (Journal{"outside began", "paused began", "inHidden began", "hidden began"}));
}

// The looker hears the began and then drops out. The two claimers keep their order from the began
// for moves and the end, and the touch is forgotten after the end, so the last move finds nobody.
TEST_F(EventDispatcherTouchTest, OnlyClaimersHearMovesAndTheEndInTheirOrder) {
    onNode(child(scene, 0), "first");
    onNode(child(scene, 0), "looker", kLook);
    onNode(child(scene, 0), "last");
    dispatcher().dispatchTouchBegan(7, {1, 2});
    dispatcher().dispatchTouchMoved(7, {3, 5});
    dispatcher().dispatchTouchEnded(7, {4, 5});
    dispatcher().dispatchTouchMoved(7, {9, 9});  // after the end: nobody
    EXPECT_EQ(take(), (Journal{"last began", "looker began", "first began", "last moved",
                               "first moved", "last ended", "first ended"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTouchTest, TouchCarriesStartPreviousAndDelta) {
    std::vector<Vec2> seen;
    auto* l = EventListenerTouchOneByOne::create();
    // The claim doubles as a check of the id: with a wrong one the moves would not arrive and seen
    // would stay empty.
    l->onTouchBegan = [](Touch* t, engine::Event*) { return t->getId() == 3; };
    l->onTouchMoved = [&](Touch* t, engine::Event*) {
        // Each move overwrites the last, so the second one is compared: previous is (12, 25),
        // start is still (10, 20), and delta is (15 - 12, 21 - 25) = (3, -4).
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()};
    };
    dispatcher().addEventListenerWithFixedPriority(l, -1);
    dispatcher().dispatchTouchBegan(3, {10, 20});
    dispatcher().dispatchTouchMoved(3, {12, 25});
    dispatcher().dispatchTouchMoved(3, {15, 21});
    EXPECT_EQ(seen, (std::vector<Vec2>{{15, 21}, {12, 25}, {10, 20}, {3, -4}}));
}

// The front-most is "shy": it asks to swallow but does not claim, so the touch goes on. The
// swallower claims it, which ends the began there, and so "behind" hears neither the began nor the
// end.
TEST_F(EventDispatcherTouchTest, SwallowingClaimStopsTheBeganButALookDoesNot) {
    onNode(child(scene, 0), "behind");
    onNode(child(scene, 0), "swallower", {true, true});
    onNode(child(scene, 0), "shy", {false, true});  // swallows only what it claims
    dispatcher().dispatchTouchBegan(0, {});
    dispatcher().dispatchTouchEnded(0, {});
    EXPECT_EQ(take(), (Journal{"shy began", "swallower began", "swallower ended"}));
}

// The front listener does not claim, so stopPropagation() alone is what keeps the touch from the
// one behind.
TEST_F(EventDispatcherTouchTest, StoppedBeganReachesNobodyBehind) {
    onNode(child(scene, 0), "behind");
    auto* front = EventListenerTouchOneByOne::create();
    front->onTouchBegan = [](Touch*, engine::Event* e) {
        e->stopPropagation();
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(front, child(scene, 0));
    dispatcher().dispatchTouchBegan(0, {});
    EXPECT_EQ(take(), Journal{});
}

// Touch 1 starts at x 10 and is claimed on the left, touch 2 at x 200 on the right. Later events
// are routed by the touch's id, not by position or priority. The replaced began handlers write
// nothing, so the journal starts with the moves.
TEST_F(EventDispatcherTouchTest, FingersAreServedApart) {
    auto* left = recorder("left");
    left->onTouchBegan = [](Touch* t, engine::Event*) { return t->getLocation().x < 100; };
    dispatcher().addEventListenerWithFixedPriority(left, -1);
    auto* right = recorder("right");
    right->onTouchBegan = [](Touch* t, engine::Event*) { return t->getLocation().x >= 100; };
    dispatcher().addEventListenerWithFixedPriority(right, 1);
    dispatcher().dispatchTouchBegan(1, {10, 0});
    dispatcher().dispatchTouchBegan(2, {200, 0});
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 2u);
    dispatcher().dispatchTouchMoved(2, {210, 0});
    dispatcher().dispatchTouchMoved(1, {20, 0});
    dispatcher().dispatchTouchCancelled(1, {20, 0});
    dispatcher().dispatchTouchEnded(2, {220, 0});
    EXPECT_EQ(take(), (Journal{"right moved", "left moved", "left cancelled", "right ended"}));
}

// A second began without an end means the first touch was lost. Its claimers hear a cancel before
// the new began, so that each began they claimed is closed.
TEST_F(EventDispatcherTouchTest, SameFingerDownAgainCancelsItsOldClaims) {
    fixed(-1, "f");
    dispatcher().dispatchTouchBegan(0, {});
    dispatcher().dispatchTouchBegan(0, {});
    EXPECT_EQ(take(), (Journal{"f began", "f cancelled", "f began"}));
}

// The handler clears its own function and unregisters its listener, then still reads the captured
// tag, so both must stay alive until it returns. Its true no longer counts as a claim, hence no
// "self ended", while the touch goes on to the listener behind.
TEST_F(EventDispatcherTouchTest, ListenerRemovingItselfInItsHandlerHearsNothingMore) {
    auto* self = EventListenerTouchOneByOne::create();
    // Long enough to live on the heap: freeing the running handler would show under ASan.
    const std::string tag = "self, replaced and removed while it runs";
    self->onTouchBegan = [this, self, tag](Touch*, engine::Event*) {
        self->onTouchBegan = nullptr;
        dispatcher().removeEventListener(self);
        journal.push_back(tag);
        return true;
    };
    self->onTouchEnded = [this](Touch*, engine::Event*) { journal.push_back("self ended"); };
    dispatcher().addEventListenerWithSceneGraphPriority(self, child(scene, 0));
    onNode(child(scene, -1), "behind");
    frame(0);  // drains the pool: only the dispatcher holds the listeners now
    dispatcher().dispatchTouchBegan(0, {});
    dispatcher().dispatchTouchEnded(0, {});
    EXPECT_EQ(take(), (Journal{tag, "behind began", "behind ended"}));
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

TEST_F(EventDispatcherTouchTest, ListenerRemovingAnotherStopsItAtOnce) {
    auto* victim = onNode(child(scene, 0), "victim");
    // The higher z puts the killer in front, so its moved handler runs before the victim's turn.
    // The victim has claimed the touch by then, yet must hear neither this move nor the end.
    auto* killer = onNode(child(scene, 1), "killer");
    killer->onTouchMoved = [this, victim](Touch*, engine::Event*) {
        journal.push_back("killer moved");
        dispatcher().removeEventListener(victim);
    };
    frame(0);  // only the dispatcher holds the listeners: removing one frees it
    dispatcher().dispatchTouchBegan(0, {});
    dispatcher().dispatchTouchMoved(0, {});
    dispatcher().dispatchTouchEnded(0, {});
    EXPECT_EQ(take(), (Journal{"killer began", "victim began", "killer moved", "killer ended"}));
}

TEST_F(EventDispatcherTouchTest, RemovingAListenerThatOwnsAListenedNode) {
    // Freeing the owner frees the node, whose own listener then goes too.
    engine::RefPtr<Node> owned = Node::create();
    onNode(owned.get(), "owned");
    auto* owner = fixed(-1, "owner");
    // The handler's copy of the reference ties the node's life to the owner. It has to be captured
    // before the local reference is dropped; after the frame it is the last one, so removing the
    // owner frees the node too.
    owner->onTouchEnded = [owned](Touch*, engine::Event*) {};
    owned = nullptr;
    frame(0);
    EXPECT_EQ(dispatcher().getListenerCount(), 2u);
    dispatcher().removeEventListener(owner);
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

// At priority 1 the new listener would still have its turn after the adder in the same dispatch,
// yet it must not hear that touch. The count check adds it just once: on the second touch there
// are already two listeners.
TEST_F(EventDispatcherTouchTest, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    auto* adder = fixed(-1, "adder", kLook);
    adder->onTouchBegan = [this](Touch*, engine::Event*) {
        if (dispatcher().getListenerCount() == 1) fixed(1, "late");
        return false;
    };
    dispatcher().dispatchTouchBegan(0, {});
    EXPECT_EQ(take(), Journal{});
    dispatcher().dispatchTouchBegan(1, {});
    EXPECT_EQ(take(), Journal{"late began"});
}

TEST_F(EventDispatcherTouchTest, NodeRemovedMidTouchHearsNothingMore) {
    Node* freed = child(scene, 0);
    onNode(freed, "freed");
    engine::RefPtr<Node> kept = child(scene, 0);
    onNode(kept.get(), "kept");
    dispatcher().dispatchTouchBegan(0, {});
    // Discards the began lines, so the check below is about the time after the removal.
    take();
    freed->removeFromParent();                // clean-up removes its listener; the node is freed
    kept->removeFromParentAndCleanup(false);  // outside the scene: paused
    dispatcher().dispatchTouchMoved(0, {});
    dispatcher().dispatchTouchEnded(0, {});
    EXPECT_EQ(take(), Journal{});
    // The one left belongs to "kept": it was removed without clean-up and is still registered,
    // though paused.
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

// Visibility matters for a new touch but not for one already claimed. Otherwise a button hidden
// while pressed would miss the end and stay pressed.
TEST_F(EventDispatcherTouchTest, HiddenClaimerStillHearsTheEndOfItsTouch) {
    Node* button = child(scene, 0);
    onNode(button, "button");
    dispatcher().dispatchTouchBegan(0, {});
    button->setVisible(false);
    dispatcher().dispatchTouchEnded(0, {});
    EXPECT_EQ(take(), (Journal{"button began", "button ended"}));
}

// Unlike hiding a node, disabling a listener also cuts it off from a touch it has claimed: neither
// the end nor the next began is heard.
TEST_F(EventDispatcherTouchTest, DisabledListenerIsSkippedEvenWithAClaim) {
    auto* l = fixed(-1, "l");
    dispatcher().dispatchTouchBegan(0, {});
    l->setEnabled(false);
    dispatcher().dispatchTouchEnded(0, {});
    dispatcher().dispatchTouchBegan(0, {});
    EXPECT_EQ(take(), Journal{"l began"});
}

TEST_F(EventDispatcherTouchTest, RefusesPriorityZeroAndASecondRegistration) {
    // Created first, so that it is listening when the refusals are logged.
    testing_support::LogCapture log;
    auto* l = recorder("l");
    // A refused listener stays unregistered and can be added again with a valid priority, as the
    // next call does.
    dispatcher().addEventListenerWithFixedPriority(l, 0);
    EXPECT_FALSE(l->isRegistered());
    dispatcher().addEventListenerWithFixedPriority(l, 2);
    // The second registration must change nothing: the count stays 1, the priority 2, and no node
    // is attached.
    dispatcher().addEventListenerWithSceneGraphPriority(l, scene);
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
    EXPECT_EQ(l->getFixedPriority(), 2);
    EXPECT_EQ(l->getSceneGraphNode(), nullptr);
    EXPECT_TRUE(log.has({"priority 0"}));
    EXPECT_TRUE(log.has({"registered already"}));
}

}  // namespace
