// Scale and rotation actions.
#include "engine/core/ActionsTransform.h"

#include "engine/core/ActionTrackApply.h"
#include "engine/core/Node.h"

namespace engine {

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
    scale_ = {target->getScaleX(), target->getScaleY(), argX_, argY_};
}

void ScaleTo::update(float t) {
    if (target_) detail::applyScale(scale_, *target_, t);
}

bool ScaleTo::copyTrack(detail::Track& out) const {
    out.kind = detail::TrackKind::Scale;
    out.state.scale = scale_;
    return true;
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, argX_, argY_);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    scale_.endX = scale_.startX * argX_;
    scale_.endY = scale_.startY * argY_;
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
    rotate_ = {target->getRotation(), arg_};
}

void RotateTo::update(float t) {
    if (target_) detail::applyRotate(rotate_, *target_, t);
}

bool RotateTo::copyTrack(detail::Track& out) const {
    out.kind = detail::TrackKind::Rotate;
    out.state.rotate = rotate_;
    return true;
}

RotateTo* RotateTo::clone() const {
    return create(duration_, arg_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    rotate_.end = rotate_.start + arg_;
}

RotateBy* RotateBy::clone() const {
    return create(duration_, arg_);
}

RotateBy* RotateBy::reverse() const {
    return create(duration_, -arg_);
}

}  // namespace engine
