#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// One counter serves all nodes, so siblings get distinct numbers that grow in the order they were
// added.
unsigned nextOrderOfArrival() {
    static unsigned counter = 0;
    return ++counter;
}
}  // namespace

// The managers know the node by its address, so every entry has to go before the memory does;
// scheduled updates even call back through a captured this.
Node::~Node() {
    Director& director = Director::instance();
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
    // A child may outlive this node if someone else holds a reference, and must not keep a
    // dangling parent.
    for (auto& child : children_) child->parent_ = nullptr;
}

// ---------------------------------------------------------------- transform

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

// Rebuilds the cached matrix only when a setter has marked it dirty. Any new field that feeds the
// matrix must call markTransformDirty when it changes, or the old matrix stays in use.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return toParent_;
    // parent <- translate(position) * rotate * scale * translate(-anchor)
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 anchor = getAnchorPointInPoints();
    // The signs make positive angles turn clockwise with y up: at 90 degrees c = 0 and s = 1, so
    // (1, 0) goes to (0, -1).
    AffineTransform t{c * scaleX_, -s * scaleX_, s * scaleY_,
                      c * scaleY_, position_.x,  position_.y};
    // Shifts the node so that its anchor lands on position_. For size 100 by 40, anchor (0.5,
    // 0.5), scale 2 and position (10, 10), the anchor is (50, 20) and tx, ty become -90, -30; (50,
    // 20) then maps to (10, 10). When the anchor is ignored, the node's own (0, 0) lands there
    // instead.
    if (!ignoreAnchor_) {
        t.tx -= t.a * anchor.x + t.c * anchor.y;
        t.ty -= t.b * anchor.x + t.d * anchor.y;
    }
    toParent_ = t;
    transformDirty_ = false;
    return toParent_;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is applied after what lies below it, so it goes on the left of concat.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor point instead of the bottom-left corner: a world point on the anchor
// gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// In the parent's space, from this node's own content size; children that stick out are not
// counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// ---------------------------------------------------------------- hierarchy

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A node that already has a parent is silently refused, so moving one means removing it first.
    if (!child || child->parent_ || child == this) return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

// Leaves the child's tag as it was, just as the tag overload leaves its name.
void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->parent_ || child == this) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    children_.emplace_back(child);
    // All links and order fields are set before the enter calls, so those callbacks already see
    // the child in its place.
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    childrenNeedSort_ = true;
    // Under a parent that is not running, the child gets its enter calls later, when the parent's
    // own onEnter walks its children.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    RefPtr<Node> child = children_[index];  // alive until we are done with it
    if (running_) {
        // The exit calls and cleanup run while parent_ is still set, so they can still reach the
        // parent and the scene.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // The exit callbacks may have changed the list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // A callback may already have removed the child, in which case there is nothing left to erase.
    if (it != children_.end()) children_.erase(it);
}

void Node::removeChild(Node* child, bool cleanup) {
    // A node that is not a direct child is ignored.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

// The parent may hold the last reference, so this node can be gone when the call returns and must
// not be touched afterwards.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Looks at direct children only and returns the first match in list order, which a later sort can
// change.
Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

// Searches depth first: everything under the first child comes before the second child. The node
// itself is not tested.
Node* Node::findDescendantByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->findDescendantByName(name)) return found;
    }
    return nullptr;
}

// Climbs to the root and yields null if that is not a Scene, as in a tree not yet attached to one.
Scene* Node::getScene() const {
    const Node* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

void Node::sortAllChildren() {
    if (!childrenNeedSort_) return;
    // std::sort does not keep equal elements in order, so arrival breaks ties. Children with z 0
    // and arrivals 3 and 5, and one with z -1 and arrival 7, end up as 7, 3, 5.
    std::sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
        if (l->localZOrder_ != r->localZOrder_) return l->localZOrder_ < r->localZOrder_;
        return l->orderOfArrival_ < r->orderOfArrival_;
    });
    childrenNeedSort_ = false;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    // Sorting waits for the parent's next sortAllChildren. The arrival number stays, so among
    // equal z values the node keeps its original rank.
    if (parent_) parent_->childrenNeedSort_ = true;
}

// ---------------------------------------------------------------- visibility and colour

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// Climbs only while each parent cascades; the first that does not cuts off everything above it.
// Opacity 128 under a parent shown at 128 gives 128 * 128 / 255 = 64, rounded down.
uint8_t Node::getDisplayedOpacity() const {
    const int inherited =
        (parent_ && parent_->cascadeOpacity_) ? parent_->getDisplayedOpacity() : 255;
    return static_cast<uint8_t>(opacity_ * inherited / 255);
}

Color3B Node::getDisplayedColor() const {
    const Color3B inherited =
        (parent_ && parent_->cascadeColor_) ? parent_->getDisplayedColor() : Color3B::WHITE;
    return {static_cast<uint8_t>(color_.r * inherited.r / 255),
            static_cast<uint8_t>(color_.g * inherited.g / 255),
            static_cast<uint8_t>(color_.b * inherited.b / 255)};
}

// ---------------------------------------------------------------- lifecycle

void Node::onEnter() {
    // Set before the children are walked, so a child added from one of their callbacks is entered
    // at once by insertChild.
    running_ = true;
    // Lifts any pause() made before the node entered.
    resume();
    // Children may add or remove siblings from their callbacks: walk a snapshot.
    std::vector<RefPtr<Node>> snapshot = children_;
    for (auto& child : snapshot) {
        // A callback may have detached a sibling, or removed and re-added it, which has already
        // entered it; both are skipped.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> snapshot = children_;
    for (auto& child : snapshot) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> snapshot = children_;
    for (auto& child : snapshot) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

// Mirrors onEnter in reverse: children leave first, and this node is paused and marked as not
// running last.
void Node::onExit() {
    std::vector<RefPtr<Node>> snapshot = children_;
    for (auto& child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    pause();
    running_ = false;
}

// Drops the work for good, where onExit only pauses it. A node removed without cleanup can be
// added again and carry on.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::instance().getEventDispatcher().removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> snapshot = children_;
    for (auto& child : snapshot) child->cleanup();
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Off the running scene the last argument is true; onEnter later calls resume, which reaches
    // the manager for this target.
    Director::instance().getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::instance().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The action alone is passed on, without this node as its target.
    Director::instance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::instance().getActionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    Director::instance().getActionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::instance().getActionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::instance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// ---------------------------------------------------------------- schedules

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a plain this, so the destructor's unscheduleAllForTarget is what keeps it
    // from being called on a dead node.
    Director::instance().getScheduler().scheduleUpdate(this, priority, !running_,
                                                       [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    Director::instance().getScheduler().unscheduleUpdate(this);
}

void Node::schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::instance().getScheduler().schedule(std::move(fn), this, interval, repeat, delay,
                                                 !running_, key);
}

void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
    Director::instance().getScheduler().scheduleOnce(std::move(fn), this, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    Director::instance().getScheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().getScheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().getScheduler().unscheduleAllForTarget(this);
}

// Acts on this node alone; onExit reaches the children by calling theirs.
void Node::pause() {
    Director& director = Director::instance();
    director.getScheduler().pauseTarget(this);
    director.getActionManager().pauseTarget(this);
    director.getEventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director& director = Director::instance();
    director.getScheduler().resumeTarget(this);
    director.getActionManager().resumeTarget(this);
    director.getEventDispatcher().resumeEventListenersForTarget(this);
}

// ---------------------------------------------------------------- drawing

void Node::visit(RenderContext& ctx, const AffineTransform& parentToWorld, uint8_t inheritedOpacity,
                 Color3B inheritedColor) {
    // Hiding a node skips its whole subtree.
    if (!visible_) return;
    // Works from the values handed down rather than climbing to the root for each node. The
    // opacity and colour arithmetic must stay in step with getDisplayedOpacity and
    // getDisplayedColor.
    DrawState mine{parentToWorld.concat(getNodeToParentTransform()),
                   static_cast<uint8_t>(opacity_ * inheritedOpacity / 255),
                   {static_cast<uint8_t>(color_.r * inheritedColor.r / 255),
                    static_cast<uint8_t>(color_.g * inheritedColor.g / 255),
                    static_cast<uint8_t>(color_.b * inheritedColor.b / 255)}};
    const DrawState forChildren = childState(mine);
    // The split below relies on ascending z. Children with z -1, 0 and 2 are drawn as -1, then
    // this node, then 0 and 2 on top.
    sortAllChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        // The transform comes from mine, so childState steers only opacity and colour.
        children_[i]->visit(ctx, mine.transform, forChildren.opacity, forChildren.color);
    }
    draw(ctx, mine);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(ctx, mine.transform, forChildren.opacity, forChildren.color);
    }
}

DrawState Node::childState(const DrawState& mine) const {
    // Without cascading, children start from full opacity or white, the values that change nothing
    // when multiplied in.
    return {mine.transform, cascadeOpacity_ ? mine.opacity : uint8_t{255},
            cascadeColor_ ? mine.color : Color3B::WHITE};
}

}  // namespace engine
