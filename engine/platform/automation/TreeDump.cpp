// The visible tree, as scripts and people debugging them read it.
#include "engine/platform/automation/TreeDump.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/platform/automation/NodeQuery.h"

namespace engine {
namespace {

// A hidden node ends its branch: its children are left out even if they are themselves marked
// visible.
void dumpBranch(Node* node, int depth, std::ostream& out) {
    if (!node->isVisible()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << describeNode(*node) << '\n';
    // Sorting comes before the list is copied, so that the lines follow the current drawing order.
    node->sortAllChildren();
    // The walk uses its own list, whose RefPtrs hold the children until their branches are
    // printed.
    const std::vector<RefPtr<Node>> children = node->getChildren();
    for (const RefPtr<Node>& child : children) dumpBranch(child.get(), depth + 1, out);
}

}  // namespace

std::string formatNumber(double value) {
    char text[32];
    const double rounded = std::round(value * 100) / 100;
    // Rounding a small negative such as -0.001 gives -0, which would print as "-0.00"; replacing
    // it with 0.0 leads to a plain "0".
    std::snprintf(text, sizeof text, "%.2f", rounded == 0 ? 0.0 : rounded);
    std::string s(text);
    while (s.back() == '0') s.pop_back();
    // Two decimals are always printed, so the zeros stripped above end at the point at the latest:
    // "12.50" becomes "12.5", and "10.00" becomes "10." and then "10", keeping its own zero.
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string describeNode(const Node& node) {
    const Rect r = frameRectOf(node);
    std::string line = std::string(node.typeName()) + " name=\"" + node.getName() + "\"";
    line += " tag=" + std::to_string(node.getTag());
    line += " rect=" + formatNumber(r.origin.x) + "," + formatNumber(r.origin.y) + " " +
            formatNumber(r.size.width) + "x" + formatNumber(r.size.height);
    // Text and state are left out when empty, so a reader of these lines cannot count on either
    // being there.
    const std::string text = node.automationText();
    if (!text.empty()) line += " text=\"" + text + "\"";
    const std::string state = node.automationState();
    if (!state.empty()) line += " " + state;
    return line;
}

void dumpTree(Node* root, std::ostream& out) {
    if (!root) {
        out << "(no running scene)\n";
        return;
    }
    dumpBranch(root, 0, out);
}

}  // namespace engine
