// Outlines, names and the text listing of a node tree.
#include "tools/previewer/WidgetOverlay.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"

namespace snack::previewer {

namespace {
// Below 14 points the text rasteriser drops the underscores of names like "Btn_OK".
constexpr float kFontSize = 14, kCross = 4;
// Limits how far a name is moved down in a crowded spot; after 40 steps it is drawn where it is,
// even over another.
constexpr int kMaxShifts = 40;
constexpr engine::Color4B kBacking{0, 0, 0, 170};
constexpr const char* kFont = "fonts/DejaVuSans.ttf";
constexpr engine::Color4B kHidden{150, 150, 150, 200};
// Indexed by depth modulo the six entries, so depth 6 is white again like the root.
constexpr engine::Color4B kByDepth[] = {{255, 255, 255, 255}, {255, 220, 0, 255},
                                        {0, 230, 255, 255},   {255, 80, 220, 255},
                                        {120, 255, 60, 255},  {255, 140, 0, 255}};

// The pointer does not own the node, so entries are good only while the tree is unchanged.
struct Entry {
    engine::Node* node;
    int depth;
};

// Parents come before their children. Outlines of children are thus drawn later, and parents get
// the first choice of place for their names.
void collect(engine::Node* node, int depth, std::vector<Entry>& out) {
    out.push_back({node, depth});
    for (const auto& child : node->getChildren()) collect(child.get(), depth + 1, out);
}

// Maps the node's own box, from its local origin to its content size, into world points.
engine::Rect worldRect(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

engine::Color4B colourOf(const Entry& entry) {
    if (!entry.node->isVisibleInTree()) return kHidden;
    return kByDepth[entry.depth % (sizeof kByDepth / sizeof kByDepth[0])];
}

void outline(engine::DrawNode& draw, const engine::Rect& r, engine::Color4B colour) {
    const engine::Color4F c(colour);
    // Only a node small in both directions becomes a cross, 8 points across. One that is 0 wide
    // and 50 high still goes through drawRect.
    if (r.size.width < 1 && r.size.height < 1) {
        draw.drawLine({r.origin.x - kCross, r.origin.y}, {r.origin.x + kCross, r.origin.y}, c);
        draw.drawLine({r.origin.x, r.origin.y - kCross}, {r.origin.x, r.origin.y + kCross}, c);
        return;
    }
    draw.drawRect(r.origin, {r.origin.x + r.size.width, r.origin.y + r.size.height}, c);
}

// Names go at their rectangle's top-left corner, moved down a line at a time past the names
// already there, each on a dark backing so it reads on any art.
class NamePlacer {
public:
    // Keeps references only, so both nodes must outlive the placer. One placer has to serve the
    // whole overlay, as it knows only the names it placed itself.
    NamePlacer(engine::Node& overlay, engine::DrawNode& backing)
        : overlay_(overlay), backing_(backing) {}
    void add(const Entry& entry, const engine::Rect& r);

private:
    [[nodiscard]] bool taken(const engine::Rect& box) const;

    engine::Node& overlay_;
    engine::DrawNode& backing_;
    std::vector<engine::Rect> boxes_;
};

bool NamePlacer::taken(const engine::Rect& box) const {
    for (const engine::Rect& other : boxes_) {
        // The comparisons are strict, so boxes that merely touch do not collide. A name moved down
        // by exactly its own height therefore clears an equal box above it.
        if (box.getMinX() < other.getMaxX() && other.getMinX() < box.getMaxX() &&
            box.getMinY() < other.getMaxY() && other.getMinY() < box.getMaxY()) {
            return true;
        }
    }
    return false;
}

void NamePlacer::add(const Entry& entry, const engine::Rect& r) {
    std::string text = entry.node->getName();
    if (text.empty()) return;
    if (!entry.node->isVisibleInTree()) text += " (hidden)";
    engine::Label* label = engine::Label::createWithTTF(text, kFont, kFontSize);
    // Returns before a box is recorded, so a label that cannot be made takes up no space.
    if (!label) return;
    const engine::Size size = label->getContentSize();
    // Kept inside the picture, so names of nodes reaching past its edges still show.
    const engine::Size picture = engine::Director::instance().getWinSize();
    // The inner max keeps the upper bound from going below 0 when a name is wider than the
    // picture, since clamp needs ordered bounds. A name 100 wide in a picture of 960 starts at 860
    // at most.
    const float x = std::clamp(r.origin.x + 1, 0.0f, std::max(0.0f, picture.width - size.width));
    // World y points up, so the top edge is clamped and the box hangs below it. For a rectangle
    // reaching y 700 in a picture 640 high, a label 16 high has its top at 640 and its box starts
    // at 624.
    const float top = std::clamp(r.getMaxY() - 1, size.height, picture.height);
    engine::Rect box(x, top - size.height, size.width + 2, size.height);
    for (int tries = 0; tries < kMaxShifts && taken(box); ++tries) box.origin.y -= size.height;
    // Recorded even if the shifts ran out, so later names avoid this one too.
    boxes_.push_back(box);
    backing_.drawSolidRect(box.origin, {box.getMaxX(), box.getMaxY()}, engine::Color4F(kBacking));
    label->setTextColor(colourOf(entry));
    // With the anchor at the lower left, the position is the box corner; the 1 point offset
    // centres the text in a backing 2 points wider.
    label->setAnchorPoint({0, 0});
    label->setPosition(box.origin.x + 1, box.origin.y);
    overlay_.addChild(label, 2);
}
}  // namespace

// Draws in three layers: outlines at 0, name backings at 1 and labels at 2, so no outline crosses
// a name. The result belongs in a parent that does not move it, because the rectangles are already
// in world points. A null root gives an overlay with nothing drawn.
engine::Node* makeOverlay(engine::Node* root) {
    engine::Node* overlay = engine::Node::create();
    engine::DrawNode* draw = engine::DrawNode::create();
    engine::DrawNode* backing = engine::DrawNode::create();
    overlay->addChild(draw, 0);
    overlay->addChild(backing, 1);
    std::vector<Entry> entries;
    if (root) collect(root, 0, entries);
    NamePlacer names(*overlay, *backing);
    for (const Entry& entry : entries) {
        const engine::Rect r = worldRect(entry.node);
        outline(*draw, r, colourOf(entry));
        names.add(entry, r);
    }
    return overlay;
}

// Walks the tree in the same order as the overlay, so a parent's line comes just before those of
// its subtree. A null root gives an empty string.
std::string describeTree(engine::Node* root) {
    std::vector<Entry> entries;
    if (root) collect(root, 0, entries);
    std::string text;
    for (const Entry& entry : entries) {
        const engine::Rect r = worldRect(entry.node);
        char line[256];
        // The "%*s" with an empty string pads by two spaces for each level, so depth 3 is indented
        // by six. Coordinates are rounded to whole points.
        std::snprintf(line, sizeof line, "%*s%s '%s' (%.0f, %.0f, %.0f x %.0f)%s\n",
                      entry.depth * 2, "", entry.node->typeName(), entry.node->getName().c_str(),
                      r.origin.x, r.origin.y, r.size.width, r.size.height,
                      entry.node->isVisibleInTree() ? "" : " hidden");
        text += line;
    }
    return text;
}

}  // namespace snack::previewer
