// Steps the running actions of every node once per frame, in the order the nodes first ran one.
// Actions of a paused target (a node outside the running scene) wait.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    [[nodiscard]] size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    [[nodiscard]] size_t getNumberOfTargets() const { return elements_.size(); }

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Element {
        Node* target;
        std::vector<RefPtr<Action>> actions;  // null slots are removed actions, swept later
        bool paused = false;
    };
    Element* find(const Node* target) const;
    void stopSlot(RefPtr<Action>& slot);
    void stepElement(Element& element, float dt);
    void sweep();

    std::vector<Element*> elements_;
    // Actions removed while the manager steps: kept alive until the step is over, so an action
    // that stops itself never runs on freed memory.
    std::vector<RefPtr<Action>> removedDuringUpdate_;
    bool updating_ = false;
    std::unordered_map<const Node*, Element*> byTarget_;
    bool needsSweep_ = false;
};

}  // namespace engine
