// Routes touches and keys from the platform to listeners. Fixed-priority listeners below zero
// are asked first (lowest first), then scene-graph listeners front-most first (reverse draw
// order of the running scene), then fixed priorities above zero. Listeners may add and remove
// listeners (themselves included) from their handlers: added ones wait for the next event,
// removed ones hear nothing more.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class EventListenerTouchOneByOne;
class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- registration (the dispatcher retains the listener until it is removed) ---
    // Ordered by the node's place in the running scene. Nothing reaches it while the node is
    // invisible (itself or an ancestor), outside the running scene or paused.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // The priority must not be zero: zero is the place of the scene-graph listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();
    [[nodiscard]] size_t getListenerCount() const { return listeners_.size(); }

    // Listeners bound to a node follow its life: paused outside the running scene, gone on
    // clean-up.
    void pauseEventListenersForTarget(Node* target);
    void resumeEventListenersForTarget(Node* target);
    void removeEventListenersForTarget(Node* target);

    // --- input from the platform: touch ids tell fingers apart, points are design points ---
    void dispatchTouchBegan(int id, Vec2 point);
    void dispatchTouchMoved(int id, Vec2 point);
    void dispatchTouchEnded(int id, Vec2 point);
    void dispatchTouchCancelled(int id, Vec2 point);
    [[nodiscard]] size_t getActiveTouchCount() const { return touches_.size(); }
    void dispatchKey(KeyCode key, bool pressed);

private:
    struct TouchRecord;
    using Snapshot = std::vector<RefPtr<EventListener>>;

    void addListener(EventListener* listener, Node* node, int priority);
    [[nodiscard]] Snapshot listenersInOrder(EventListener::Type type) const;
    [[nodiscard]] static bool mayHear(const EventListener& listener);
    [[nodiscard]] static bool mayHearClaimed(const EventListener& listener);
    void dropClaims(const EventListener* listener);
    void offerTouch(TouchRecord& record);
    void sendToClaimers(TouchRecord& record, EventTouch::EventCode code);
    void finishTouch(int id, Vec2 point, EventTouch::EventCode code);

    std::vector<RefPtr<EventListener>> listeners_;  // in the order they were added
    std::map<int, std::shared_ptr<TouchRecord>> touches_;
    // Nodes paused by hand while running, so that a listener added to one starts paused too.
    std::unordered_set<const Node*> pausedNodes_;
};

}  // namespace engine
