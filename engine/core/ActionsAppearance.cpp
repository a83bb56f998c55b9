// Fades, tints and blinking.
#include "engine/core/ActionsAppearance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActionTrackApply.h"
#include "engine/core/Node.h"

namespace engine {

using detail::toChannel;

namespace {
bool copyTint(const detail::TintTrack& tint, detail::Track& out) {
    out.kind = detail::TrackKind::Tint;
    out.state.tint = tint;
    return true;
}
}  // namespace

// ---------------------------------------------------------------- fades

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    fade_.to = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) fade_.from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) detail::applyFade(fade_, *target_, t);
}

bool FadeTo::copyTrack(detail::Track& out) const {
    out.kind = detail::TrackKind::Fade;
    out.state.fade = fade_;
    return true;
}

FadeTo* FadeTo::clone() const {
    return create(duration_, fade_.to);
}

// Fades up from the node's current opacity, not from 0, so a fully opaque node shows no change.
FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration, uint8_t{255});
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration, uint8_t{0});
}

// The reverse heads for 255, not for the opacity the node had before fading out.
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

// ---------------------------------------------------------------- tints

TintTo* TintTo::create(float duration, Color3B color) {
    return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, Color3B color) {
    tint_.to = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) tint_.from = target->getColor();
}

void TintTo::update(float t) {
    if (target_) detail::applyTint(tint_, *target_, t);
}

bool TintTo::copyTrack(detail::Track& out) const {
    return copyTint(tint_, out);
}

TintTo* TintTo::clone() const {
    return create(duration_, tint_.to);
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    const Color3B from = target->getColor();
    tint_ = {from,
             {toChannel(float(from.r + deltaR_)), toChannel(float(from.g + deltaG_)),
              toChannel(float(from.b + deltaB_))}};
}

void TintBy::update(float t) {
    if (target_) detail::applyTint(tint_, *target_, t);
}

bool TintBy::copyTrack(detail::Track& out) const {
    return copyTint(tint_, out);
}

TintBy* TintBy::clone() const {
    return create(duration_, deltaR_, deltaG_, deltaB_);
}

// The negated deltas apply to the colour found when the reverse starts; nothing is carried over
// from this action's from_ or to_.
TintBy* TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

// ---------------------------------------------------------------- blinking

Blink* Blink::create(float duration, int blinks) {
    return createAutoreleased<Blink>(duration, blinks);
}

bool Blink::init(float duration, int blinks) {
    // At least one blink, since update divides by the count.
    blinks_ = std::max(blinks, 1);
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) wasVisible_ = target->isVisible();
}

void Blink::stop() {
    // Must run before the base stop, which clears target_.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    // With 2 blinks fmod(1, 0.5) is 0, which would leave the node hidden at the end.
    if (t >= 1) {
        target_->setVisible(wasVisible_);
        return;
    }
    const float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5: t = 0.3 is past 0.25 and shows the node, while t = 0.6 leaves
    // 0.1 and hides it.
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

Blink* Blink::clone() const {
    return create(duration_, blinks_);
}

}  // namespace engine
