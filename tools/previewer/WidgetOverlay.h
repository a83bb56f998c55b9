// What the previewer draws over a layout: each node's world rectangle as a thin outline in a
// colour of its depth (grey for nodes hidden on their own or by a parent), and its name in
// small text at the rectangle's top-left corner. Nodes without a size are a small cross.
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace snack::previewer {

// A node to add to the scene above the layout (autoreleased); it works in world points.
[[nodiscard]] engine::Node* makeOverlay(engine::Node* root);

// One line per node, indented by depth: type, name, world rectangle (x, y, w, h; points, y up)
// and "hidden" for nodes not shown.
[[nodiscard]] std::string describeTree(engine::Node* root);

}  // namespace snack::previewer
