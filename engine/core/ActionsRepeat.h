// Repetition: an action a number of times, or for as long as the node runs it. Each repetition
// restarts the action (it takes its start values again), and time left over at the end of one
// repetition flows into the next in the same frame.
#pragma once

#include "engine/core/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Repeat* clone() const override;
    [[nodiscard]] Repeat* reverse() const override;
    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    // Finishes the running repetition and starts the next; false if that stopped this action.
    bool nextRepetition();

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Never done; stopping it (or its node) is the only way out. An action of no duration runs once
// a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] RepeatForever* clone() const override;
    [[nodiscard]] RepeatForever* reverse() const;
    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    bool nextRepetition();

    RefPtr<FiniteTimeAction> inner_;
    double elapsed_ = 0;  // into the running repetition
    bool innerRunning_ = false;
};

}  // namespace engine
