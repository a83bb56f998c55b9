// The layout reader: a file with nested and embedded widgets comes out as written and found
// by name; broken files fail with the file, the place and the fault in the log; files are
// parsed once.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color3B;
using engine::LayoutReader;
using engine::Node;
using engine::Size;
using engine::Vec2;
using namespace engine::ui;

// The layout embedded by kScreen. Its root has a name of its own so that a test can see that name
// replaced, and its panel turns swallowing off while taking touches.
constexpr const char* kItem = R"({"root": {"type": "Node", "name": "ItemRoot", "children": [
    {"type": "Panel", "name": "Panel_Itembg_1", "size": [80, 80], "touch": true, "swallow": false}
]}})";

// One screen with most widget types. The values are chosen to differ from one another, so a
// swapped or ignored key shows up in the checks. The "comment" key at the top must be accepted and
// not be reported as unknown.
constexpr const char* kScreen = R"({
  "comment": "a screen with a bit of everything",
  "root": {"type": "Node", "name": "Root", "size": [960, 640], "children": [
    {"type": "Panel", "name": "Panel_Game", "position": [10, 20], "size": [400, 300],
     "backgroundColor": [10, 20, 30], "backgroundOpacity": 128, "clip": true, "children": [
      {"type": "Button", "name": "Btn_Ok", "tag": 5, "position": [200, 150], "size": [120, 60],
       "title": "OK", "z": 3},
      {"type": "ImageView", "name": "Img_Icon", "position": [50, 50], "anchor": [0, 0],
       "scale": [2, 0.5], "rotation": 30, "opacity": 128, "color": [255, 0, 0], "visible": false}
    ]},
    {"type": "File", "name": "FileNode_Item", "file": "ui/Node_Item.csb", "position": [600, 100]},
    {"type": "ScrollView", "name": "ScrollView_Game", "size": [300, 200], "innerSize": [900, 200],
     "direction": "horizontal", "bounce": true, "swallow": false, "children": [
      {"type": "Panel", "name": "Panel_Inner", "size": [10, 10]}
    ]},
    {"type": "ListView", "name": "ListView_1", "size": [100, 300], "margin": 5, "children": [
      {"type": "Panel", "name": "Row1", "size": [100, 50]},
      {"type": "Panel", "name": "Row2", "size": [100, 50]}
    ]},
    {"type": "Text", "name": "Label_Coin", "text": "120", "fontSize": 24, "align": "center"},
    {"type": "LoadingBar", "name": "Loadbar_Loading", "size": [200, 20], "percent": 40,
     "direction": "right"},
    {"type": "Sprite", "name": "Sprite_Sauce", "position": [1, 2], "cascadeOpacity": false}
  ]}
})";

class LayoutReaderTest : public testing_support::LayoutTest {
protected:
    // Writes the embedded file as well, since building the screen needs it. The returned tree is
    // not added to the scene, so the tests read local positions only. Files already parsed in the
    // same test are not read again, whatever is written here.
    Node* load() {
        write("ui/Node_Item.csb", kItem);
        write("ui/UI_Screen.csb", kScreen);
        return LayoutReader::createNode("ui/UI_Screen.csb");
    }
};

TEST_F(LayoutReaderTest, NestedWidgetsArePlacedAsWritten) {
    Node* root = load();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "Root");
    // The file says nothing about this for the root, so it is the default; Sprite_Sauce below
    // switches it off by its key.
    EXPECT_TRUE(root->isCascadeOpacityEnabled());

    auto* ok = dynamic_cast<Button*>(Widget::seekWidgetByName(root, "Btn_Ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getParent()->getName(), "Panel_Game");
    EXPECT_EQ(ok->getPosition(), Vec2(200, 150));
    EXPECT_EQ(ok->getContentSize(), Size(120, 60));
    EXPECT_EQ(ok->getAnchorPoint(), Vec2(0.5f, 0.5f));  // a widget's own default
    EXPECT_EQ(ok->getTag(), 5);
    EXPECT_EQ(ok->getLocalZOrder(), 3);
    // The file has no "touch" key for the button, so this comes from the button itself.
    EXPECT_TRUE(ok->isTouchEnabled());
    EXPECT_EQ(ok->getTitleText(), "OK");

    auto* icon = dynamic_cast<ImageView*>(Widget::seekWidgetByName(root, "Img_Icon"));
    ASSERT_NE(icon, nullptr);
    // Here the file names an anchor, and it replaces the widget's default.
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(icon->getScaleX(), 2);
    EXPECT_EQ(icon->getScaleY(), 0.5f);
    EXPECT_EQ(icon->getRotation(), 30);
    EXPECT_EQ(icon->getOpacity(), 128);
    EXPECT_EQ(icon->getColor(), (Color3B{255, 0, 0}));
    EXPECT_FALSE(icon->isVisible());

    // A "Panel" in the file is built as a Layout.
    auto* game = dynamic_cast<Layout*>(Widget::seekWidgetByName(root, "Panel_Game"));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isClippingEnabled());
    EXPECT_EQ(game->getBackGroundColorOpacity(), 128);
    // No anchor is given for the panel either, and its default is the lower left corner, unlike
    // the button's centre.
    EXPECT_EQ(game->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FALSE(Widget::seekNodeByName(root, "Sprite_Sauce")->isCascadeOpacityEnabled());
}

TEST_F(LayoutReaderTest, EmbeddedFilesTakeTheFileNodesPlaceAndName) {
    Node* root = load();
    ASSERT_NE(root, nullptr);
    Node* item = Widget::seekNodeByName(root, "FileNode_Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPosition(), Vec2(600, 100));
    // The embedded root itself becomes FileNode_Item, so its own name can no longer be found in
    // the tree.
    EXPECT_EQ(Widget::seekNodeByName(root, "ItemRoot"), nullptr);
    // The search starts at the embedded node, which shows that the file's children hang below it.
    Widget* background = Widget::seekWidgetByName(item, "Panel_Itembg_1");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->isTouchEnabled());
    EXPECT_FALSE(background->isSwallowTouches());
}

TEST_F(LayoutReaderTest, ScrollingWidgetsTakeTheirOptionsAndChildren) {
    Node* root = load();
    ASSERT_NE(root, nullptr);
    auto* scroll = dynamic_cast<ScrollView*>(Widget::seekWidgetByName(root, "ScrollView_Game"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(900, 200));
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_FALSE(scroll->isSwallowTouches());
    // Children written under a scroll view go into its inner container, since that is the part
    // that moves.
    EXPECT_EQ(Widget::seekWidgetByName(root, "Panel_Inner")->getParent(),
              scroll->getInnerContainer());

    auto* list = dynamic_cast<ListView*>(Widget::seekWidgetByName(root, "ListView_1"));
    ASSERT_NE(list, nullptr);
    // Children of a list view must arrive as list items, otherwise the list would not lay them
    // out.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItems()[1]->getName(), "Row2");
    // Rows stack from the top of the 300 high list: Row1 takes 50, the margin 5 and Row2 another
    // 50, so Row2's lower edge is at 195.
    EXPECT_EQ(list->getItems()[1]->getPositionY(), 300 - 50 - 5 - 50);

    auto* bar = dynamic_cast<LoadingBar*>(Widget::seekWidgetByName(root, "Loadbar_Loading"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);
    EXPECT_EQ(bar->getContentSize(), Size(200, 20));
    auto* coin = dynamic_cast<Text*>(Widget::seekWidgetByName(root, "Label_Coin"));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getString(), "120");
    EXPECT_EQ(coin->getTextHorizontalAlignment(), engine::TextHAlignment::CENTER);
}

TEST_F(LayoutReaderTest, FilesAreParsedOnceAndEveryCallMakesFreshNodes) {
    Node* first = load();
    // Changes the file on disk after it was parsed, to tell a cached result from a fresh read.
    write("ui/UI_Screen.csb", R"({"root": {"type": "Node", "name": "Changed"}})");
    Node* second = LayoutReader::createNode("ui/UI_Screen.csb");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getName(), "Root");  // still the parsed copy
    LayoutReader::purgeCache();
    // Only after the purge is the file read again, so the new name appears.
    EXPECT_EQ(LayoutReader::createNode("ui/UI_Screen.csb")->getName(), "Changed");
}

TEST_F(LayoutReaderTest, ANamedNodeCanBeBuiltAloneAsAFreshCopy) {
    Node* root = load();
    ASSERT_NE(root, nullptr);
    Node* row = LayoutReader::createNode("ui/UI_Screen.csb", "Row2");
    ASSERT_NE(row, nullptr);
    // The row is built without the list around it, so the caller gets a node that is free to be
    // added anywhere.
    EXPECT_EQ(row->getParent(), nullptr);
    EXPECT_EQ(row->getContentSize(), Size(100, 50));
    // The copy is separate from the row in the full tree, so changing one leaves the other as it
    // was.
    EXPECT_NE(row, Widget::seekWidgetByName(root, "Row2"));
    EXPECT_NE(LayoutReader::createNode("ui/UI_Screen.csb", "Panel_Game"), nullptr);
    // An unknown name gives null and a log line, even though the file itself is fine.
    EXPECT_EQ(LayoutReader::createNode("ui/UI_Screen.csb", "Nothing"), nullptr);
    EXPECT_TRUE(log.has({"LayoutReader: ui/UI_Screen.csb: no node named \"Nothing\""}));
}

// The loaded widgets take touches like built ones: a tap through the scroll view reaches the
// button inside it, a drag from it scrolls instead.
TEST_F(LayoutReaderTest, LoadedWidgetsTakeTouches) {
    // The view first shows the top of its content, so the inner container sits at 200 - 600 =
    // -400. The button's centre at 525 then appears at 100 - 400 + 525 = 225 on the screen, and
    // its x at 100 + 100 = 200.
    write("ui/UI_List.csb", R"({"root": {"type": "Node", "children": [
        {"type": "ScrollView", "name": "Scroll", "position": [100, 100], "size": [200, 200],
         "innerSize": [200, 600], "children": [
          {"type": "Button", "name": "Btn_Row", "position": [100, 525], "size": [100, 50]}]}]}})");
    Node* root = LayoutReader::createNode("ui/UI_List.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    std::vector<Widget::TouchEventType> events;
    Widget::seekWidgetByName(root, "Btn_Row")
        ->addTouchEventListener(
            [&](engine::Ref*, Widget::TouchEventType t) { events.push_back(t); });
    auto& touches = engine::Director::instance().getEventDispatcher();
    // First a tap without any move, which has to reach the button as a plain click.
    touches.dispatchTouchBegan(0, {200, 225});  // the button shows at (150..250, 200..250)
    touches.dispatchTouchEnded(0, {200, 225});
    touches.dispatchTouchBegan(0, {200, 225});
    // Ten moves of 10 carry the finger from 225 up to 325, with a frame run before each one.
    for (int y = 235; y <= 325; y += 10) {
        frame();
        touches.dispatchTouchMoved(0, {200, static_cast<float>(y)});
    }
    touches.dispatchTouchEnded(0, {200, 325});
    using T = Widget::TouchEventType;
    // The drag ends in CANCELED and never in ENDED, so scrolling from a button does not click it.
    // The button sees no MOVED either, because the scroll view takes the touch over first.
    EXPECT_EQ(events, (std::vector<T>{T::BEGAN, T::ENDED, T::BEGAN, T::CANCELED}));
    auto* scroll = static_cast<ScrollView*>(Widget::seekWidgetByName(root, "Scroll"));
    // The content has followed the finger for the full 100, from -400 to -300.
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, -400 + 100);
}

// ---------------------------------------------------------------- broken files

struct BrokenCase {
    // Only printed when the case fails, to tell which row it was.
    const char* what;
    const char* json;  // of ui/Case.csb
    // Where the log must point: a path of keys and zero-based child indices from the root, or line
    // and column when the text is not JSON at all.
    const char* place;
    // A piece of the message that tells what is wrong; the full wording is not pinned down.
    const char* fault;
};

// Each row holds one fault, so the place and the message can only come from that fault. In the
// first row the stray comma is character 25, and the reader reports column 26, the brace where a
// key should follow. In the row of the wrong value type, children[2].children[0] is the first
// child of the third child. Two keyframes on frame 5 are refused too, so frames must strictly
// increase. A repeated name is reported at the animated node.
const BrokenCase kBroken[] = {
    {"bad JSON", "{\"root\": {\"type\": \"Node\",}}", "line 1, column 26", "bad JSON"},
    {"no root", "{}", "ui/Case.csb: missing \"root\"", "missing"},
    {"unknown top key", R"({"root": {"type": "Node"}, "timeline": {}})", "timeline", "unknown key"},
    {"node not an object", R"({"root": [1]})", "root", "expected a node"},
    {"no type", R"({"root": {"name": "x"}})", "root", "missing \"type\""},
    {"unknown type", R"({"root": {"type": "Node", "children": [{"type": "Node"},
        {"type": "Buton"}]}})",
     "root.children[1].type", "unknown type \"Buton\""},
    {"wrong value type", R"({"root": {"type": "Node", "children": [{"type": "Node"},
        {"type": "Node"}, {"type": "Panel", "children": [{"type": "Panel", "size": "big"}]}]}})",
     "root.children[2].children[0].size", "expected [width, height]"},
    {"number out of range", R"({"root": {"type": "Node", "opacity": 300}})", "root.opacity",
     "from 0 to 255"},
    {"misspelt key", R"({"root": {"type": "Node", "positon": [1, 2]}})", "root.positon",
     "unknown key"},
    {"key of another type", R"({"root": {"type": "Node", "touch": true}})", "root.touch",
     "unknown key"},
    {"bad colour", R"({"root": {"type": "Panel", "backgroundColor": [0, 0, 256]}})",
     "root.backgroundColor", "0 to 255"},
    {"bad choice", R"({"root": {"type": "ListView", "direction": "diagonal"}})", "root.direction",
     "expected one of vertical, horizontal"},
    {"children not a list", R"({"root": {"type": "Node", "children": {}}})", "root.children",
     "expected a list"},
    {"missing embedded file", R"({"root": {"type": "Node", "children": [
        {"type": "File", "file": "ui/Nope.csb"}]}})",
     "root.children[0].file", "embedded layout \"ui/Nope.csb\" not found"},
    {"children under a file", R"({"root": {"type": "File", "file": "ui/Ok.csb", "children": []}})",
     "root.children", "unknown key"},
    {"bad timeline range", R"({"root": {"type": "Node"}, "timelines": {"open": {"start": 9,
        "end": 3}}})",
     "timelines.open", "start <= end"},
    {"unnamed animated node", R"({"root": {"type": "Node", "children": [{"type": "Node",
        "frames": {"opacity": [{"frame": 0, "value": 0}]}}]}})",
     "root.children[0].frames", "needs a name"},
    {"animated name used twice", R"({"root": {"type": "Node", "children": [
        {"type": "Node", "name": "Door", "frames": {"opacity": [{"frame": 0, "value": 0}]}},
        {"type": "Node", "name": "Door"}]}})",
     "root.children[0].frames", "\"Door\" is used more than once"},
    {"keys going back", R"({"root": {"type": "Node", "frames": {"rotation": [
        {"frame": 5, "value": 0}, {"frame": 5, "value": 90}]}}})",
     "root.frames.rotation[1].frame", "forward in time"},
    {"unknown ease", R"({"root": {"type": "Node", "frames": {"rotation": [
        {"frame": 0, "value": 0, "ease": "wobble"}]}}})",
     "root.frames.rotation[0].ease", "unknown ease \"wobble\""},
    {"wrong keyframe value", R"({"root": {"type": "Node", "frames": {"visible": [
        {"frame": 0, "value": 1}]}}})",
     "root.frames.visible[0].value", "expected true or false"},
};

// Builds on the layout fixture so that every row starts with an empty cache. Without that,
// ui/Case.csb would still be the parsed copy of an earlier row.
class BrokenLayoutTest : public testing_support::LayoutTest,
                         public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLayoutTest, FailsWithTheFileThePlaceAndTheFault) {
    const BrokenCase& c = GetParam();
    // A sound file for the row with children under a file node: the embedding itself works there,
    // so the extra key is the only fault left.
    write("ui/Ok.csb", R"({"root": {"type": "Node"}})");
    write("ui/Case.csb", c.json);
    EXPECT_EQ(LayoutReader::createNode("ui/Case.csb"), nullptr) << c.what;
    // The file name is checked along with the row's place and fault, as a message without it would
    // not lead anyone to the broken layout.
    EXPECT_TRUE(log.has({"LayoutReader: ui/Case.csb: ", c.place, c.fault}))
        << c.what << "\n"
        << (log.lines().empty() ? "(no log)" : log.lines().back());
}

// Every row becomes a test of its own, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenLayoutTest, ::testing::ValuesIn(kBroken));

// A layout whose root has a chain of `depth` nodes below it, each the only child of the one
// above; the last is named "Deepest".
std::string nestedNodes(int depth) {
    std::string text = R"({"root": {"type": "Node")";
    for (int i = 0; i < depth; ++i) text += R"(, "children": [{"type": "Node")";
    text += R"(, "name": "Deepest")";
    for (int i = 0; i < depth; ++i) text += "}]";
    return text + "}}";
}

// The readers walk a layout by recursion: a file nested too deep is refused, with its name and
// the place, before anything reads it, however deep it goes; within the limit it builds.
TEST_F(LayoutReaderTest, NestingTooDeepIsRefusedWithTheFileAndThePlace) {
    write("ui/Deep.csb", nestedNodes(63));  // the chain's last list opens level 128
    Node* built = LayoutReader::createNode("ui/Deep.csb");
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->findDescendantByName("Deepest"), nullptr);
    // Brackets inside texts are no nesting.
    write("ui/Text.csb", R"({"root": {"type": "Text", "name": "T", "text": "\"[{)" +
                             std::string(100000, '[') + R"("}})");
    EXPECT_NE(LayoutReader::createNode("ui/Text.csb"), nullptr);
    const struct {
        const char* what;
        std::string json;
        const char* place;
    } cases[] = {
        {"one node too deep", nestedNodes(64), "line 1, column "},
        {"a million lists",
         R"({"root": {"type": "Node", "children": )" + std::string(1'000'000, '['),
         "line 1, column 165"},
        {"deep in the timelines", "{\n\"timelines\": " + std::string(200, '{'),
         "line 2, column 141"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("ui/Case.csb", c.json);
        LayoutReader::purgeCache();
        EXPECT_EQ(LayoutReader::createNode("ui/Case.csb"), nullptr);
        EXPECT_EQ(LayoutReader::createTimeline("ui/Case.csb"), nullptr);
        EXPECT_TRUE(log.has({"LayoutReader: ui/Case.csb: ", c.place,
                             "lists and objects nested deeper than 128 levels"}))
            << (log.lines().empty() ? "(no log)" : log.lines().back());
    }
}

// Nodes and timelines both come back null for a file that does not exist, and the log names the
// path as it was asked for.
TEST_F(LayoutReaderTest, AMissingFileIsNamed) {
    EXPECT_EQ(LayoutReader::createNode("ui/UI_None.csb"), nullptr);
    EXPECT_EQ(LayoutReader::createTimeline("ui/UI_None.csb"), nullptr);
    EXPECT_TRUE(log.has({"LayoutReader: ui/UI_None.csb: not found"}));
}

// A embeds B and B embeds A. Without a check the reader would go on opening the two files in turn
// and never finish.
TEST_F(LayoutReaderTest, CyclicEmbeddingIsCaughtWhereItCloses) {
    write("ui/A.csb",
          R"({"root": {"type": "Node", "children": [{"type": "File", "file": "ui/B.csb"}]}})");
    write("ui/B.csb",
          R"({"root": {"type": "Node", "children": [{"type": "File", "file": "ui/A.csb"}]}})");
    EXPECT_EQ(LayoutReader::createNode("ui/A.csb"), nullptr);
    // The fault is placed in B, whose file node would open A a second time, and the message shows
    // the whole chain from A back to A.
    EXPECT_TRUE(
        log.has({"LayoutReader: ui/B.csb: root.children[0].file: cyclic embedding "
                 "ui/A.csb -> ui/B.csb -> ui/A.csb"}));
    // The failure then travels outwards: A reports its own file node too, so the log leads from
    // the requested file to the cause.
    EXPECT_TRUE(
        log.has({"LayoutReader: ui/A.csb: root.children[0].file: embedded layout "
                 "\"ui/B.csb\" is broken"}));
}

}  // namespace
