// Track timing. Times are doubles so that long loops stay exact to the frame. On a looping
// entry the boundary between two passes belongs to both: keys at the end of a pass fire, then
// the completion, then keys at 0 of the next pass.
#include "engine/anim/SkeletonTracks.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A huge step over a tiny loop would otherwise walk millions of passes.
constexpr double kMaxPassesPerStep = 64;
// Loop counts stop growing here rather than overflow (a tiny loop left running for days).
constexpr double kMaxLoopCount = 2e9;

// Where the pass being played ends, on the entry's own clock. For a looping 2-second animation at
// time 5 it is 2 x (2 + 1) = 6. An entry still waiting or not yet begun gives the end of its first
// pass.
double passEnd(const SkeletonTrackEntry& entry) {
    const double duration = entry.animation->duration;
    if (!entry.loop || duration <= 0 || entry.time <= 0) return duration;
    return duration * (std::floor(entry.time / duration) + 1);
}

}  // namespace

// Asking for track 3 of an empty list creates tracks 0 to 3, the lower ones idle. Growing the
// vector moves its elements, so a Track pointer must not be kept across another creating call.
SkeletonTracks::Track* SkeletonTracks::trackAt(int track, bool create) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    if (static_cast<size_t>(track) >= tracks_.size()) {
        if (!create) return nullptr;
        tracks_.resize(track + 1);
    }
    return &tracks_[track];
}

// The old entry's END is queued before the new START. Entries that were just waiting leave without
// notices, as they had not started. The animation is held by address and must outlive the entry
// and its notices.
bool SkeletonTracks::setAnimation(int track, const SkeletonAnimationData& animation, bool loop) {
    Track* t = trackAt(track, true);
    if (!t) return false;
    for (const EntryPtr& queued : t->queue) queued->interrupted = true;
    t->queue.clear();
    if (t->current) end(track, t->current, true);
    auto entry = std::make_shared<SkeletonTrackEntry>();
    entry->animation = &animation;
    entry->loop = loop;
    begin(track, std::move(entry));
    return true;
}

bool SkeletonTracks::addAnimation(int track, const SkeletonAnimationData& animation, bool loop,
                                  float delay) {
    Track* t = trackAt(track, true);
    if (!t) return false;
    auto entry = std::make_shared<SkeletonTrackEntry>();
    entry->animation = &animation;
    entry->loop = loop;
    if (!t->current) {
        // A delay is a negative clock: 0.5 starts the entry at -0.5. START is queued right away,
        // but events and posing wait until the clock reaches 0.
        entry->time = delay > 0 ? -delay : 0;
        begin(track, std::move(entry));
        return true;
    }
    const SkeletonTrackEntry& last = t->queue.empty() ? *t->current : *t->queue.back();
    // Measured on the clock of the entry before. If that one lasts 2 seconds and has not begun, a
    // delay of -0.5 gives 1.5; a larger negative delay stops at 0.
    entry->startAt = delay > 0 ? delay : std::max(0.0, passEnd(last) + delay);
    t->queue.push_back(std::move(entry));
    return true;
}

void SkeletonTracks::clearTrack(int track) {
    Track* t = trackAt(track, false);
    if (!t) return;
    for (const EntryPtr& queued : t->queue) queued->interrupted = true;
    t->queue.clear();
    if (t->current) end(track, t->current, true);
    t->current = nullptr;
}

void SkeletonTracks::clearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

// The flag is set on the shared entry, so it also reaches notices queued earlier, which popNotice
// then judges by it.
void SkeletonTracks::end(int track, const EntryPtr& entry, bool interrupted) {
    entry->interrupted = interrupted;
    notify(SkeletonNotice::Kind::END, track, entry);
}

// Indexes without a check, so the track must already exist.
void SkeletonTracks::begin(int track, EntryPtr entry) {
    tracks_[track].current = entry;
    notify(SkeletonNotice::Kind::START, track, entry);
}

void SkeletonTracks::update(float dt) {
    if (dt < 0) dt = 0;
    for (size_t i = 0; i < tracks_.size(); ++i) advance(static_cast<int>(i), dt);
}

// The queued entry takes over exactly when its start comes: what is left of the step runs on
// the new entry, so a chain of short animations keeps frame-exact time.
void SkeletonTracks::advance(int track, double dt) {
    Track& t = tracks_[track];
    while (t.current) {
        // Own reference, because begin() below replaces t.current while this entry is still in
        // use.
        const EntryPtr entry = t.current;
        const double to = entry->time + dt;
        // Reaching startAt exactly already switches. The next turn then runs with no time left but
        // still reaches 0, so keys at 0 of the new entry fire in this step.
        if (t.queue.empty() || to < t.queue.front()->startAt) {
            reach(track, entry, to);
            return;
        }
        // startAt may already have passed, for instance with a delay of 1 queued while the current
        // entry is at 3. The switch then happens now instead of turning the clock back.
        const double switchAt = std::max(t.queue.front()->startAt, entry->time);
        reach(track, entry, switchAt);
        // With the entry at 1, startAt 1.25 and a step of 0.5, the old entry runs to 1.25 and the
        // new one gets the remaining 0.25.
        dt = to - switchAt;
        EntryPtr next = t.queue.front();
        t.queue.pop_front();
        end(track, entry, false);
        begin(track, std::move(next));
    }
}

void SkeletonTracks::reach(int track, const EntryPtr& entry, double to) {
    const double from = entry->time;
    entry->time = to;
    if (to < 0) return;
    const double duration = entry->animation->duration;
    if (entry->loop && duration > 0) {
        reachLooping(track, entry, from, to);
    } else {
        // Until something has fired, a key exactly at `from` counts, or a key at 0 would be lost.
        // Afterwards it has been handed out and is left out.
        fireEvents(track, entry, from, !entry->fired, std::min(to, duration));
        // The entry stays current past its end, so the pass count keeps COMPLETE from coming again
        // on later steps.
        if (entry->completedPasses == 0 && to >= duration) {
            entry->completedPasses = 1;
            notify(SkeletonNotice::Kind::COMPLETE, track, entry, nullptr, 1);
        }
    }
    entry->fired = true;
}

void SkeletonTracks::reachLooping(int track, const EntryPtr& entry, double from, double to) {
    const double duration = entry->animation->duration;
    // Before the first firing `from` can be negative from a delay, so counting starts at pass 0.
    double first = entry->fired ? std::floor(from / duration) : 0;
    const double last = std::floor(to / duration);
    bool fresh = !entry->fired;
    if (last - first > kMaxPassesPerStep) {
        // Keeps the latest passes: a step of 50 over a 0.5-second loop has last = 100 and starts
        // at 36. Skipped passes give no notices, but loop counts still include them, as they come
        // from the pass number.
        first = last - kMaxPassesPerStep;
        fresh = true;
    }
    for (double pass = first; pass <= last; ++pass) {
        const double base = pass * duration;
        // For a 2-second loop going from 1.5 to 4.5, pass 0 fires keys after 1.5 up to 2, pass 1
        // keys from 0 to 2, and pass 2 keys from 0 to 0.5. COMPLETE follows passes 0 and 1.
        const bool included = fresh || pass > first;
        fireEvents(track, entry, included ? 0 : from - base, included,
                   std::min(to - base, duration));
        if (to >= base + duration) {
            entry->completedPasses = static_cast<int>(std::min(pass + 1, kMaxLoopCount));
            notify(SkeletonNotice::Kind::COMPLETE, track, entry, nullptr, entry->completedPasses);
        }
    }
}

void SkeletonTracks::fireEvents(int track, const EntryPtr& entry, double from, bool fromIncluded,
                                double to) {
    for (const EventKey& key : entry->animation->events) {
        const bool afterFrom = fromIncluded ? key.time >= from : key.time > from;
        // The notice points at the key inside the animation's own list, and notices follow the
        // order of that list.
        if (afterFrom && key.time <= to) notify(SkeletonNotice::Kind::EVENT, track, entry, &key);
    }
}

void SkeletonTracks::notify(SkeletonNotice::Kind kind, int track, const EntryPtr& entry,
                            const EventKey* event, int loopCount) {
    notices_.push_back({kind, track, entry, event, loopCount});
}

void SkeletonTracks::apply(Skeleton& skeleton) const {
    for (const Track& t : tracks_) {
        if (!t.current || t.current->time < 0) continue;
        const SkeletonTrackEntry& entry = *t.current;
        const double duration = entry.animation->duration;
        double time = std::min(entry.time, duration);
        // A looping entry wraps: time 5 of a 2-second animation poses at 1, and exactly 4 poses at
        // 0. Without looping the last pose is held.
        if (entry.loop && duration > 0) time = std::fmod(entry.time, duration);
        skeleton.applyAnimation(*entry.animation, static_cast<float>(time));
    }
}

const SkeletonTrackEntry* SkeletonTracks::getCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].current.get();
}

// The flag is read when a notice is taken, so a listener that replaces an animation while draining
// also silences what that entry had pending. START and END still pass, keeping them paired.
// `notice` may be overwritten even when this returns false.
bool SkeletonTracks::popNotice(SkeletonNotice& notice) {
    while (!notices_.empty()) {
        notice = std::move(notices_.front());
        notices_.pop_front();
        const bool silenced =
            notice.entry->interrupted && (notice.kind == SkeletonNotice::Kind::EVENT ||
                                          notice.kind == SkeletonNotice::Kind::COMPLETE);
        if (!silenced) return true;
    }
    return false;
}

}  // namespace engine
