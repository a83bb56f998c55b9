// Frame-driven callbacks: per-frame updates ordered by priority, and timers (one-shot, repeating,
// keyed by target and key). A paused target's callbacks stay registered but do not run; nodes pause
// their own callbacks while they are out of the running scene.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float)>;
inline constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs every frame with the frame's time; lower priority runs first, ties in order of
    // scheduling. A target has at most one update: scheduling it again replaces the callback and
    // priority.
    void scheduleUpdate(const void* target, int priority, bool paused, SchedulerFunc fn);
    void unscheduleUpdate(const void* target);

    // Fires first after `delay` (or `interval` when delay is 0), then every `interval`;
    // `repeat` more times after the first (REPEAT_FOREVER for no end). Interval 0 means every
    // frame. The same target and key again only changes the interval, repeat and delay.
    void schedule(SchedulerFunc fn, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void scheduleOnce(SchedulerFunc fn, const void* target, float delay, bool paused,
                      const std::string& key) {
        schedule(std::move(fn), target, 0, 0, delay, paused, key);
    }
    void unschedule(const std::string& key, const void* target);
    [[nodiscard]] bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    [[nodiscard]] bool isTargetPaused(const void* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    [[nodiscard]] float getTimeScale() const { return timeScale_; }

    void update(float dt);

private:
    struct UpdateEntry;
    struct TimerEntry;
    void addTimer(std::unique_ptr<TimerEntry> entry);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void runTimer(TimerEntry& timer, double dt);
    void sweep();
    void countTarget(const void* target, int delta);
    [[nodiscard]] bool hasEntries(const void* target) const;

    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;
    std::unordered_map<const void*, int> entriesPerTarget_;
    std::unordered_map<const void*, bool> pausedTargets_;
    float timeScale_ = 1.0f;
    bool updating_ = false;
    bool needsSweep_ = false;
};

}  // namespace engine
