#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

namespace engine {

// A finger in flight and the listeners that claimed it, in the order they were asked. Shared so
// that a handler ending or restarting the same finger cannot free it while it is being served.
struct EventDispatcher::TouchRecord {
    Touch touch;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
};

namespace {

using Listeners = std::vector<RefPtr<EventListener>>;
using DrawIndex = std::unordered_map<const Node*, size_t>;

// Numbers the visible nodes of a subtree in the order they are drawn; hidden subtrees get no
// number, so their listeners are left out.
void numberInDrawOrder(Node* node, DrawIndex& index) {
    if (!node->isVisible()) return;
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i].get(), index);
    }
    index.emplace(node, index.size());
    for (; i < children.size(); ++i) numberInDrawOrder(children[i].get(), index);
}

// Walked afresh for each event: z-orders and the tree change between events, and our scenes are
// small enough for that to cost nothing worth caching.
void sortFrontMostFirst(Listeners& graph) {
    DrawIndex index;
    if (Scene* scene = Director::instance().getRunningScene()) numberInDrawOrder(scene, index);
    std::erase_if(graph, [&](const auto& l) { return !index.contains(l->getSceneGraphNode()); });
    // Stable: listeners of one node keep the order they were added in.
    std::stable_sort(graph.begin(), graph.end(), [&](const auto& l, const auto& r) {
        return index.at(l->getSceneGraphNode()) > index.at(r->getSceneGraphNode());
    });
}

const EventListenerTouchOneByOne::Handler& handlerFor(const EventListenerTouchOneByOne& listener,
                                                      EventTouch::EventCode code) {
    switch (code) {
        case EventTouch::EventCode::MOVED:
            return listener.onTouchMoved;
        case EventTouch::EventCode::ENDED:
            return listener.onTouchEnded;
        default:
            return listener.onTouchCancelled;
    }
}

}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

// ---------------------------------------------------------------- registration

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: a scene-graph listener needs a node; ignored");
        return;
    }
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for the scene graph; ignored");
        return;
    }
    addListener(listener, nullptr, priority);
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int priority) {
    if (!listener) return;
    if (listener->registered_) {
        log("EventDispatcher: listener %p is registered already; ignored",
            static_cast<void*>(listener));
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = priority;
    listener->paused_ = node && (!node->isRunning() || pausedNodes_.contains(node));
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // Its handler may be the one running; it is freed only once nothing here points at it.
    RefPtr<EventListener> keep(listener);
    listener->registered_ = false;
    listener->node_ = nullptr;
    dropClaims(listener);
    std::erase_if(listeners_, [&](const auto& l) { return l.get() == listener; });
}

void EventDispatcher::removeAllEventListeners() {
    // Moved out first: freeing a listener may free a node, which calls back in here.
    Listeners gone;
    gone.swap(listeners_);
    auto touches = std::move(touches_);
    touches_.clear();
    for (const auto& l : gone) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
}

void EventDispatcher::dropClaims(const EventListener* listener) {
    for (auto& [id, record] : touches_) {
        std::erase_if(record->claimers, [&](const auto& l) { return l.get() == listener; });
    }
}

// ---------------------------------------------------------------- node life

void EventDispatcher::pauseEventListenersForTarget(Node* target) {
    pausedNodes_.insert(target);
    for (const auto& l : listeners_) {
        if (l->node_ == target) l->paused_ = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target) {
    pausedNodes_.erase(target);
    for (const auto& l : listeners_) {
        if (l->node_ == target) l->paused_ = false;
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target) {
    pausedNodes_.erase(target);  // called on clean-up and when the node is freed
    Listeners bound;
    for (const auto& l : listeners_) {
        if (l->node_ == target) bound.push_back(l);
    }
    for (const auto& l : bound) removeEventListener(l.get());
}

// ---------------------------------------------------------------- order

EventDispatcher::Snapshot EventDispatcher::listenersInOrder(EventListener::Type type) const {
    Listeners before, graph, after;
    for (const auto& l : listeners_) {
        if (l->type_ != type) continue;
        if (l->node_) {
            graph.push_back(l);
        } else {
            (l->fixedPriority_ < 0 ? before : after).push_back(l);
        }
    }
    const auto lowerFirst = [](const auto& l, const auto& r) {
        return l->fixedPriority_ < r->fixedPriority_;
    };
    std::stable_sort(before.begin(), before.end(), lowerFirst);
    std::stable_sort(after.begin(), after.end(), lowerFirst);
    if (!graph.empty()) sortFrontMostFirst(graph);
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// Checked again right before each call: an earlier handler may have hidden, paused, disabled or
// removed this one.
bool EventDispatcher::mayHear(const EventListener& listener) {
    if (!mayHearClaimed(listener)) return false;
    return !listener.node_ || listener.node_->isVisibleInTree();
}

// A claimed finger stays with its claimer even if its node is hidden meanwhile, so a pressed
// widget always hears the release; a paused or removed one hears nothing more.
bool EventDispatcher::mayHearClaimed(const EventListener& listener) {
    return listener.registered_ && listener.enabled_ && !listener.paused_;
}

// ---------------------------------------------------------------- touches

void EventDispatcher::dispatchTouchBegan(int id, Vec2 point) {
    // The same finger down again means its end got lost (focus change): close it first.
    if (auto it = touches_.find(id); it != touches_.end()) {
        finishTouch(id, it->second->touch.getLocation(), EventTouch::EventCode::CANCELLED);
    }
    auto record = std::make_shared<TouchRecord>(TouchRecord{Touch(id, point), {}});
    touches_[id] = record;
    offerTouch(*record);
}

void EventDispatcher::offerTouch(TouchRecord& record) {
    EventTouch event(EventTouch::EventCode::BEGAN);
    for (const auto& l : listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE)) {
        if (!mayHear(*l)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
        event.currentTarget_ = listener->node_;
        // A copy: the handler may replace itself while it runs.
        const EventListenerTouchOneByOne::BeganHandler began = listener->onTouchBegan;
        const bool claimed = began && began(&record.touch, &event);
        if (claimed && listener->registered_) record.claimers.emplace_back(listener);
        if ((claimed && listener->isSwallowTouches()) || event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchMoved(int id, Vec2 point) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    const std::shared_ptr<TouchRecord> record = it->second;
    record->touch.moveTo(point);
    sendToClaimers(*record, EventTouch::EventCode::MOVED);
}

void EventDispatcher::dispatchTouchEnded(int id, Vec2 point) {
    finishTouch(id, point, EventTouch::EventCode::ENDED);
}

void EventDispatcher::dispatchTouchCancelled(int id, Vec2 point) {
    finishTouch(id, point, EventTouch::EventCode::CANCELLED);
}

void EventDispatcher::finishTouch(int id, Vec2 point, EventTouch::EventCode code) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Forgotten before the handlers run, so one may start a new touch with the same id.
    const std::shared_ptr<TouchRecord> record = it->second;
    touches_.erase(it);
    record->touch.moveTo(point);
    sendToClaimers(*record, code);
}

void EventDispatcher::sendToClaimers(TouchRecord& record, EventTouch::EventCode code) {
    EventTouch event(code);
    const auto claimers = record.claimers;  // handlers may drop claims while we walk
    for (const auto& listener : claimers) {
        if (!mayHearClaimed(*listener)) continue;
        event.currentTarget_ = listener->node_;
        const EventListenerTouchOneByOne::Handler handler = handlerFor(*listener, code);
        if (handler) handler(&record.touch, &event);
        if (event.isStopped()) break;
    }
}

// ---------------------------------------------------------------- keys

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    for (const auto& l : listenersInOrder(EventListener::Type::KEYBOARD)) {
        if (!mayHear(*l)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(l.get());
        event.currentTarget_ = listener->node_;
        const EventListenerKeyboard::Handler handler =
            pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace engine
