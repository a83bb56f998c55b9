// [core][Node] transforms, bounding boxes, z-order, cascading and the lifecycle.
#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunningScene.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// Rotation goes through float sines and cosines, so results that are whole numbers on paper can be
// slightly off.
constexpr float kEps = 1e-3f;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, kEps);
    EXPECT_NEAR(actual.size.height, expected.size.height, kEps);
}

// Records what the engine told it, in order.
struct Probe : Node {
    // Shared by all probes and null until a fixture points it at its own vector, which must happen
    // before a probe enters, exits or is cleaned up.
    static inline std::vector<std::string>* journal = nullptr;
    static Probe* create(const std::string& name) {
        auto* p = engine::createAutoreleased<Probe>();
        p->setName(name);
        return p;
    }
    // Logs when it is told to enter, and when its exit (children included) is done.
    void onEnter() override {
        // Written before the base call, which passes the event on to the children, so a parent
        // appears ahead of them.
        journal->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        // The base call comes first here, so the children have written their exits by the time
        // this node writes its own.
        Node::onExit();
        journal->push_back("exit " + getName());
    }
    void cleanup() override {
        journal->push_back("cleanup " + getName());
        Node::cleanup();
    }
};

struct TransformCase {
    const char* what;
    Vec2 anchor;
    float rotation, scaleX, scaleY;
    Rect box;     // bounding box in the parent
    Vec2 corner;  // where the content's (width, 0) corner lands in the parent
};

class NodeTransform : public ::testing::TestWithParam<TransformCase> {};

// Each case places a 100 by 50 node at (200, 100). For "scaled", the size becomes 200 by 25 and
// half of that lies before the anchor, so the box starts at (100, 87.5). For "rotated 90", the
// corner (100, 0) turns to (0, -100) and lands at (200, 0).
TEST_P(NodeTransform, BoxAndCornerInParent) {
    const TransformCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize({100, 50});
    n->setPosition({200, 100});
    n->setAnchorPoint(c.anchor);
    n->setRotation(c.rotation);
    n->setScale(c.scaleX, c.scaleY);
    expectNear(n->getBoundingBox(), c.box);
    expectNear(n->getNodeToParentTransform().apply({100, 0}), c.corner);
    // The node was never added to a parent, so the pool holds it until this drain; it must not be
    // used afterwards.
    engine::AutoreleasePool::instance().drain();
}

INSTANTIATE_TEST_SUITE_P(
    Core, NodeTransform,
    ::testing::Values(
        TransformCase{"plain", {0, 0}, 0, 1, 1, {200, 100, 100, 50}, {300, 100}},
        TransformCase{"centred", {0.5f, 0.5f}, 0, 1, 1, {150, 75, 100, 50}, {250, 75}},
        TransformCase{"scaled", {0.5f, 0.5f}, 0, 2, 0.5f, {100, 87.5f, 200, 25}, {300, 87.5f}},
        // Clockwise: the x axis turns down.
        TransformCase{"rotated 90", {0, 0}, 90, 1, 1, {200, 0, 50, 100}, {200, 0}},
        TransformCase{
            "rotated -90 about centre", {0.5f, 0.5f}, -90, 1, 1, {175, 50, 50, 100}, {225, 150}},
        TransformCase{"flipped", {0, 0}, 0, -1, 1, {100, 100, 100, 50}, {100, 100}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "rotated -90 about centre"
        // becomes "rotated__90_about_centre".
        std::string name = info.param.what;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(Node, WorldConversionsGoThroughAllAncestors) {
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    outer->setPosition({100, 100});
    outer->setRotation(90);
    outer->setScale(2);
    inner->setPosition({10, 0});
    const Vec2 world = inner->convertToWorldSpace({0, 0});
    expectNear(world, {100, 80});  // (10,0) scaled to (20,0), turned clockwise to (0,-20)
    expectNear(inner->convertToNodeSpace(world), {0, 0});
    // With a size and a centred anchor, the node's own origin moves by (-2, -2) but its anchor
    // stays on its position. The AR calls measure from the anchor, so they give the same world
    // point as before.
    inner->setContentSize({4, 4});
    inner->setAnchorPoint({0.5f, 0.5f});
    expectNear(inner->convertToWorldSpaceAR({0, 0}), world);
    expectNear(inner->convertToNodeSpaceAR(world), {0, 0});
    engine::AutoreleasePool::instance().drain();
}

TEST(Node, LayersPlaceTheirCornerNotTheirAnchor) {
    engine::Layer* layer = engine::Layer::create();
    layer->setPosition({10, 20});
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    engine::AutoreleasePool::instance().drain();
}

TEST(Node, ChildrenSortByZThenArrival) {
    Node* parent = Node::create();
    // The tag is the order of arrival. Once tag 2 is raised to z 3, the sort gives z -1 for tags 1
    // and 4, z 2 for tags 0 and 3, then tag 2; equal z keeps arrival order.
    const int zs[] = {2, -1, 0, 2, -1};
    for (int i = 0; i < 5; ++i) parent->addChild(Node::create(), zs[i], i);
    parent->getChildByTag(2)->setLocalZOrder(3);
    parent->sortAllChildren();
    std::vector<int> order;
    for (const auto& c : parent->getChildren()) order.push_back(c->getTag());
    EXPECT_EQ(order, (std::vector<int>{1, 4, 0, 3, 2}));
    engine::AutoreleasePool::instance().drain();
}

TEST(Node, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    a->setOpacity(128);
    b->setOpacity(128);
    a->setColor({255, 0, 128});
    // Both ancestors are half transparent, but neither passes its opacity on yet.
    EXPECT_EQ(c->getDisplayedOpacity(), 255);
    a->setCascadeOpacityEnabled(true);
    // The two opacities multiply: 128 * 128 / 255 is about 64.25, shown as 64.
    EXPECT_EQ(b->getDisplayedOpacity(), 64);
    EXPECT_EQ(c->getDisplayedOpacity(), 255);  // b does not pass it on
    b->setCascadeOpacityEnabled(true);
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
    // Colour has switches of its own, separate from opacity, and needs both links enabled before
    // the colour of a reaches c.
    a->setCascadeColorEnabled(true);
    b->setCascadeColorEnabled(true);
    EXPECT_EQ(c->getDisplayedColor(), (engine::Color3B{255, 0, 128}));
    engine::AutoreleasePool::instance().drain();
}

class NodeLifecycle : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        // The static pointer is aimed at this test's own vector, so each test starts with an empty
        // record.
        Probe::journal = &journal;
    }
    std::vector<std::string> journal;
};

TEST_F(NodeLifecycle, EnterParentFirstExitChildrenFirst) {
    Probe* parent = Probe::create("parent");
    parent->addChild(Probe::create("child"));
    scene->addChild(parent);
    EXPECT_TRUE(parent->getChildByName("child")->isRunning());
    // Removal runs in two passes: the whole subtree exits first, and then clean-up goes through it
    // from the parent down.
    parent->removeFromParent();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter parent", "enter child", "exit child", "exit parent",
                                        "cleanup parent", "cleanup child"}));
}

TEST_F(NodeLifecycle, RemovedNodeIsFreedWithItsActionsAndSchedules) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, "tick");
    frame();
    EXPECT_EQ(calls, 1);
    n->removeFromParent();  // the last reference: n is gone now
    // The callback would raise the count on each of these frames if its schedule had outlived the
    // node.
    frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeLifecycle, ChildRemovingASiblingDuringEnterIsSafe) {
    struct Remover : Node {
        bool init() override { return true; }
        void onEnter() override {
            Node::onEnter();
            // This changes the holder's list of children while the holder is still telling them to
            // enter. The remover was added first, so the victim is still waiting for its turn.
            if (Node* other = getParent()->getChildByName("victim")) other->removeFromParent();
        }
    };
    Node* holder = Node::create();
    holder->addChild(engine::createAutoreleased<Remover>());
    Node* victim = Node::create();
    victim->setName("victim");
    holder->addChild(victim);
    scene->addChild(holder);
    // The remover is the one child left.
    EXPECT_EQ(holder->getChildrenCount(), 1u);
}

TEST(Node, FindsDescendantsByName) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    leaf->setName("Btn_Close");
    root->addChild(mid);
    mid->addChild(leaf);
    EXPECT_EQ(root->findDescendantByName("Btn_Close"), leaf);
    // getChildByName looks at direct children only, and the button is a grandchild of root.
    EXPECT_EQ(root->getChildByName("Btn_Close"), nullptr);
    EXPECT_EQ(root->findDescendantByName("missing"), nullptr);
    engine::AutoreleasePool::instance().drain();
}

}  // namespace
