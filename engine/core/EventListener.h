// The base of every listener the event dispatcher serves: the kind of event it wants, whether it
// is switched on, and where it sits in the order of dispatch (bound to a node's place in the
// running scene, or at a fixed priority).
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class EventDispatcher;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };

    virtual bool init() { return true; }

    [[nodiscard]] Type getType() const { return type_; }
    // A disabled listener keeps its place but is skipped, claimed touches included.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isRegistered() const { return registered_; }
    // Paused while its node is outside the running scene or paused itself.
    [[nodiscard]] bool isPaused() const { return paused_; }
    // The node that orders this listener; null for a fixed-priority listener.
    [[nodiscard]] Node* getSceneGraphNode() const { return node_; }
    // Zero for a scene-graph listener.
    [[nodiscard]] int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

}  // namespace engine
