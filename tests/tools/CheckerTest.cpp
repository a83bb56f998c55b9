// The asset checker on fixture trees: a good tree passes; each broken thing is reported with
// its file, its place and the name at fault.
#include <gtest/gtest.h>

#include "tools/CheckerTree.h"

using testing_support::anyLineHas;
using testing_support::CheckerTree;

namespace {

std::string joinedFaults(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Checker, GoodTreePasses) {
    CheckerTree tree;
    const std::vector<std::string> faults = tree.check();
    EXPECT_TRUE(faults.empty()) << joinedFaults(faults);
    std::string printed;
    EXPECT_EQ(tree.run(printed), 0);
    EXPECT_EQ(printed, "");
}

TEST(Checker, LayoutNamingMissingImageFails) {
    CheckerTree tree;
    // expected.txt does not name this layout, so only the walk over res/ can find it. The first
    // picture exists and the second does not, hence children[1], counted from 0.
    tree.write("res/ui/UI_Foo.csb", R"({"root": {"type": "Node", "children": [
        {"type": "ImageView", "image": "imgs/common/coin.png"},
        {"type": "ImageView", "image": "imgs/common/missing.png"}]}})");
    std::string printed;
    EXPECT_EQ(tree.run(printed), 1);
    EXPECT_EQ(printed,
              "res/ui/UI_Foo.csb: root.children[1].image: imgs/common/missing.png does not "
              "exist\n");
}

TEST(Checker, MissingExpectedWidgetIsReported) {
    CheckerTree tree;
    tree.write("expected.txt", "\n\nlayout ui/UI_Test.csb widgets Img_Coin Btn_Gone\n");
    const std::vector<std::string> faults = tree.check();
    ASSERT_EQ(faults.size(), 1u) << joinedFaults(faults);
    EXPECT_TRUE(anyLineHas(
        faults, {"res/ui/UI_Test.csb: widget 'Btn_Gone': missing", "expected.txt line 3"}))
        << faults[0];
}

TEST(Checker, ExpectedTimelinesAnimationsAndFilesAreLookedUp) {
    CheckerTree tree;
    tree.write("expected.txt",
               "layout ui/UI_Test.csb timelines close\n"
               "skeleton skeleton/hero/hero.json animations run\n"
               "layout ui/UI_Gone.csb\n"
               "file imgs/common/gone.png\n");
    const std::vector<std::string> faults = tree.check();
    EXPECT_EQ(faults.size(), 4u) << joinedFaults(faults);
    EXPECT_TRUE(anyLineHas(faults, {"res/ui/UI_Test.csb: timeline 'close': missing"}));
    EXPECT_TRUE(anyLineHas(faults, {"res/skeleton/hero/hero.json: animation 'run': missing"}));
    EXPECT_TRUE(anyLineHas(faults, {"line 3: layout ui/UI_Gone.csb does not exist"}));
    EXPECT_TRUE(anyLineHas(faults, {"line 4: imgs/common/gone.png does not exist"}));
}

TEST(Checker, ANodeIsNotAWidget) {
    CheckerTree tree;
    tree.write("res/ui/UI_Dots.csb", R"({"root": {"type": "Node", "name": "Panel_Path"}})");
    tree.write("expected.txt",
               "layout ui/UI_Dots.csb widgets Panel_Path\n"
               "layout ui/UI_Dots.csb nodes Panel_Path\n");
    const std::vector<std::string> faults = tree.check();
    ASSERT_EQ(faults.size(), 1u) << joinedFaults(faults);
    EXPECT_TRUE(anyLineHas(faults, {"widget 'Panel_Path': is a Node", "line 1"}));
}

TEST(Checker, ExpectedListFaultsNameTheLine) {
    CheckerTree tree;
    tree.write("expected.txt", "layout ui/UI_Test.csb buttons Btn_OK\nwidget Btn_OK\nlayout\n");
    const std::vector<std::string> faults = tree.check();
    EXPECT_EQ(faults.size(), 3u) << joinedFaults(faults);
    EXPECT_TRUE(anyLineHas(faults, {"expected.txt: line 1: 'buttons' is not a group"}));
    EXPECT_TRUE(anyLineHas(faults, {"expected.txt: line 2: unknown kind 'widget'"}));
    EXPECT_TRUE(anyLineHas(faults, {"expected.txt: line 3: a layout line needs a path"}));
}

TEST(Checker, BadCommandLine) {
    // Only the program name is given, so there is no root and parsing fails before a check runs.
    const char* argv[] = {"snack_asset_check"};
    std::ostringstream out, err;
    EXPECT_EQ(snack::checker::checkerMain(1, argv, out, err), 2);
    EXPECT_NE(err.str().find("usage"), std::string::npos);
}

}  // namespace
