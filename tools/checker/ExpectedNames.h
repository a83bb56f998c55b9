// The names the game's code looks up, kept in tools/checker/expected.txt. One line each:
//
//   KIND PATH [GROUP NAME...]...
//
//   layout ui/UI_MessageBox.csb widgets Panel_Dialog Btn_Yes timelines open
//   layout ui/UI_Hall_Path.csb nodes Panel_Path
//   skeleton skeleton/loading/loading.json animations animation
//   armature Minigames/HitMouse/HitMouseAni.json animations hit miss
//   file res/ShapImage.png
//
// KIND is `layout` (groups `widgets`: found by Widget::seekWidgetByName, so they must be
// widgets; `nodes`: any node, as findDescendantByName finds them; `timelines`: named ranges of
// the file's timeline), `skeleton` (the .atlas of the same name beside it; group `animations`),
// `armature` (the same, as ArmatureDataManager loads it) or `file` (it must exist; a picture
// must also decode). PATH is the name the code passes. `#` starts a comment.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/checker/Faults.h"

namespace snack::checker {

struct Expectation {
    int line = 0;
    std::string kind;
    std::string path;
    // (group, name), in the order written.
    std::vector<std::pair<std::string, std::string>> names;
};

// The lines of the file; faults of the file itself are reported as "FILE: line N: ...".
[[nodiscard]] std::vector<Expectation> readExpectations(const std::string& file, Faults& faults);
// The same for text already read.
[[nodiscard]] std::vector<Expectation> parseExpectations(const std::string& text,
                                                         const std::string& file, Faults& faults);

}  // namespace snack::checker
