// List views: items laid out with their margin and gravity, in both directions, kept in order
// through inserts and removals, and the content growing with them.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/ui/ListView.h"
#include "support/RunningScene.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Layout;
using engine::ui::ListView;
using engine::ui::Widget;

// The anchor is left as created, so in the checks below an item's position is its lower-left
// corner unless a test sets another anchor.
Layout* item(const std::string& name, Size size) {
    Layout* panel = Layout::create();
    panel->setName(name);
    panel->setContentSize(size);
    return panel;
}

class ListViewTest : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        list = ListView::create();
        list->setContentSize({100, 200});
        list->setItemsMargin(10);
        scene->addChild(list);
    }
    // The base class lets go of the scene first; the drain then releases what the pool still
    // holds, so no widget is carried into the next test.
    void TearDown() override {
        RunningSceneTest::TearDown();
        engine::AutoreleasePool::instance().drain();
    }
    ListView* list = nullptr;
};

TEST_F(ListViewTest, ItemsGoFromTheTopWithTheMarginBetweenThemAndTheGravityAcross) {
    Layout* a = item("a", {60, 80});
    Layout* b = item("b", {40, 90});
    b->setAnchorPoint({0.5f, 0.5f});
    Layout* c = item("c", {100, 70});
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    list->pushBackCustomItem(c);

    // 80 + 10 + 90 + 10 + 70 = 260 points of content in a 200-point view.
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 260));
    // The inner container hangs below the view by the excess: 200 - 260 = -60.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -60));  // showing the top
    // Items are placed downwards from the content's top, with y measured from the bottom: a sits
    // at 260 - 80 = 180. Across, it is centred: (100 - 60) / 2 = 20.
    EXPECT_EQ(a->getPosition(), Vec2(20, 180));
    // The lower edge of b is at 180 - 10 - 90 = 80, and its anchor is 45 higher. The list must
    // allow for the anchor, or b would be drawn half its size out of place.
    EXPECT_EQ(b->getPosition(), Vec2(50, 125));  // its centre
    EXPECT_EQ(c->getPosition(), Vec2(0, 0));

    // Positions are read straight after the change, with no frame between, so the new gravity must
    // already be applied. On the right, a starts at 100 - 60 = 40.
    list->setGravity(ListView::Gravity::RIGHT);
    EXPECT_EQ(a->getPosition(), Vec2(40, 180));
    list->setGravity(ListView::Gravity::LEFT);
    EXPECT_EQ(a->getPosition(), Vec2(0, 180));
}

TEST_F(ListViewTest, AHorizontalListGoesFromTheLeft) {
    list->setDirection(ListView::Direction::HORIZONTAL);
    list->setGravity(ListView::Gravity::TOP);
    list->setItemsMargin(5);
    Layout* a = item("a", {60, 80});
    Layout* b = item("b", {70, 50});
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    // The width is 60 + 5 + 70 = 135, and the height stays that of the view. With gravity at the
    // top, each item hangs from 200: a at 200 - 80 = 120, b at 200 - 50 = 150.
    EXPECT_EQ(list->getInnerContainerSize(), Size(135, 200));
    EXPECT_EQ(a->getPosition(), Vec2(0, 120));
    EXPECT_EQ(b->getPosition(), Vec2(65, 150));
}

TEST_F(ListViewTest, InsertsAndRemovalsKeepTheOrderAndTheLayout) {
    Layout* a = item("a", {10, 50});
    Layout* b = item("b", {10, 50});
    Layout* c = item("c", {10, 50});
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(c);
    list->insertCustomItem(b, 1);
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{a, b, c}));
    EXPECT_EQ(list->getIndex(c), 2);
    // The three items need only 170 points, so the content keeps the view's height of 200 and the
    // items hang from its top. Each of the two before c takes 50 points and a margin of 10, which
    // leaves c at 30.
    EXPECT_EQ(c->getPositionY(), 200 - 50 - 60 - 60);

    list->removeItem(0);
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{b, c}));
    EXPECT_EQ(b->getPositionY(), 150);
    // A lookup that misses gives -1 for an item no longer in the list, and null for an index past
    // the end.
    EXPECT_EQ(list->getIndex(a), -1);
    EXPECT_EQ(list->getItem(5), nullptr);

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // The item list and the container's children are kept in step: emptying one must empty the
    // other.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 200));  // never smaller than the view
}

TEST_F(ListViewTest, ChildrenAddedDirectlyAreItemsAndRefreshFollowsNewSizes) {
    Layout* a = item("a", {10, 50});
    Layout* b = item("b", {10, 50});
    list->addChild(a);
    list->addChild(b);
    EXPECT_EQ(list->getItems().size(), 2u);
    // The content is measured after refreshView(): 150 + 10 + 50 = 210, which puts b, the last
    // item, at the bottom.
    a->setContentSize({10, 150});
    list->refreshView();
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 210));
    EXPECT_EQ(b->getPositionY(), 0);
}

}  // namespace
