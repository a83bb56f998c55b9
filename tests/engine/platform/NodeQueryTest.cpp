// [platform][NodeQuery] names to nodes (front-most visible), rectangles and places in frame
// pixels through a viewport that is scaled and letterboxed.
#include "engine/platform/automation/NodeQuery.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/automation/TreeDump.h"
#include "support/RunningScene.h"

namespace {

using engine::Director;
using engine::Node;
using engine::Place;
using engine::Rect;
using engine::Vec2;

// 1400 x 800 pixels show the 960 x 640 design at 1.25, with 100 px bars left and right.
class NodeQuery : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        Director::instance().setFrameSize({1400, 800});
        Director::instance().setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
    }
    void TearDown() override {
        Director::instance().setFrameSize({960, 640});
        RunningSceneTest::TearDown();
    }
    Node* add(Node* parent, const std::string& name, Vec2 at, int z = 0) {
        Node* n = Node::create();
        n->setName(name);
        n->setContentSize({80, 40});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(at);
        parent->addChild(n, z);
        return n;
    }
};

TEST_F(NodeQuery, RectanglesAndCentresAreFramePixelsFromTheTopLeft) {
    Node* cup = add(scene, "Cup", {100, 200});
    EXPECT_EQ(engine::frameRectOf(*cup), (Rect{175, 525, 100, 50}));
    EXPECT_EQ(engine::frameCentreOf(*cup), (Vec2{225, 550}));
}

TEST_F(NodeQuery, ParentsMoveAndScaleWhatTheyHold) {
    Node* tray = add(scene, "Tray", {480, 320});
    tray->setScale(2);
    Node* cup = add(tray, "Cup", {40, 20});  // the middle of the tray
    EXPECT_EQ(engine::frameCentreOf(*cup), (Vec2{700, 400}));
    EXPECT_EQ(engine::frameRectOf(*cup), (Rect{600, 350, 200, 100}));
}

TEST_F(NodeQuery, PlacesResolveToNamesCentresAndOffsets) {
    add(scene, "Cup", {100, 200});
    const auto centre = engine::resolvePlace(Place{"Cup", {}});
    ASSERT_TRUE(centre.pixels);
    EXPECT_EQ(*centre.pixels, (Vec2{225, 550}));
    // Offsets are frame pixels, y downwards.
    EXPECT_EQ(*engine::resolvePlace(Place{"Cup", {10, -5}}).pixels, (Vec2{235, 545}));
    EXPECT_EQ(*engine::resolvePlace(Place{std::nullopt, {3, 4}}).pixels, (Vec2{3, 4}));
    // Design points from the design area's top-left, through the viewport: 1.25 px a point
    // and the 100 px bar on the left.
    EXPECT_EQ(*engine::resolvePlace(Place{std::nullopt, {0, 0}, true}).pixels, (Vec2{100, 0}));
    EXPECT_EQ(*engine::resolvePlace(Place{std::nullopt, {960, 640}, true}).pixels,
              (Vec2{1300, 800}));
    EXPECT_EQ(*engine::resolvePlace(Place{"Cup", {8, -4}, true}).pixels, (Vec2{235, 545}));
    const auto missing = engine::resolvePlace(Place{"Saucer", {}});
    EXPECT_FALSE(missing.pixels);
    EXPECT_EQ(missing.problem, "no visible node named Saucer");
}

TEST_F(NodeQuery, NameMeansTheFrontMostVisibleNode) {
    Node* high = add(scene, "Cup", {100, 100}, 1);
    add(scene, "Cup", {200, 100}, 0);  // added later but drawn below
    add(scene, "Cup", {300, 100}, 5)->setVisible(false);
    Node* hiddenParent = add(scene, "Box", {500, 300}, 9);
    hiddenParent->setVisible(false);
    add(hiddenParent, "Cup", {0, 0});
    EXPECT_EQ(engine::findFrontMostVisible(scene, "Cup"), high);
    // A node is drawn after its children of negative z: the parent is in front of them.
    Node* plate = add(scene, "Plate", {400, 100}, 2);
    add(plate, "Plate", {0, 0}, -1);
    EXPECT_EQ(engine::findFrontMostVisible(scene, "Plate"), plate);
    hiddenParent->setVisible(true);
    EXPECT_EQ(engine::findFrontMostVisible(scene, "Cup"), hiddenParent->getChildren()[0].get());
}

// A list's rows share their names; the one a player can see is the one a script means, even
// when rows scrolled out of sight (or off the screen) are drawn after it.
TEST_F(NodeQuery, NameMeansTheFrontMostNodeWhoseMiddleIsInView) {
    struct ClippingPanel : Node {
        [[nodiscard]] bool isClippingEnabled() const override { return true; }
    };
    auto* list = new ClippingPanel;
    list->autorelease();
    list->setContentSize({200, 100});
    list->setPosition({100, 100});
    scene->addChild(list);
    Node* shown = add(list, "Row", {100, 50});
    add(list, "Row", {100, 150});    // scrolled out above the list
    add(scene, "Row", {1200, 300});  // right of the screen
    EXPECT_EQ(engine::findFrontMostVisible(scene, "Row"), shown);
    ASSERT_TRUE(engine::resolvePlace(Place{"Row", {}}).pixels);
    EXPECT_EQ(*engine::resolvePlace(Place{"Row", {}}).pixels, engine::frameCentreOf(*shown));
    // With none in view the name still stands for the front-most one.
    shown->setPosition({100, -60});
    EXPECT_EQ(engine::findFrontMostVisible(scene, "Row"), scene->getChildren().back().get());
}

TEST_F(NodeQuery, TreeListsVisibleNodesInDrawingOrder) {
    Node* back = add(scene, "Back", {100, 200}, 1);
    back->setTag(7);
    add(scene, "Front", {100, 200}, 2);
    add(scene, "Gone", {100, 200}, 3)->setVisible(false);
    add(scene, "Under", {100, 200}, -1);
    std::ostringstream out;
    engine::dumpTree(scene, out);
    EXPECT_EQ(out.str(),
              "Scene name=\"\" tag=-1 rect=100,0 1200x800\n"
              "  Node name=\"Under\" tag=-1 rect=175,525 100x50\n"
              "  Node name=\"Back\" tag=7 rect=175,525 100x50\n"
              "  Node name=\"Front\" tag=-1 rect=175,525 100x50\n");
}

TEST(TreeDumpNumbers, AtMostTwoDecimals) {
    EXPECT_EQ(engine::formatNumber(12), "12");
    EXPECT_EQ(engine::formatNumber(-0.001), "0");
    EXPECT_EQ(engine::formatNumber(2.5), "2.5");
    EXPECT_EQ(engine::formatNumber(1.0 / 3), "0.33");
}

}  // namespace
