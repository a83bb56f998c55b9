// The base of every action: something that changes a node over frames. The action manager steps
// running actions; concrete actions (moves, fades, sequences, easings...) live in Actions*.h.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    [[nodiscard]] virtual bool isDone() const = 0;
    // Advances by dt seconds of the frame.
    virtual void step(float dt) = 0;
    // A fresh, unstarted copy (owned by the caller's autorelease pool).
    [[nodiscard]] virtual Action* clone() const = 0;

    [[nodiscard]] Node* getTarget() const { return target_; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

}  // namespace engine
