// The scene-graph node: a transform (position of the anchor in the parent, rotation clockwise in
// degrees, scale), content size, z-ordered children, opacity and colour (cascading to children
// where enabled), the enter/exit/clean-up lifecycle, and the node's actions and schedules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class RenderContext;
class Scene;

// What a node is drawn with: its node-to-world transform and displayed opacity and colour.
struct DrawState {
    AffineTransform transform;
    uint8_t opacity = 255;
    Color3B color;
};

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create() { return createAutoreleased<Node>(); }
    Node() = default;
    ~Node() override;
    virtual bool init() { return true; }

    // --- transform and geometry ---
    // The setters that actions call every frame are not virtual: they are inlined into the
    // action manager's loop.
    void setPosition(Vec2 position) {
        position_ = position;
        markTransformDirty();
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    [[nodiscard]] Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] Vec2 getAnchorPoint() const { return anchor_; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size size);
    [[nodiscard]] Size getContentSize() const { return contentSize_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        markTransformDirty();
    }
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    void setRotation(float degreesClockwise) {
        rotation_ = degreesClockwise;
        markTransformDirty();
    }
    [[nodiscard]] float getRotation() const { return rotation_; }
    // Layers and scenes place their corner, not their anchor, at the position.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    [[nodiscard]] const AffineTransform& getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getParentToNodeTransform() const;
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The same, with node points measured from the anchor point.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    // The transformed content rectangle in the parent's space.
    [[nodiscard]] virtual Rect getBoundingBox() const;

    // --- hierarchy ---
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    void addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child->tag_); }
    void addChild(Node* child) { addChild(child, child->localZOrder_); }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    [[nodiscard]] Node* getParent() const { return parent_; }
    [[nodiscard]] const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    [[nodiscard]] size_t getChildrenCount() const { return children_.size(); }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    // Depth-first search below this node (not the node itself).
    [[nodiscard]] Node* findDescendantByName(const std::string& name) const;
    [[nodiscard]] Scene* getScene() const;
    // Children sorted by z-order, ties in the order they were added.
    void sortAllChildren();

    virtual void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    [[nodiscard]] const std::string& getName() const { return name_; }
    // Free text a screen may attach to a node (a dragged widget's home position, say).
    void setUserString(const std::string& text) { userString_ = text; }
    [[nodiscard]] const std::string& getUserString() const { return userString_; }

    // --- visibility, opacity, colour ---
    virtual void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    // Visible, and so are all its ancestors.
    [[nodiscard]] bool isVisibleInTree() const;
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    [[nodiscard]] uint8_t getOpacity() const { return opacity_; }
    [[nodiscard]] uint8_t getDisplayedOpacity() const;
    void setColor(Color3B color) { color_ = color; }
    [[nodiscard]] Color3B getColor() const { return color_; }
    [[nodiscard]] Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    [[nodiscard]] bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- lifecycle ---
    // Entering runs parent first, then children; exiting runs children first.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, schedules and listeners of this node and all below it, for good.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return running_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    // --- schedules (run only while the node is in the running scene) ---
    virtual void update(float /*dt*/) {}
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(SchedulerFunc fn, float interval, const std::string& key) {
        schedule(std::move(fn), interval, REPEAT_FOREVER, 0, key);
    }
    void schedule(SchedulerFunc fn, const std::string& key) { schedule(std::move(fn), 0, key); }
    void scheduleOnce(SchedulerFunc fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's schedules, actions and listeners (not its children's).
    void pause();
    void resume();

    // --- drawing ---
    // Draws children with negative z, then itself, then the rest; skipped when invisible.
    virtual void visit(RenderContext& ctx, const AffineTransform& parentToWorld,
                       uint8_t inheritedOpacity, Color3B inheritedColor);
    virtual void draw(RenderContext& /*ctx*/, const DrawState& /*state*/) {}

    // What automation sees of a node: a short type name, the text it shows (labels, buttons),
    // and extra state for the tree dump (touch enabled, swallowing...). Empty when none.
    [[nodiscard]] virtual const char* typeName() const { return "Node"; }
    [[nodiscard]] virtual std::string automationText() const { return {}; }
    [[nodiscard]] virtual std::string automationState() const { return {}; }
    // Whether what lies outside the node's rectangle is cut off for everything below it
    // (clipping panels, scroll views): it is neither drawn nor touched there.
    [[nodiscard]] virtual bool isClippingEnabled() const { return false; }

protected:
    void markTransformDirty() { transformDirty_ = true; }
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    DrawState childState(const DrawState& mine) const;

private:
    // What actions change every frame comes first, so that a step touches one cache line of
    // the node.
    uint8_t opacity_ = 255;
    Color3B color_;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    mutable bool transformDirty_ = true;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool running_ = false;
    Vec2 anchor_;
    Size contentSize_;
    mutable AffineTransform toParent_;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    bool childrenNeedSort_ = false;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;
    std::string userString_;
};

}  // namespace engine
