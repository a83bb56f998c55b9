// One line of an automation script after parsing: what to do and with which arguments. The
// parser checks every line before the first frame runs, so the runner only meets lines that
// make sense.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Where a finger goes, in frame pixels (top-left origin, y down): a fixed point, or the centre
// of the front-most visible node of a name moved by an offset. The point or offset may be
// given in design points instead (top-left of the design area, y down), so that one script
// plays the same at every frame size.
struct Place {
    std::optional<std::string> nodeName;
    Vec2 pixels;                // the point itself, or the offset from the node's centre
    bool designPoints = false;  // `pixels` holds design points
    bool operator==(const Place&) const = default;
};

enum class CommandKind {
    Wait,
    Clock,
    Down,
    Move,
    Rub,
    Up,
    Tap,
    Drag,
    KeyBack,
    Shot,
    Tree,
    SetSave,
    ExpectSave,
    ExpectVisible,
    ExpectHidden,
    ExpectText,
    Registered,
};

struct ScriptCommand {
    int line = 0;
    std::string text;  // the line as written, without surrounding blanks
    CommandKind kind = CommandKind::Tree;
    std::vector<Place> places;
    double seconds = 0;
    std::string name;    // node name (rub, expect visible/hidden/text) or saved key
    std::string value;   // saved value, expected text, screenshot path, registered arguments
    std::string prefix;  // the registered command's prefix
};

struct ScriptError {
    int line = 0;
    std::string text;
    std::string problem;
};

}  // namespace engine
