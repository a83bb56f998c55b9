// Actions on a node's scale (x and y apart) and rotation (degrees, clockwise).
#pragma once

#include "engine/core/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) final;
    [[nodiscard]] bool copyTrack(detail::Track& out) const final;
    [[nodiscard]] ScaleTo* clone() const override;

protected:
    float argX_ = 1, argY_ = 1;  // the target scale, or the factor for ScaleBy
    detail::ScaleTrack scale_;
};

// Multiplies the scale the node has at start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) {
        return create(duration, factor, factor);
    }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    [[nodiscard]] ScaleBy* clone() const override;
    [[nodiscard]] ScaleBy* reverse() const override;
};

// Turns straight from the current rotation to the given one, without wrapping at 360, so the
// node ends exactly at the angle asked for (and a target several turns away spins that far).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) final;
    [[nodiscard]] bool copyTrack(detail::Track& out) const final;
    [[nodiscard]] RotateTo* clone() const override;

protected:
    float arg_ = 0;  // the target angle, or the turn for RotateBy
    detail::RotateTrack rotate_;
};

class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    [[nodiscard]] RotateBy* clone() const override;
    [[nodiscard]] RotateBy* reverse() const override;
};

}  // namespace engine
