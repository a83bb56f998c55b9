// The "tree" command: the visible node tree, one node a line, indented by depth, children in
// drawing order. Each line: type, name, tag, world rectangle in frame pixels (left,top
// widthxheight), the text it shows and whatever state the node adds (touch enabled...).
#pragma once

#include <ostream>
#include <string>

namespace engine {

class Node;

// A number as scripts write it: no trailing zeros, at most two decimals.
[[nodiscard]] std::string formatNumber(double value);
[[nodiscard]] std::string describeNode(const Node& node);
void dumpTree(Node* root, std::ostream& out);

}  // namespace engine
