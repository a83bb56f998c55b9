// How automation finds nodes and where they are on the screen. A name stands for the front-most
// visible node of that name (the last one drawn whose middle is in view: inside the frame and
// not cut off by a clipping panel or scroll view), so a script talks about what a player sees.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/automation/ScriptCommand.h"

namespace engine {

class Node;

// Visits the visible nodes under root (root included) in the order they are drawn.
void forEachVisibleInDrawOrder(Node* root, const std::function<void(Node*)>& visit);

// Null when no visible node has the name.
[[nodiscard]] Node* findFrontMostVisible(Node* root, const std::string& name);
// Any node of the name, visible or not (to say "it exists but is hidden").
[[nodiscard]] Node* findAnyNamed(Node* root, const std::string& name);

// The node's world bounding rectangle in frame pixels: origin at its top-left corner.
[[nodiscard]] Rect frameRectOf(const Node& node);
[[nodiscard]] Vec2 frameCentreOf(const Node& node);

// A place in frame pixels, in the running scene; the fault when it names no visible node.
struct PlaceResolution {
    std::optional<Vec2> pixels;
    std::string problem;
};
[[nodiscard]] PlaceResolution resolvePlace(const Place& place);

}  // namespace engine
