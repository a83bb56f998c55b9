// The plain frames of the action manager, in dense arrays: one entry per node the manager steps
// (by the node's place in the manager), on the lane while the node runs one action that the
// manager times itself (a built-in interval action, or a plain sequence running a built-in child).
//
// A frame walks the entries block by block in two tight loops: first the timing of every entry
// of the block (how far it gets, and whether the frame keeps it on the lane), with no branch and
// no call; then each entry's update, its node's move, scale, turn, fade or tint. An entry that is
// off the lane, or whose frame ends its action or its running child, goes to the manager's own
// stepping at its place in the order, so a call out to the game sees every earlier node stepped
// and no later one. Plain steps of different nodes commute: each reads and writes only its own
// entry and its own node.
//
// While an entry is on the lane its elapsed time and track live here; take hands them back.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/ActionTrack.h"

namespace engine {
class Node;
}

namespace engine::detail {

class ActionLanes {
public:
    // The timing of a lane's action. A lone action is a sequence of one child that never ends
    // (start 0, duration 1, one per second, done from infinity): the same sums give its fraction
    // bit for bit.
    struct Timing {
        double elapsed = 0;
        double doneFrom = 0;
        double perSecond = 0;
        double duration = 0;
        double runningStart = 0;
        double runningDoneFrom = 0;
        double runningPerSecond = 0;
    };

    [[nodiscard]] size_t size() const { return kind_.size(); }
    // Entries added are off the lane.
    void resize(size_t count);
    [[nodiscard]] bool onLane(size_t i) const { return kind_[i] != TrackKind::None; }
    // Puts entry i on the lane; the track's kind is not None.
    void put(size_t i, Node* target, const Timing& timing, const Track& track);
    // Takes entry i off the lane, handing back where its action got to.
    void take(size_t i, double& elapsed, Track& track);
    // Entry `from` (on the lane or not) to place `to`, as the manager closes up its gaps.
    void move(size_t from, size_t to);

    // Steps entries [0, count) by dt; offLane(context, i) is called for each entry the lane
    // does not step this frame, in order. It may grow the entries and take any of them off.
    using OffLane = void (*)(void* context, size_t i);
    void step(size_t count, double dt, OffLane offLane, void* context);

    // How many entries the timing may take at a time at most (4, 2 or 1; by default the most
    // the processor can): the tests play every way, which must all give the same frames.
    static void limitTimingWidthForTests(int entries);

private:
    // Entries timed ahead of their updates: enough for the timing loop to run at full speed,
    // few enough for the block's results to stay in the nearest cache until the updates read them.
    static constexpr size_t kBlock = 128;

    void time(size_t begin, size_t end, double dt);

    std::vector<double> elapsed_;
    std::vector<double> doneFrom_;
    std::vector<double> perSecond_;
    std::vector<double> duration_;
    std::vector<double> runningStart_;
    std::vector<double> runningDoneFrom_;
    std::vector<double> runningPerSecond_;
    std::vector<Node*> target_;
    std::vector<TrackState> track_;  // the kind is in kind_
    std::vector<TrackKind> kind_;    // None: off the lane
    // The results of `time` for the block [blockBegin_, blockEnd_) being stepped: each entry's
    // fraction, and its kind when the frame keeps it on the lane (None otherwise).
    std::array<float, kBlock> local_{};
    std::array<TrackKind, kBlock> plain_{};
    size_t blockBegin_ = 0;
    size_t blockEnd_ = 0;
};

}  // namespace engine::detail
