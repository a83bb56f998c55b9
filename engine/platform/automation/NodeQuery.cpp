// Finding named nodes the way they are drawn, and mapping their rectangles to frame pixels.
#include "engine/platform/automation/NodeQuery.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

void forEachVisibleInDrawOrder(Node* root, const std::function<void(Node*)>& visit) {
    if (!root || !root->isVisible()) return;
    // The same order Node::visit draws in: negative z first, then the node, then the rest.
    root->sortAllChildren();
    const std::vector<RefPtr<Node>> children = root->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        forEachVisibleInDrawOrder(children[i].get(), visit);
    }
    visit(root);
    for (; i < children.size(); ++i) forEachVisibleInDrawOrder(children[i].get(), visit);
}

namespace {

// Whether a player sees the node's middle: inside the frame, and not cut off by a clipping node
// above it (a list's row scrolled out of sight is still "visible" to the scene graph).
bool middleInView(const Node& node) {
    const Vec2 middle = frameCentreOf(node);
    const Size frame = Director::instance().getFrameSize();
    if (middle.x < 0 || middle.y < 0 || middle.x > frame.width || middle.y > frame.height)
        return false;
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above->isClippingEnabled() && !frameRectOf(*above).containsPoint(middle)) return false;
    }
    return true;
}

}  // namespace

Node* findFrontMostVisible(Node* root, const std::string& name) {
    // The last drawn of those in view; when none is in view, the last drawn of all.
    Node* inView = nullptr;
    Node* last = nullptr;
    forEachVisibleInDrawOrder(root, [&](Node* n) {
        if (n->getName() != name) return;
        last = n;
        if (middleInView(*n)) inView = n;
    });
    return inView ? inView : last;
}

Node* findAnyNamed(Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    return root->findDescendantByName(name);
}

Rect frameRectOf(const Node& node) {
    const Size content = node.getContentSize();
    const Rect world =
        node.getNodeToWorldTransform().applyToRect({0, 0, content.width, content.height});
    const Director& director = Director::instance();
    // Design y grows upwards, frame y downwards: the design top edge is the frame's top.
    const Vec2 topLeft = director.convertDesignToFrame({world.getMinX(), world.getMaxY()});
    const Vec2 bottomRight = director.convertDesignToFrame({world.getMaxX(), world.getMinY()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Vec2 frameCentreOf(const Node& node) {
    const Rect r = frameRectOf(node);
    return {r.getMidX(), r.getMidY()};
}

namespace {

// Design points from the top-left of the design area (y down) in frame pixels; an offset is
// only scaled.
Vec2 pointsToFrame(Vec2 points, bool offset) {
    const Director& director = Director::instance();
    const float top = director.getWinSize().height;
    const Vec2 at = director.convertDesignToFrame({points.x, top - points.y});
    return offset ? at - director.convertDesignToFrame({0, top}) : at;
}

}  // namespace

PlaceResolution resolvePlace(const Place& place) {
    const Vec2 pixels =
        place.designPoints ? pointsToFrame(place.pixels, place.nodeName.has_value()) : place.pixels;
    if (!place.nodeName) return {pixels, {}};
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return {std::nullopt, "no running scene"};
    Node* node = findFrontMostVisible(scene, *place.nodeName);
    if (!node) return {std::nullopt, "no visible node named " + *place.nodeName};
    return {frameCentreOf(*node) + pixels, {}};
}

}  // namespace engine
