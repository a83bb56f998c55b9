// [hall][HallLayoutLook] the hall layout as the player sees it: every widget the hall code finds,
// the furniture on the agreed plan (ui/UI_Hall_Path.csb), and three screens along the hall with
// the four customers standing at the bar and sitting on the chairs (shots for the eye).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Timeline.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "support/GameFrame.h"

namespace {

const char* const kHallLayout = "ui/UI_Hall.csb";

// Depth first, the root itself included, and the first match wins. Names such as
// "Panel_Item_Water" repeat under several dishes, so callers narrow the search to one dish or sink
// before asking for them. Unlike seekWidgetByName it also finds plain nodes; it gives null when
// nothing matches.
engine::Node* findNode(engine::Node* root, const std::string& name) {
    if (root->getName() == name) return root;
    for (const auto& child : root->getChildren()) {
        if (engine::Node* found = findNode(child.get(), name)) return found;
    }
    return nullptr;
}

// A node's position is measured in its parent's space, so the parent does the conversion. The node
// must have a parent: a detached root would dereference null.
engine::Vec2 worldPoint(engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

class HallLayoutLook : public testing_support::GameFrameTest {
protected:
    engine::Node* loadHall() {
        engine::Node* hall = engine::LayoutReader::createNode(kHallLayout);
        if (hall) scene->addChild(hall);
        return hall;
    }
    // Scrolls the hall as the hall's follower does: the scroll view's inner container and
    // "Panel_Game" at the same x.
    static void scrollTo(engine::Node* hall, float x) {
        auto* view = dynamic_cast<engine::ui::ScrollView*>(findNode(hall, "ScrollView_Game"));
        ASSERT_NE(view, nullptr);
        view->setInnerContainerPosition({x, 0});
        findNode(hall, "Panel_Game")->setPosition(x, 0);
    }
    // A customer of the cast at a hall point, at the hall's 0.7, facing right or left.
    static void addCustomer(engine::Node* game, int role, engine::Vec2 at, int z, bool right,
                            const char* animation) {
        const std::string dir =
            "skeleton/role" + std::to_string(role) + "/role" + std::to_string(role);
        auto* body = engine::SkeletonAnimation::createWithFile(dir + ".json", dir + ".atlas", 1);
        ASSERT_NE(body, nullptr);
        body->setAnimation(0, animation, true);
        body->setScale(right ? 0.7f : -0.7f, 0.7f);
        body->setPosition(at);
        game->addChild(body, z);
    }
};

TEST_F(HallLayoutLook, HoldsEveryWidgetTheHallFinds) {
    engine::Node* hall = loadHall();
    ASSERT_NE(hall, nullptr);
    std::vector<std::string> names = {"Panel_Pop",       "Panel_Clearing",   "Panel_Cleaner",
                                      "ScrollView_Game", "Panel_Game",       "Panel_CleanDish",
                                      "Panel_Dish",      "Img_CleanBrush",   "Panel_BoxCollision",
                                      "FileNode_Dish",   "Panel_Shadow",     "Panel_Window",
                                      "Panel_Waiter",    "Panel_ToTip0",     "Panel_ToTip1",
                                      "Img_Waiter",      "Img_Bar",          "Img_Door",
                                      "Panel_Dirty",     "Img_Dirty_1",      "Panel_Prop_Dot1",
                                      "Panel_Prop_Dot2", "Particle_Cleaner", "Img_Cleaner",
                                      "Img_Cleaner_Sd",  "Panel_Collision"};
    // Three names for each of the eight seats and one for each of the four desks join the 26 fixed
    // ones, 54 in all.
    for (int n = 1; n <= 8; ++n) {
        names.push_back("Img_Chair" + std::to_string(n));
        names.push_back("FileNode_Snake" + std::to_string(n));
        names.push_back("FileNode_Snake" + std::to_string(n) + "_0");
    }
    for (int d = 1; d <= 4; ++d) names.push_back("Img_Desk" + std::to_string(d));
    // widgets, so the code can find them with seekWidgetByName
    for (const std::string& name : names)
        EXPECT_NE(engine::ui::Widget::seekWidgetByName(hall, name), nullptr) << name;
    for (int n = 1; n <= 8; ++n) {
        // Two seats share a desk by integer division: seats 1 and 2 give desk 1, seats 7 and 8
        // give desk 4. Searching from the desk also proves that the dish hangs under the right
        // one.
        engine::Node* desk = findNode(hall, "Img_Desk" + std::to_string((n + 1) / 2));
        engine::Node* dish = findNode(desk, "FileNode_Snake" + std::to_string(n) + "_0");
        ASSERT_NE(dish, nullptr) << n;
        for (const char* part : {"Img_Dish", "Img_Dish_Sd", "Panel_Item_Dirty", "Panel_Item_Water"})
            EXPECT_NE(engine::ui::Widget::seekWidgetByName(dish, part), nullptr)
                << n << " " << part;
    }
}

TEST_F(HallLayoutLook, FurnitureStandsOnThePlan) {
    engine::Node* hall = loadHall();
    engine::Node* plan = engine::LayoutReader::createNode("ui/UI_Hall_Path.csb");
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(plan, nullptr);
    // The plan goes into the same scene as the hall, so the world boxes and points of both can be
    // compared directly.
    scene->addChild(plan);
    engine::Node* game = findNode(hall, "Panel_Game");
    engine::Node* furniture = findNode(plan, "Panel_Furniture");
    ASSERT_NE(furniture, nullptr);
    // The plan leads the comparison: a piece it names must be a direct child of "Panel_Game",
    // while hall pieces the plan lacks go unnoticed.
    for (const auto& piece : furniture->getChildren()) {
        auto* ours = dynamic_cast<engine::ui::Widget*>(game->getChildByName(piece->getName()));
        auto* planned = dynamic_cast<engine::ui::Widget*>(piece.get());
        ASSERT_NE(ours, nullptr) << piece->getName();
        // Equal z orders keep the overlap of furniture and customers as planned, which positions
        // alone would not show.
        EXPECT_EQ(ours->getLocalZOrder(), piece->getLocalZOrder()) << piece->getName();
        if (!planned) {  // a point (the waiter's feet)
            EXPECT_NEAR(worldPoint(ours).distance(worldPoint(piece.get())), 0, 0.5);
            continue;
        }
        // same middle and foot; our pictures may rise higher than the plan's boxes
        const engine::Rect mine = ours->getWorldRect(), plot = planned->getWorldRect();
        EXPECT_NEAR(mine.getMidX(), plot.getMidX(), 0.5) << piece->getName();
        EXPECT_NEAR(mine.getMinY(), plot.getMinY(), 0.5) << piece->getName();
    }
    for (int n = 1; n <= 8; ++n) {
        // Seat n belongs to plan point 30 + n, so seat 1 is "Dot_31" and seat 8 is "Dot_38". Both
        // the seat's snack node and its "_0" dish node must lie on that point.
        const engine::Vec2 spot = worldPoint(findNode(plan, "Dot_" + std::to_string(30 + n)));
        for (const std::string suffix : {"", "_0"}) {
            const engine::Vec2 ours =
                worldPoint(findNode(hall, "FileNode_Snake" + std::to_string(n) + suffix));
            EXPECT_NEAR(ours.x, spot.x, 0.5) << n << suffix;
            EXPECT_NEAR(ours.y, spot.y, 0.5) << n << suffix;
        }
    }
}

TEST_F(HallLayoutLook, ChairSeatsAre28PointsAboveTheChairPoint) {
    engine::Node* hall = loadHall();
    ASSERT_NE(hall, nullptr);
    // Chairs 5 and 6 stand in the back row at 265, the rest at 100. For chair 1 the seat top is
    // expected at 100 + 28 = 128, which puts the picture's bottom edge at 128 - 42 = 86.
    const float chairPointY[] = {100, 100, 100, 100, 265, 265, 100, 100};
    for (int c = 1; c <= 8; ++c) {
        auto* chair = engine::ui::Widget::seekWidgetByName(hall, "Img_Chair" + std::to_string(c));
        ASSERT_NE(chair, nullptr);
        // the picture's seat top is 42 points above its bottom edge
        EXPECT_NEAR(chair->getWorldRect().getMinY() + 42, chairPointY[c - 1] + 28, 0.5) << c;
    }
}

TEST_F(HallLayoutLook, ThreeScreensWithCustomers) {
    engine::Node* hall = loadHall();
    ASSERT_NE(hall, nullptr);
    engine::Node* game = findNode(hall, "Panel_Game");
    const float barX[] = {400, 530, 660, 790};
    for (int slot = 0; slot < 4; ++slot)
        addCustomer(game, slot + 1, {barX[slot], 280}, 5, slot < 2, "idle");
    struct Seat {
        float x, y;
        int z;
        bool right;
        int role;
    };
    const Seat seats[] = {{1130, 100, 12, true, 1}, {1370, 100, 12, false, 2},
                          {1560, 100, 12, true, 3}, {1800, 100, 12, false, 4},
                          {1775, 265, 7, true, 2},  {2015, 265, 7, false, 1},
                          {1990, 100, 12, true, 4}, {2230, 100, 12, false, 3}};
    for (const Seat& s : seats) addCustomer(game, s.role, {s.x, s.y}, s.z, s.right, "sit");
    addCustomer(game, 3, {160, 200}, 10, true, "walk");
    addCustomer(game, 1, {1035, 40}, 14, true, "walk");
    findNode(hall, "FileNode_Snake4_0")->setVisible(true);
    findNode(findNode(hall, "FileNode_Snake4_0"), "Panel_Item_Dirty")->setVisible(true);
    findNode(findNode(hall, "FileNode_Snake4_0"), "Panel_Item_Water")->setVisible(true);
    engine::ActionTimeline* door = engine::LayoutReader::createTimeline(kHallLayout);
    ASSERT_NE(door, nullptr);
    game->runAction(door);
    door->play("aniOpenDoor", false);
    frames(30);
    const float stops[] = {0, -720, -1440};
    for (int i = 0; i < 3; ++i) {
        scrollTo(hall, stops[i]);
        frame();
        shot("hall_layout_" + std::to_string(i + 1));
    }
}

// The door timelines run on "Panel_Game": the leaf folds against the hinge jamb and back.
TEST_F(HallLayoutLook, DoorTimelinesOpenAndCloseTheLeaf) {
    engine::Node* hall = loadHall();
    ASSERT_NE(hall, nullptr);
    engine::Node* game = findNode(hall, "Panel_Game");
    engine::Node* leaf = findNode(game, "Img_DoorLeaf");
    ASSERT_NE(leaf, nullptr);
    struct Step {
        const char* name;
        float scale;
    };
    for (const Step& step : {Step{"aniOpenDoor", 0.14f}, Step{"aniCloseDoor", 1.0f},
                             Step{"aniOpenDoor", 0.14f}, Step{"aniCloseDoor0", 1.0f}}) {
        engine::ActionTimeline* door = engine::LayoutReader::createTimeline(kHallLayout);
        ASSERT_NE(door, nullptr);
        game->runAction(door);
        door->play(step.name, false);
        frames(40);
        EXPECT_FALSE(door->isPlaying()) << step.name;
        EXPECT_NEAR(leaf->getScaleX(), step.scale, 0.01) << step.name;
        game->stopAction(door);
    }
    frame();
    shot("hall_layout_door_closed");
}

// The floor cleaning before opening and the sink under a desk, as the hall shows them.
TEST_F(HallLayoutLook, CleaningAndWashing) {
    engine::Node* hall = loadHall();
    ASSERT_NE(hall, nullptr);
    for (const char* name : {"Panel_Clearing", "Panel_Pop", "Panel_Cleaner"})
        findNode(hall, name)->setVisible(true);
    // The position is copied without conversion, which holds only while the cleaner and the dot
    // are placed in the same coordinate space.
    findNode(hall, "Panel_Cleaner")->setPosition(findNode(hall, "Panel_Prop_Dot2")->getPosition());
    frame();
    shot("hall_layout_cleaning");
    // The cleaning panels are hidden again so that they don't cover the washing picture.
    for (const char* name : {"Panel_Clearing", "Panel_Pop"})
        findNode(hall, name)->setVisible(false);
    scrollTo(hall, -1200);
    engine::Node* desk = findNode(hall, "Img_Desk2");
    engine::Node* dish = findNode(desk, "FileNode_Snake4_0");
    dish->setVisible(true);
    findNode(dish, "Panel_Item_Water")->setVisible(true);
    findNode(hall, "Panel_Shadow")->setVisible(true);
    engine::Node* sink = findNode(hall, "Panel_CleanDish");
    // The sink takes the desk's x and hangs 170 points below its position, so it follows the desk
    // if the layout moves it.
    sink->setPosition(desk->getPosition().x, desk->getPosition().y - 170);
    for (const char* name : {"Panel_Dish", "Img_CleanBrush"})
        findNode(sink, name)->setVisible(true);
    // This is the water on the dish in the sink; the one shown above belongs to the dish on the
    // desk.
    findNode(findNode(sink, "Panel_Dish"), "Panel_Item_Water")->setVisible(true);
    frame();
    // the sink stands under the desk, clear of the dish on the desk top
    const engine::Rect basin =
        engine::ui::Widget::seekWidgetByName(sink, "Panel_BoxCollision")->getWorldRect();
    // At least 20 points must remain between the basin's top and the dish's point, and the basin's
    // bottom must stay above the window's lower edge.
    EXPECT_LT(basin.getMaxY(), worldPoint(dish).y - 20);
    EXPECT_GT(basin.getMinY(), 0);
    shot("hall_layout_washing");
}

}  // namespace
