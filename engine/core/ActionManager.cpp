// The slots of the built-in actions are stepped here the way ActionInterval::step and
// Sequence::update step their objects (the rules are at the top of ActionInterval.h); the
// recorded frames in the tests hold both ways to the same results.
#include "engine/core/ActionManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/ActionTrackApply.h"
#include "engine/core/ActionsFlow.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
// Marks the lane of a sequence's running child; the low bits are the child's track kind.
constexpr uint8_t kInSequenceLane = 0x10;
}  // namespace

ActionManager::~ActionManager() = default;

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &elements_[it->second];
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &elements_[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        byTarget_[target] = elements_.size();
        e = &elements_.emplace_back();
        e->target = target;
        e->paused = paused;
        lanes_.resize(elements_.size());
        lookAgain(elements_.size() - 1);
    } else {
        takeOffLane(static_cast<size_t>(e - elements_.data()));
    }
    if (getNumberOfRunningActionsInTarget(target) == 0) {
        e->paused = paused;  // a left-over element of a freed node at the same address
    }
    Slot& s = e->count == 0 ? e->first : e->more.emplace_back();
    const size_t index = e->count++;
    e->refreshSingle();
    s = Slot{};
    s.action = action;
    const size_t element = static_cast<size_t>(e - elements_.data());
    action->startWithTarget(target);
    // Interval actions keep the engine's timing (step is final), so a built-in one or a plain
    // sequence can be timed here.
    Slot& started = slot(element, index);
    auto* interval = dynamic_cast<ActionInterval*>(action);
    if (!interval || started.action != action) return;
    if (dynamic_cast<Sequence*>(interval)) {
        started.mode = Mode::Sequence;
    } else if (interval->copyTrack(started.track)) {
        started.mode = Mode::Leaf;
    } else {
        return;
    }
    started.duration = interval->getDuration();
    started.doneFrom = started.duration - kActionTimeEpsilon;
    started.perSecond = interval->getPerSecond();
    refreshLane(started);
}

void ActionManager::refreshLane(Slot& s) {
    const auto kind = static_cast<uint8_t>(s.track.kind);
    switch (s.mode) {
        case Mode::Leaf:
            s.lane = kind;
            return;
        case Mode::Sequence:
            // A zero-length child left running at the end has no fraction to work out here.
            s.lane = s.track.kind != detail::TrackKind::None && s.runningPerSecond > 0
                         ? kind | kInSequenceLane
                         : 0;
            return;
        case Mode::Object:
            s.lane = 0;
            return;
    }
}

void ActionManager::stopSlot(Slot& s) {
    if (!s.action) return;
    RefPtr<Action> action = std::move(s.action);
    FiniteTimeAction* running = std::exchange(s.running, nullptr);
    // A removed slot is never on the inline path (see update).
    const Mode mode = std::exchange(s.mode, Mode::Object);
    s.track.kind = detail::TrackKind::None;
    s.lane = 0;
    // As Sequence::stop: the running child first, then the sequence.
    if (mode == Mode::Sequence && running) running->stop();
    action->stop();
    needsSweep_ = true;
    if (updating_) removedDuringUpdate_.push_back(std::move(action));
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (size_t element = 0; element < elements_.size(); ++element) {
        Element& e = elements_[element];
        for (size_t i = 0; i < e.count; ++i) {
            if (e.at(i).action != action) continue;
            takeOffLane(element);
            return stopSlot(e.at(i));
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Element* e = find(target)) {
        for (size_t i = 0; i < e->count; ++i) {
            Slot& s = e->at(i);
            if (!s.action || s.action->getTag() != tag) continue;
            takeOffLane(static_cast<size_t>(e - elements_.data()));
            return stopSlot(s);
        }
    }
}

// The calls out of stopSlot may add elements: every slot is found again by index.
void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (Element* e = find(target)) {
        const size_t element = static_cast<size_t>(e - elements_.data());
        takeOffLane(element);
        for (size_t i = 0; i < elements_[element].count; ++i) {
            Slot& s = slot(element, i);
            if (s.action && s.action->getTag() == tag) stopSlot(s);
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* e = find(target)) {
        const size_t element = static_cast<size_t>(e - elements_.data());
        takeOffLane(element);
        for (size_t i = 0; i < elements_[element].count; ++i) stopSlot(slot(element, i));
    }
}

void ActionManager::removeAllActions() {
    for (size_t element = 0; element < elements_.size(); ++element) {
        takeOffLane(element);
        for (size_t i = 0; i < elements_[element].count; ++i) stopSlot(slot(element, i));
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* e = find(target)) {
        for (size_t i = 0; i < e->count; ++i) {
            const Slot& s = e->at(i);
            if (s.action && s.action->getTag() == tag) return s.action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    if (!e) return 0;
    size_t running = 0;
    for (size_t i = 0; i < e->count; ++i) running += e->at(i).action ? 1 : 0;
    return running;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) {
        takeOffLane(static_cast<size_t>(e - elements_.data()));
        e->paused = true;
        e->refreshSingle();
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) {
        takeOffLane(static_cast<size_t>(e - elements_.data()));
        e->paused = false;
        e->refreshSingle();
    }
}

// ---------------------------------------------------------------- sequences

// As Sequence::startChild; false if that stopped the sequence.
bool ActionManager::startChild(size_t element, size_t index, uint32_t child) {
    Slot& s = slot(element, index);
    const auto* sequence = static_cast<const Sequence*>(s.action.get());
    const Action* handle = sequence;
    FiniteTimeAction* running = sequence->childAt(child);
    s.current = child;
    s.running = running;
    s.runningStart = sequence->childStart(child);
    const double end = child + 1 < sequence->size() ? sequence->childEnd(child)
                                                    : std::numeric_limits<double>::infinity();
    s.runningDoneFrom = end - kActionTimeEpsilon;
    const float d = running->getDuration();
    s.runningPerSecond = d > 0 ? 1.0 / d : 0;
    s.track.kind = detail::TrackKind::None;
    s.lane = 0;
    running->startWithTarget(elements_[element].target);
    Slot& started = slot(element, index);
    if (started.action != handle) return false;
    if (!running->copyTrack(started.track)) started.track.kind = detail::TrackKind::None;
    refreshLane(started);
    return true;
}

// As Sequence::advanceChild: ends the running child and starts the next; false if that stopped
// the sequence.
bool ActionManager::advanceChild(size_t element, size_t index, RefPtr<Node>& keepAlive) {
    Node* target = elements_[element].target;
    Slot* s = &slot(element, index);
    const Action* handle = s->action.get();
    FiniteTimeAction* ending = s->running;
    if (!detail::applyTrack(s->track, *target, 1)) {
        if (!keepAlive) keepAlive = target;
        ending->update(1);
        s = &slot(element, index);
        if (s->action != handle) return false;
    }
    s->running = nullptr;
    s->track.kind = detail::TrackKind::None;
    s->lane = 0;
    ending->stop();
    return startChild(element, index, slot(element, index).current + 1);
}

// As ActionInterval::step of a sequence and Sequence::update.
void ActionManager::stepSequence(size_t element, size_t index, float dt, RefPtr<Node>& keepAlive) {
    Node* target = elements_[element].target;
    Slot* s = &slot(element, index);
    const Action* handle = s->action.get();
    s->elapsed += dt;
    const bool done = s->elapsed >= s->doneFrom;
    const float t = done ? 1.0f : static_cast<float>(s->elapsed * s->perSecond);
    [&] {
        if (!s->running) {
            if (static_cast<const Sequence*>(handle)->size() == 0) return;
            if (!keepAlive) keepAlive = target;
            if (!startChild(element, index, 0)) return;
            s = &slot(element, index);
        }
        const double now = static_cast<double>(t) * s->duration;
        while (now >= s->runningDoneFrom) {
            if (!keepAlive) keepAlive = target;
            if (!advanceChild(element, index, keepAlive)) return;
            s = &slot(element, index);
        }
        float local = 1;
        if (t != 1) {
            local = s->runningPerSecond > 0
                        ? static_cast<float>((now - s->runningStart) * s->runningPerSecond)
                        : detail::fractionAt(now, s->runningStart, 0);
        }
        if (!detail::applyTrack(s->track, *target, local)) {
            if (!keepAlive) keepAlive = target;
            s->running->update(local);
        }
    }();
    if (done) {
        Slot& after = slot(element, index);
        if (after.action == handle) stopSlot(after);
    }
}

// ---------------------------------------------------------------- frame

void ActionManager::stepElement(size_t element, float dt) {
    Node* target = elements_[element].target;
    // An action may remove its own node; the node is kept alive from the first call out of the
    // manager until its actions are stepped.
    RefPtr<Node> keepAlive;
    const size_t count = elements_[element].count;  // actions started now begin next frame
    for (size_t i = 0; i < count && !elements_[element].paused; ++i) {
        Slot& s = slot(element, i);
        if (!s.action) continue;
        switch (s.mode) {
            case Mode::Leaf: {
                s.elapsed += dt;
                const bool done = s.elapsed >= s.doneFrom;
                detail::applyTrack(s.track, *target,
                                   done ? 1.0f : static_cast<float>(s.elapsed * s.perSecond));
                if (done) stopSlot(s);
                break;
            }
            case Mode::Sequence:
                stepSequence(element, i, dt, keepAlive);
                break;
            case Mode::Object: {
                if (!keepAlive) keepAlive = target;
                Action* action = s.action.get();
                action->step(dt);
                Slot& after = slot(element, i);
                if (action->isDone() && after.action == action) stopSlot(after);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- lanes

void ActionManager::takeOffLane(size_t element) {
    Slot& s = elements_[element].first;
    lanes_.take(element, s.elapsed, s.track);
    lookAgain(element);
}

void ActionManager::lookAgain(size_t element) {
    if (putAllOnLane_) return;
    // A game that changes actions many times between two frames (or never steps them) would
    // grow the list without end; past one index an element, looking at them all costs less.
    if (toPutOnLane_.size() >= elements_.size()) {
        putAllOnLane_ = true;
        toPutOnLane_.clear();
        return;
    }
    toPutOnLane_.push_back(element);
}

void ActionManager::putOnLane(size_t element) {
    if (lanes_.onLane(element)) return;
    const Element& e = elements_[element];
    const Slot& s = e.first;
    if (!e.single || s.lane == 0) return;
    detail::ActionLanes::Timing timing{.elapsed = s.elapsed,
                                       .doneFrom = s.doneFrom,
                                       .perSecond = s.perSecond,
                                       .duration = 1,
                                       .runningStart = 0,
                                       .runningDoneFrom = std::numeric_limits<double>::infinity(),
                                       .runningPerSecond = 1};
    if (s.lane & kInSequenceLane) {
        timing.duration = s.duration;
        timing.runningStart = s.runningStart;
        timing.runningDoneFrom = s.runningDoneFrom;
        timing.runningPerSecond = s.runningPerSecond;
    }
    lanes_.put(element, e.target, timing, s.track);
}

void ActionManager::stepOffLane(void* manager, size_t element) {
    auto& m = *static_cast<ActionManager*>(manager);
    const Element& e = m.elements_[element];
    if (e.paused || e.count == 0) return;
    m.takeOffLane(element);
    m.stepElement(element, m.frameDt_);
}

void ActionManager::update(float dt) {
    if (putAllOnLane_) {
        putAllOnLane_ = false;
        toPutOnLane_.clear();
        for (size_t i = 0; i < elements_.size(); ++i) putOnLane(i);
    }
    for (size_t element : toPutOnLane_) putOnLane(element);
    toPutOnLane_.clear();
    updating_ = true;
    frameDt_ = dt;
    lanes_.step(elements_.size(), dt, &ActionManager::stepOffLane, this);
    updating_ = false;
    removedDuringUpdate_.clear();
    if (needsSweep_) sweep();
}

void ActionManager::sweep() {
    needsSweep_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < elements_.size(); ++i) {
        Element& e = elements_[i];
        size_t live = 0;
        for (size_t j = 0; j < e.count; ++j) {
            if (!e.at(j).action) continue;
            if (live != j) e.at(live) = std::move(e.at(j));
            ++live;
        }
        e.count = static_cast<uint32_t>(live);
        e.more.resize(live > 0 ? live - 1 : 0);
        e.refreshSingle();
        if (live == 0) {
            byTarget_.erase(e.target);
            continue;
        }
        if (kept != i) {
            elements_[kept] = std::move(e);
            byTarget_[elements_[kept].target] = kept;
            lanes_.move(i, kept);
        }
        ++kept;
    }
    elements_.resize(kept);
    lanes_.resize(kept);
    putAllOnLane_ = true;
}

}  // namespace engine
