// Actions that arrange others in time: a pause, one after another (sequence) and all at once
// (spawn). How leftover time and instant children behave is written in ActionInterval.h.
#pragma once

#include <concepts>
#include <vector>

#include "engine/core/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float /*t*/) final {}
    [[nodiscard]] bool copyTrack(detail::Track& out) const final {
        out.kind = detail::TrackKind::Idle;
        return true;
    }
    [[nodiscard]] DelayTime* clone() const override { return create(duration_); }
    [[nodiscard]] DelayTime* reverse() const override { return create(duration_); }
};

// Runs its actions one after another. Null entries are skipped, so the customary trailing null
// of a create call does no harm.
class Sequence : public ActionInterval {
public:
    template <class... Actions>
    requires(std::convertible_to<Actions, FiniteTimeAction*>&&...) static Sequence* create(
        Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) final;
    [[nodiscard]] Sequence* clone() const override;
    // The reversed actions in reverse order; null if one of them cannot be reversed.
    [[nodiscard]] Sequence* reverse() const override;
    [[nodiscard]] size_t size() const { return children_.size(); }
    // Child i and its span in seconds into the sequence (the action manager steps plain
    // sequences from its own storage, walking the children as update does).
    [[nodiscard]] FiniteTimeAction* childAt(size_t i) const { return children_[i].action.get(); }
    [[nodiscard]] double childStart(size_t i) const { return children_[i].start; }
    [[nodiscard]] double childEnd(size_t i) const { return children_[i].end; }

private:
    struct Child {
        RefPtr<FiniteTimeAction> action;
        double start;  // seconds into the sequence
        double end;
    };
    void startChild(size_t index);
    // Ends the running child and starts the next; false if that stopped this sequence.
    bool advanceChild();

    // The running child and its timing, kept here so that a plain step reads no child list.
    FiniteTimeAction* running_ = nullptr;
    double runningStart_ = 0;
    double runningEnd_ = 0;  // infinite for the last child: the sequence ends it
    double runningPerSecond_ = 0;
    size_t current_ = 0;
    std::vector<Child> children_;
};

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... Actions>
    requires(std::convertible_to<Actions, FiniteTimeAction*>&&...) static Spawn* create(
        Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Spawn* clone() const override;
    // Shorter actions wait first, so that all of them end where this one started.
    [[nodiscard]] Spawn* reverse() const override;

private:
    struct Child {
        RefPtr<FiniteTimeAction> action;
        bool finished;
    };
    // Applies the child's share of `now`; false if that stopped this spawn.
    bool updateChild(Child& child, double now, bool last);

    std::vector<Child> children_;
};

}  // namespace engine
