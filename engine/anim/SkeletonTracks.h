// Which animation plays on each track of a skeleton, what is queued after it, and the
// notices (start, event, complete, end) that advancing them gives. Tracks pose the skeleton in
// index order, so a higher track overrides what a lower one keys. There is no crossfade: a
// new animation takes over at once.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

struct SkeletonTrackEntry {
    const SkeletonAnimationData* animation = nullptr;
    bool loop = false;
    // Seconds since the entry began; below 0 while a delay runs.
    double time = 0;
    // For a queued entry: when it takes over, on the clock of the entry before it.
    double startAt = 0;
    int completedPasses = 0;
    bool fired = false;        // events up to `time` have been handed out
    bool interrupted = false;  // replaced or cleared by a caller, not by its queue
};

struct SkeletonNotice {
    enum class Kind { START, EVENT, COMPLETE, END };
    Kind kind = Kind::START;
    int track = 0;
    std::shared_ptr<const SkeletonTrackEntry> entry;
    const EventKey* event = nullptr;  // EVENT only
    int loopCount = 0;                // COMPLETE only: passes finished so far
};

class SkeletonTracks {
public:
    static constexpr int kMaxTracks = 16;

    // Replaces what plays on the track and empties its queue. False for a bad track.
    bool setAnimation(int track, const SkeletonAnimationData& animation, bool loop);
    // Queues the animation after the last one of the track; on an empty track it starts at
    // once (after `delay`). With `delay` > 0 it starts that many seconds after the one before
    // it started; otherwise when that one finishes its pass (plus `delay`, which is <= 0).
    bool addAnimation(int track, const SkeletonAnimationData& animation, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    // Moves every track on by `dt` seconds, queuing notices in the order things happen.
    void update(float dt);
    // Poses the skeleton by every playing track (call after setToSetupPose).
    void apply(Skeleton& skeleton) const;

    [[nodiscard]] const SkeletonTrackEntry* getCurrent(int track) const;
    // The next notice to hand to listeners. Events and completions of entries a caller has
    // since replaced are dropped: once replaced, an animation says nothing more.
    bool popNotice(SkeletonNotice& notice);

private:
    using EntryPtr = std::shared_ptr<SkeletonTrackEntry>;
    struct Track {
        EntryPtr current;
        std::deque<EntryPtr> queue;
    };

    Track* trackAt(int track, bool create);
    void end(int track, const EntryPtr& entry, bool interrupted);
    void begin(int track, EntryPtr entry);
    void advance(int track, double dt);
    void reach(int track, const EntryPtr& entry, double to);
    void reachLooping(int track, const EntryPtr& entry, double from, double to);
    void fireEvents(int track, const EntryPtr& entry, double from, bool fromIncluded, double to);
    void notify(SkeletonNotice::Kind kind, int track, const EntryPtr& entry,
                const EventKey* event = nullptr, int loopCount = 0);

    std::vector<Track> tracks_;
    std::deque<SkeletonNotice> notices_;
};

}  // namespace engine
