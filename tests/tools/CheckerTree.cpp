// The fixture tree of the asset checker's tests.
#include "tools/CheckerTree.h"

#include <sstream>

namespace testing_support {

namespace {
// Writes a tiny resource tree that the checker accepts, and runs the checker on it. The
// constructor puts the texts below and generated pictures into a temporary folder; a test may then
// change files before it calls check() or run(). The files refer to one another by name, so a
// change to one text may need a matching change elsewhere. Only res/ is created, so the checks run
// for that folder alone.
constexpr const char* kLayout = R"({"root": {"type": "Panel", "name": "Panel_Game",
  "size": [960, 640], "children": [
    {"type": "ImageView", "name": "Img_Coin", "image": "imgs/common/coin.png",
     "position": [100, 100]},
    {"type": "Button", "name": "Btn_OK", "image": "imgs/common/ok.png", "position": [480, 100]}
  ]},
  "timelines": {"open": {"start": 0, "end": 10}}})";

constexpr const char* kSkeleton = R"({"bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"width": 10, "height": 10}}}},
  "animations": {"idle": {}, "walk": {}}})";

// The page size matches the 16 x 16 hero.png the constructor makes, and the 10 x 10 region at 0, 0
// fits inside it.
constexpr const char* kAtlas =
    "\nhero.png\nsize: 16,16\nformat: RGBA8888\n"
    "filter: Linear,Linear\nrepeat: none\nbody\n  rotate: false\n"
    "  xy: 0, 0\n  size: 10, 10\n  orig: 10, 10\n  offset: 0, 0\n"
    "  index: -1\n";

// spark.png is named without a folder; the constructor puts it beside the property list.
constexpr const char* kParticle = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>10</integer>
<key>particleLifespan</key><real>1</real>
<key>textureFileName</key><string>spark.png</string>
</dict></plist>)";

constexpr const char* kExpected =
    "# what the code asks for\n"
    "layout ui/UI_Test.csb widgets Img_Coin Btn_OK timelines open\n"
    "skeleton skeleton/hero/hero.json animations idle walk\n";
}  // namespace

CheckerTree::CheckerTree() {
    write("res/ui/UI_Test.csb", kLayout);
    picture("res/imgs/common/coin.png");
    picture("res/imgs/common/ok.png");
    write("res/skeleton/hero/hero.json", kSkeleton);
    write("res/skeleton/hero/hero.atlas", kAtlas);
    picture("res/skeleton/hero/hero.png", 16, 16);
    write("res/particle/sparks.plist", kParticle);
    picture("res/particle/spark.png");
    write("res/config/Snack.json",
          R"([{"ID": 1, "Key": "coffee", "Icon": "imgs/common/coin.png"}])");
    write("res/config/Decoration.json",
          R"([{"ID": 1, "Type": 1, "Path": "imgs/common/", "Pics": "{coin,ok}"}])");
    write("expected.txt", kExpected);
}

void CheckerTree::picture(const std::string& relative, int w, int h) const {
    dir_.write(relative, "");
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, {200, 120, 40, 255});
    image.saveToFile(path(relative));
}

std::vector<std::string> CheckerTree::check() const {
    return snack::checker::runChecks({dir_.path(), path("expected.txt"), false}).lines();
}

int CheckerTree::run(std::string& printed) const {
    // Named strings keep the c_str() pointers in argv valid until the call returns.
    const std::string root = dir_.path(), list = path("expected.txt");
    const char* argv[] = {"snack_asset_check", root.c_str(), "--expected", list.c_str()};
    std::ostringstream out, err;
    const int code = snack::checker::checkerMain(4, argv, out, err);
    // The fault count goes to err and is dropped, so printed holds the fault lines only.
    printed = out.str();
    return code;
}

}  // namespace testing_support
