/*
 * Runs per-frame callbacks in priority order, then timers, once per update call with the time step
 * scaled. Entries belong to a target pointer, which serves only as a key and is never
 * dereferenced. Unscheduling marks an entry dead, and the sweep at the end of update frees it, so
 * callbacks can schedule and unschedule while the lists are being walked. A count of live entries
 * per target gives quick lookups and must change whenever an entry is added or marked dead.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times add up in floating point; a timer due "exactly" at 1 s must not slip a frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

struct Scheduler::UpdateEntry {
    const void* target;
    int priority;
    SchedulerFunc fn;
    bool dead = false;
};

struct Scheduler::TimerEntry {
    const void* target;
    std::string key;
    SchedulerFunc fn;
    double interval;
    unsigned repeat;
    double delay;
    double elapsed = 0;
    unsigned timesFired = 0;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Counts live update entries, pending ones included, and timers together. The record goes at zero,
// so hasEntries needs only a key lookup.
void Scheduler::countTarget(const void* target, int delta) {
    auto it = entriesPerTarget_.try_emplace(target, 0).first;
    it->second += delta;
    if (it->second <= 0) entriesPerTarget_.erase(it);
}

bool Scheduler::hasEntries(const void* target) const {
    return entriesPerTarget_.contains(target);
}

// A target has at most one live update entry, so the previous one is killed first. Passing paused
// as false does not lift a pause already set.
void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, SchedulerFunc fn) {
    unscheduleUpdate(target);
    if (paused) pausedTargets_[target] = true;
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{target, priority, std::move(fn)});
    countTarget(target, 1);
    // Inserting by priority now would shift the entries that update is indexing, and one could run
    // twice; the new entry waits until the walk is over.
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // Inserts after entries of equal priority, which keeps scheduling order among them: a new 0 in
    // the list 0, 0, 5 goes to index 2.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                                [](int p, const auto& e) { return p < e->priority; });
    updates_.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (!hasEntries(target)) return;
    auto kill = [&](auto& list) {
        for (auto& e : list) {
            if (e->target == target && !e->dead) {
                e->dead = true;
                countTarget(target, -1);
            }
        }
    };
    kill(updates_);
    kill(pendingUpdates_);
    needsSweep_ = true;
}

void Scheduler::schedule(SchedulerFunc fn, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    // Scheduling a live key again changes only its timing: the stored callback, elapsed time and
    // fire count stay, and the new fn is discarded.
    for (auto& t : timers_) {
        if (!t->dead && t->target == target && t->key == key) {
            t->interval = interval;
            t->repeat = repeat;
            t->delay = delay;
            return;
        }
    }
    if (paused) pausedTargets_[target] = true;
    addTimer(std::make_unique<TimerEntry>(
        TimerEntry{target, key, std::move(fn), interval, repeat, delay}));
}

void Scheduler::addTimer(std::unique_ptr<TimerEntry> entry) {
    countTarget(entry->target, 1);
    timers_.push_back(std::move(entry));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (auto& t : timers_) {
        if (!t->dead && t->target == target && t->key == key) {
            t->dead = true;
            countTarget(target, -1);
            needsSweep_ = true;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
        return !t->dead && t->target == target && t->key == key;
    });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (!hasEntries(target)) {
        pausedTargets_.erase(target);
        return;
    }
    unscheduleUpdate(target);
    for (auto& t : timers_) {
        if (!t->dead && t->target == target) {
            t->dead = true;
            countTarget(target, -1);
        }
    }
    needsSweep_ = true;
    // The pause is keyed by address, so a flag left behind would also pause a later object
    // allocated at the same place.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& e : updates_) e->dead = true;
    for (auto& e : pendingUpdates_) e->dead = true;
    for (auto& t : timers_) t->dead = true;
    entriesPerTarget_.clear();
    pausedTargets_.clear();
    needsSweep_ = true;
}

void Scheduler::pauseTarget(const void* target) {
    // Targets with nothing scheduled pass their state when they schedule; skip the bookkeeping.
    if (hasEntries(target)) pausedTargets_[target] = true;
}

void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.contains(target);
}

void Scheduler::runTimer(TimerEntry& t, double dt) {
    t.elapsed += dt;
    // The delay replaces the interval for the first firing only, and a delay of 0 means waiting
    // one interval.
    const double due = (t.timesFired == 0 && t.delay > 0) ? t.delay : t.interval;
    if (t.elapsed + kTimeEpsilon < due) return;
    const double fired = t.elapsed;
    // Keep the remainder so repeating timers do not drift, but never let a long frame queue a
    // burst.
    t.elapsed = std::min(std::max(t.elapsed - due, 0.0), t.interval);
    // Repeat counts the calls after the first: 0 fires once, 2 fires three times. A finished timer
    // is marked dead before its callback runs, so the callback can schedule the same key as a new
    // timer.
    ++t.timesFired;
    const bool last = t.repeat != REPEAT_FOREVER && t.timesFired > t.repeat;
    if (last) {
        t.dead = true;
        countTarget(t.target, -1);
        needsSweep_ = true;
    }
    // The entry stays alive (only marked) until sweep, so the call may unschedule anything.
    t.fn(static_cast<float>(fired));
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    updating_ = true;
    // Dead and paused are checked just before each call, so a callback that stops or pauses a
    // later target takes effect in this same frame.
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& e = *updates_[i];
        if (!e.dead && !isTargetPaused(e.target)) e.fn(dt);
    }
    const size_t timerCount = timers_.size();  // timers added by callbacks start next frame
    for (size_t i = 0; i < timerCount; ++i) {
        // The list owns entries through pointers, so this reference stays valid when a callback
        // adds a timer and the vector reallocates.
        TimerEntry& t = *timers_[i];
        if (!t.dead && !isTargetPaused(t.target)) runTimer(t, dt);
    }
    updating_ = false;
    // Entries unscheduled while still pending are not inserted and are freed by the clear below.
    // The others get their first call in the next update.
    for (auto& e : pendingUpdates_) {
        if (!e->dead) insertUpdate(std::move(e));
    }
    pendingUpdates_.clear();
    if (needsSweep_) sweep();
}

void Scheduler::sweep() {
    std::erase_if(updates_, [](const auto& e) { return e->dead; });
    std::erase_if(timers_, [](const auto& t) { return t->dead; });
    needsSweep_ = false;
}

}  // namespace engine
