// The asset checker on broken skeletons, atlases, particles, sprite sheets and tables, and on
// the Chinese folder's search order.
#include <gtest/gtest.h>

#include "tools/CheckerTree.h"

using testing_support::anyLineHas;
using testing_support::CheckerTree;

namespace {

// Puts one fault on each line for the failure message of a count check, so a wrong count shows
// which faults were found. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Checker, BrokenLayoutGivesTheReadersFault) {
    CheckerTree tree;
    // The reader's path counts children from 0, so the only child here is root.children[0], and
    // the fault must name its opacity field.
    tree.write("res/ui/UI_Bad.csb", R"({"root": {"type": "Node", "children": [
        {"type": "ImageView", "opacity": 300}]}})");
    const std::vector<std::string> faults = tree.check();
    // An exact count also proves that the starting tree adds no faults of its own. ASSERT stops
    // the test here, where the EXPECT counts in the other tests let the text checks run too.
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_TRUE(anyLineHas(faults, {"res/ui/UI_Bad.csb: root.children[0].opacity:"}));
}

TEST(Checker, SkeletonFaults) {
    CheckerTree tree;
    // No lone.atlas is written beside this skeleton, and the checker looks for one under the same
    // base name.
    tree.write("res/skeleton/lone/lone.json", R"({"bones": [{"name": "root"}]})");
    // Two separate faults in one atlas. The page line claims 32x16 for a 16x16 picture, and the
    // region runs from 10 to 10 + 10 = 20 downwards, past the height of 16 that both sizes share.
    // The region is therefore outside whichever size it is measured against.
    tree.write("res/skeleton/hero/hero.atlas",
               "\nhero.png\nsize: 32,16\nbody\n  xy: 10, 10\n"
               "  size: 10, 10\n");
    const std::vector<std::string> faults = tree.check();
    EXPECT_EQ(faults.size(), 3u) << joined(faults);
    EXPECT_TRUE(anyLineHas(
        faults, {"res/skeleton/lone/lone.json:", "res/skeleton/lone/lone.atlas does not exist"}));
    EXPECT_TRUE(anyLineHas(faults, {"res/skeleton/hero/hero.atlas: page 'hero.png':",
                                    "says 32x16 but the picture is 16x16"}));
    EXPECT_TRUE(anyLineHas(faults, {"hero.atlas: region 'body': lies outside its page"}));
}

TEST(Checker, ParticleAndSheetFaults) {
    CheckerTree tree;
    // Leaves out maxParticles, while the next file has it and so gets as far as the check of its
    // texture.
    tree.write("res/particle/bad.plist",
               "<plist><dict><key>duration</key><real>1</real>"
               "</dict></plist>");
    tree.write("res/animation/dull.plist",
               "<plist><dict><key>maxParticles</key><integer>5</integer><key>textureFileName"
               "</key><string>dull.png</string></dict></plist>");
    // There is no metadata to name a texture, so the picture is expected beside the plist under
    // the same base name, sheet.png. The empty frames dictionary must not count as a fault.
    tree.write("res/imgs/sheet.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
    const std::vector<std::string> faults = tree.check();
    EXPECT_EQ(faults.size(), 3u) << joined(faults);
    EXPECT_TRUE(anyLineHas(faults, {"res/particle/bad.plist: key 'maxParticles'"}));
    EXPECT_TRUE(anyLineHas(
        faults, {"res/animation/dull.plist: key 'textureFileName':", "dull.png does not exist"}));
    EXPECT_TRUE(anyLineHas(faults, {"res/imgs/sheet.plist: texture: res/imgs/sheet.png does not"}));
}

TEST(Checker, SheetFramesNamedByLayouts) {
    CheckerTree tree;
    tree.picture("res/imgs/ui.png", 32, 32);
    tree.write("res/imgs/ui.plist",
               "<plist><dict><key>frames</key><dict><key>star.png</key><dict><key>frame</key>"
               "<string>{{0,0},{16,16}}</string><key>offset</key><string>{0,0}</string>"
               "<key>sourceSize</key><string>{16,16}</string><key>rotated</key><false/></dict>"
               "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict>"
               "</dict></plist>");
    // The first two entries must pass: star.png is found both with its sheet named and without.
    // The last two fail in different ways: moon.png is looked up in the one sheet it names,
    // sun.png in all sheets, hence the two wordings below.
    tree.write("res/ui/UI_Frames.csb", R"({"root": {"type": "Node", "children": [
        {"type": "ImageView", "image": {"frame": "star.png"}},
        {"type": "ImageView", "image": {"frame": "star.png", "sheet": "imgs/ui.plist"}},
        {"type": "ImageView", "image": {"frame": "moon.png", "sheet": "imgs/ui.plist"}},
        {"type": "ImageView", "image": {"frame": "sun.png"}}]}})");
    const std::vector<std::string> faults = tree.check();
    EXPECT_EQ(faults.size(), 2u) << joined(faults);
    EXPECT_TRUE(anyLineHas(faults, {"root.children[2].image.frame: frame 'moon.png' is not in"}));
    EXPECT_TRUE(anyLineHas(faults, {"root.children[3].image: frame 'sun.png' is in no sprite"}));
}

TEST(Checker, TableNamesAndBuiltNames) {
    CheckerTree tree;
    tree.write("res/config/Snack.json", R"([{"ID": 1, "Icon": "imgs/snack/gone.png"}])");
    // File names are built from Path, each name in the braces and ".png". The list gives
    // imgs/common/coin.png, which must be found, and imgs/common/lost.png, which must not.
    tree.write("res/config/Decoration.json",
               R"([{"ID": 1, "Path": "imgs/common/", "Pics": "{coin,lost}"}])");
    // The first row builds sound/ + tune + .ogg. The second holds the word "null", which stands
    // for no sound, so no fault about sound/null.ogg may appear.
    tree.write("res/config/Sound.json",
               R"([{"SoundID": 1, "AndroidFile": "sound/", "MusicFile": "tune"},
                   {"SoundID": 2, "AndroidFile": "sound/", "MusicFile": "null"}])");
    const std::vector<std::string> faults = tree.check();
    EXPECT_EQ(faults.size(), 3u) << joined(faults);
    EXPECT_TRUE(anyLineHas(faults, {"res/config/Snack.json: [0].Icon: imgs/snack/gone.png does"}));
    EXPECT_TRUE(anyLineHas(faults, {"res/config/Decoration.json: [0].Pics: imgs/common/lost.png"}));
    EXPECT_TRUE(anyLineHas(faults, {"res/config/Sound.json: [0].MusicFile: sound/tune.ogg does"}));
}

TEST(Checker, RolesAndAnimationRecords) {
    CheckerTree tree;
    tree.write("res/config/Role.json", R"([{"ID": 1, "Json": "skeleton/hero/hero.json",
        "Atals": "skeleton/hero/hero.atlas"}])");
    // Role 1 has idle but not sit. Role 2 has no row in Role.json, and the count of three below
    // leaves no room for a fault about its fly action.
    tree.write("res/config/RoleAction.json", R"([{"ID": 1, "ActionName": "idle"},
        {"ID": 1, "ActionName": "sit"}, {"ID": 2, "ActionName": "fly"}])");
    // Covers both kinds of record: a layout, whose AniName must be one of its timelines, and a
    // skeleton, whose FileName must match the armature. The first row is the good case.
    tree.write("res/config/Ani.json",
               R"([{"ID": 1, "FilePath": "ui/UI_Test.csb", "AniName": "open"},
        {"ID": 2, "FilePath": "ui/UI_Test.csb", "AniName": "shut"},
        {"ID": 3, "FilePath": "skeleton/hero/hero.json", "FileName": "Hero", "AniName": "walk"}])");
    const std::vector<std::string> faults = tree.check();
    EXPECT_EQ(faults.size(), 3u) << joined(faults);
    EXPECT_TRUE(anyLineHas(faults, {"res/config/RoleAction.json: [1].ActionName:",
                                    "(role 1) has no animation 'sit'"}));
    EXPECT_TRUE(anyLineHas(faults, {"res/config/Ani.json: [1].AniName: ui/UI_Test.csb has no "
                                    "timeline 'shut'"}));
    EXPECT_TRUE(anyLineHas(faults, {"res/config/Ani.json: [2].FileName: 'Hero' is not the "
                                    "armature"}));
}

TEST(Checker, HallPointsNamedByPathsAndSpots) {
    CheckerTree tree;
    tree.write("res/ui/UI_Hall_Path.csb", R"({"root": {"type": "Node", "children": [
        {"type": "Panel", "name": "Panel_Path", "children": [
          {"type": "Panel", "name": "Dot_1", "tag": 1, "position": [10, 20]},
          {"type": "Panel", "name": "Dot_31", "tag": 31, "position": [30, 20]}]}]}})");
    tree.write("res/config/Path.json", R"([{"PathID": 1, "Dot": "Dot_1"},
        {"PathID": 1, "Dot": "Dot_31"}])");
    // Dot_31 passes here through its tag 31, though the same name fails in Path.json. Dot_2 fails
    // because the layout has no point with tag 2.
    tree.write("res/config/Pot.json", R"([{"ID": 1, "Dot": "Dot_31"}, {"ID": 2, "Dot": "Dot_2"}])");
    const std::vector<std::string> faults = tree.check();
    // Paths find points by name only up to Dot_30; spots by their tags.
    EXPECT_EQ(faults.size(), 2u) << joined(faults);
    EXPECT_TRUE(anyLineHas(faults, {"res/config/Path.json: [1].Dot: 'Dot_31' is not a point"}));
    EXPECT_TRUE(anyLineHas(faults, {"res/config/Pot.json: [1].Dot: 'Dot_2' is not a point"}));
}

TEST(Checker, ChineseFolderFindsItsOwnFilesFirst) {
    CheckerTree tree;
    tree.picture("res_cn/imgs/common/title_cn.png");
    // Takes the place of the layout of the same name in res, so the widgets and timelines required
    // of UI_Test.csb are checked again on this copy.
    tree.write("res_cn/ui/UI_Test.csb", R"({"root": {"type": "Panel", "name": "Panel_Game",
        "children": [{"type": "ImageView", "name": "Img_Coin", "image": "imgs/common/coin.png"},
        {"type": "ImageView", "image": "imgs/common/title_cn.png"}]}})");
    tree.write("res/ui/UI_Other.csb", R"({"root": {"type": "ImageView",
        "image": "imgs/common/title_cn.png"}})");
    const std::vector<std::string> faults = tree.check();
    // The Chinese layout has no Btn_OK and no timeline "open"; the English one cannot see
    // the Chinese picture.
    EXPECT_EQ(faults.size(), 3u) << joined(faults);
    // The search goes one way: a layout in res_cn may use title_cn.png, but the same path named
    // from res must be reported.
    EXPECT_TRUE(anyLineHas(faults, {"res/ui/UI_Other.csb: root.image: imgs/common/title_cn.png"}));
    EXPECT_TRUE(anyLineHas(faults, {"res_cn/ui/UI_Test.csb: widget 'Btn_OK': missing"}));
    EXPECT_TRUE(anyLineHas(faults, {"res_cn/ui/UI_Test.csb: timeline 'open': missing"}));
}

}  // namespace
