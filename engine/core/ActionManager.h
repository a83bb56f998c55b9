// Steps the running actions of every node once per frame, in the order the nodes first ran one.
// Actions of a paused target (a node outside the running scene) wait.
//
// The built-in interval actions (moves, scales, turns, fades, tints, pauses) and plain sequences
// are stepped from the manager's own storage: one record per node with the running action's
// timing and update state held by value, and for a node running one such action, its plain
// frames in dense arrays (ActionLanes.h), so a frame of many moving nodes walks memory in order
// instead of chasing action objects. Every other action is stepped through its object. Both give
// the same frames; the action objects stay the handles the game holds (tags, stop).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/ActionLanes.h"
#include "engine/core/ActionTrack.h"

namespace engine {

class FiniteTimeAction;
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
    enum class Mode : uint8_t {
        Object,    // stepped through the action object
        Leaf,      // a built-in interval action, timed and updated here
        Sequence,  // a plain sequence, timed here; its running child updated here when built-in
    };
    // One running action. Removed ones keep their place (action null) until the sweep.
    // Moments are kept as "done from": the moment less kActionTimeEpsilon, worked out once.
    // What a plain frame reads comes first; the handles after.
    struct Slot {
        double elapsed = 0;
        double doneFrom = 0;
        double perSecond = 0;
        double duration = 0;
        // The running child of a sequence: its start, the end it is done from, 1 / its duration.
        double runningStart = 0;
        double runningDoneFrom = 0;
        double runningPerSecond = 0;
        detail::Track track;  // the running child's (or the leaf's) update state
        // Whether a frame that neither ends the slot nor moves it on to its next child can be
        // stepped on the lanes (0: only through stepElement); kept by refreshLane whenever mode
        // or track change.
        uint8_t lane = 0;
        Mode mode = Mode::Object;
        uint32_t current = 0;  // index of the running child
        RefPtr<Action> action;
        FiniteTimeAction* running = nullptr;  // the running child, null before the first step
    };
    struct Element {
        Node* target = nullptr;
        uint32_t count = 0;  // slots in use, removed ones included
        bool paused = false;
        bool single = false;  // one slot and not paused: the slot may go on the lanes
        Slot first;           // most nodes run one action at a time
        std::vector<Slot> more;
        Slot& at(size_t i) { return i == 0 ? first : more[i - 1]; }
        [[nodiscard]] const Slot& at(size_t i) const { return i == 0 ? first : more[i - 1]; }
        void refreshSingle() { single = count == 1 && !paused; }
    };

    Element* find(const Node* target);
    [[nodiscard]] const Element* find(const Node* target) const;
    Slot& slot(size_t element, size_t index) { return elements_[element].at(index); }
    void stopSlot(Slot& slot);
    void stepElement(size_t element, float dt);
    void stepSequence(size_t element, size_t index, float dt, RefPtr<Node>& keepAlive);
    bool startChild(size_t element, size_t index, uint32_t child);
    bool advanceChild(size_t element, size_t index, RefPtr<Node>& keepAlive);
    void sweep();
    static void refreshLane(Slot& slot);
    // Before anything changes an element's slots: its first slot gets back what the lanes hold,
    // and the element is looked at again at the start of the next frame.
    void takeOffLane(size_t element);
    void lookAgain(size_t element);  // at the start of the next frame
    // Puts the element on the lanes if its one running slot can go there. Only between frames:
    // during a frame elements only leave the lanes.
    void putOnLane(size_t element);
    static void stepOffLane(void* manager, size_t element);

    // Elements and their slots may grow while a call made by an action runs, so the stepping
    // code finds its slot again by index after every such call.
    std::vector<Element> elements_;
    // Actions removed while the manager steps: kept alive until the step is over, so an action
    // that stops itself never runs on freed memory.
    std::vector<RefPtr<Action>> removedDuringUpdate_;
    bool updating_ = false;
    std::unordered_map<const Node*, size_t> byTarget_;
    bool needsSweep_ = false;
    // The plain frames of the elements (by index) that run one slot the manager times.
    detail::ActionLanes lanes_;
    std::vector<size_t> toPutOnLane_;  // elements taken off or changed since the last frame
    bool putAllOnLane_ = false;        // after a sweep, which moves elements
    float frameDt_ = 0;
};

}  // namespace engine
