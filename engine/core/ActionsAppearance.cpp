// Fades, tints and blinking.
#include "engine/core/ActionsAppearance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

using detail::lerp;

namespace {
// Rounded, and kept in range when an easing overshoots. Adding a half and truncating rounds a
// positive value and is much cheaper than lround on every step; NaN ends up as 0.
uint8_t toChannel(float value) {
    if (!(value > 0)) return 0;
    // Casting a float beyond the range of uint8_t is undefined, so this must come before the cast.
    if (value >= 255) return 255;
    // 127.5 becomes 128 and 191.25 becomes 191.
    return static_cast<uint8_t>(value + 0.5f);
}

Color3B blend(Color3B from, Color3B to, float t) {
    return {toChannel(lerp(from.r, to.r, t)), toChannel(lerp(from.g, to.g, t)),
            toChannel(lerp(from.b, to.b, t))};
}
}  // namespace

// ---------------------------------------------------------------- fades

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start value is read at each start, so a clone or a repeat fades from whatever opacity
    // the node has then.
    if (target) from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(toChannel(lerp(from_, to_, t)));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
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
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) target_->setColor(blend(from_, to_, t));
}

TintTo* TintTo::clone() const {
    return create(duration_, to_);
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
    from_ = target->getColor();
    // The clamp applies to the goal, not to each step: red 200 with a delta of 100 heads for 255,
    // so halfway it is 228, not 250.
    to_ = {toChannel(float(from_.r + deltaR_)), toChannel(float(from_.g + deltaG_)),
           toChannel(float(from_.b + deltaB_))};
}

void TintBy::update(float t) {
    if (target_) target_->setColor(blend(from_, to_, t));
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
