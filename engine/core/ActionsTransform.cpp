// Scale and rotation actions.
#include "engine/core/ActionsTransform.h"

#include "engine/core/Node.h"

namespace engine {

using detail::lerp;

// Animates scale and rotation by reading the node's value at start, fixing an end value and
// interpolating between the two. The requested values are kept apart from the computed ends, so a
// clone or a restart works from the request and not from an earlier run. The By classes reuse the
// init and update of the To classes and replace only the end value, after the base start has read
// the current one.
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    argX_ = scaleX;
    argY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = argX_;
    endY_ = argY_;
}

void ScaleTo::update(float t) {
    // Writes the interpolated value outright: unlike path actions, it keeps no drift, so scale
    // changes made by others meanwhile are overwritten.
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, argX_, argY_);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the end set by ScaleTo: a factor of 2 on a scale of 1.5 ends at 3.
    endX_ = startX_ * argX_;
    endY_ = startY_ * argY_;
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, argX_, argY_);
}

ScaleBy* ScaleBy::reverse() const {
    // The reciprocal undoes the factor: 4 is reversed by 0.25.
    return create(duration_, 1 / argX_, 1 / argY_);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    arg_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getRotation();
    end_ = arg_;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(lerp(start_, end_, t));
}

RotateTo* RotateTo::clone() const {
    return create(duration_, arg_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    // A turn of 20 from 350 gives an end of 370, not 10, so the interpolation keeps the direction
    // of the turn.
    end_ = start_ + arg_;
}

RotateBy* RotateBy::clone() const {
    return create(duration_, arg_);
}

RotateBy* RotateBy::reverse() const {
    return create(duration_, -arg_);
}

}  // namespace engine
