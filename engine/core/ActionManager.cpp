/*
 * Keeps one heap-allocated element per target, reachable through an ordered list for stepping and
 * a map for lookup. Removing an action only empties its slot and asks for a sweep; update steps
 * the elements, then releases the actions removed meanwhile and sweeps out empty slots and
 * elements. Because nothing is erased from the lists while stepping, indices stay valid when an
 * action adds or removes others.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    for (Element* e : elements_) delete e;
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// When the target still has running actions, the element keeps its own pause state and the paused
// argument is ignored. A null action or target does nothing.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        e = new Element{target, {}, paused};
        elements_.push_back(e);
        byTarget_[target] = e;
    } else if (getNumberOfRunningActionsInTarget(target) == 0) {
        e->paused = paused;  // a left-over element of a freed node at the same address
    }
    e->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::stopSlot(RefPtr<Action>& slot) {
    if (!slot) return;
    // The slot is emptied before stop is called, so a removal made from within stop finds nothing
    // left to stop twice.
    RefPtr<Action> action = std::move(slot);
    slot = nullptr;
    action->stop();
    needsSweep_ = true;
    // Outside update the local reference ends here, and the action is freed if nothing else holds
    // it.
    if (updating_) removedDuringUpdate_.push_back(std::move(action));
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* e : elements_) {
        for (auto& slot : e->actions) {
            if (slot == action) return stopSlot(slot);
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Element* e = find(target)) {
        for (auto& slot : e->actions) {
            if (slot && slot->getTag() == tag) return stopSlot(slot);
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (Element* e = find(target)) {
        for (auto& slot : e->actions) {
            if (slot && slot->getTag() == tag) stopSlot(slot);
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* e = find(target)) {
        for (auto& slot : e->actions) stopSlot(slot);
    }
}

void ActionManager::removeAllActions() {
    for (Element* e : elements_) {
        for (auto& slot : e->actions) stopSlot(slot);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* e = find(target)) {
        for (const auto& slot : e->actions) {
            if (slot && slot->getTag() == tag) return slot.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    return std::count_if(e->actions.begin(), e->actions.end(),
                         [](const auto& a) { return bool(a); });
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::stepElement(Element& e, float dt) {
    // An action may remove its own node; keep the node alive until its actions are stepped.
    RefPtr<Node> keepAlive(e.target);
    const size_t count = e.actions.size();  // actions started during this step begin next frame
    // Pausing the node from within a step also holds back its remaining actions this frame.
    for (size_t i = 0; i < count && !e.paused; ++i) {
        Action* action = e.actions[i].get();
        if (!action) continue;
        action->step(dt);
        // The step may have removed this action itself; the slot is then null and must not be
        // stopped again.
        if (action->isDone() && e.actions[i] == action) stopSlot(e.actions[i]);
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Targets added during the loop land past count and are first stepped next frame.
    const size_t count = elements_.size();
    for (size_t i = 0; i < count; ++i) {
        Element* e = elements_[i];
        if (!e->paused && !e->actions.empty()) stepElement(*e, dt);
    }
    updating_ = false;
    removedDuringUpdate_.clear();
    if (needsSweep_) sweep();
}

void ActionManager::sweep() {
    needsSweep_ = false;
    std::erase_if(elements_, [this](Element* e) {
        std::erase_if(e->actions, [](const auto& a) { return !a; });
        if (!e->actions.empty()) return false;
        // The target serves only as a key here and is not dereferenced.
        byTarget_.erase(e->target);
        delete e;
        return true;
    });
}

}  // namespace engine
