// Actions on how a node looks: opacity (fades), colour (tints) and visibility (blinking).
#pragma once

#include <cstdint>

#include "engine/core/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) final;
    [[nodiscard]] bool copyTrack(detail::Track& out) const final;
    [[nodiscard]] FadeTo* clone() const override;

protected:
    detail::FadeTrack fade_;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    [[nodiscard]] FadeIn* clone() const override { return create(duration_); }
    [[nodiscard]] FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    [[nodiscard]] FadeOut* clone() const override { return create(duration_); }
    [[nodiscard]] FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
        return create(duration, Color3B{red, green, blue});
    }
    static TintTo* create(float duration, Color3B color);
    bool init(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) final;
    [[nodiscard]] bool copyTrack(detail::Track& out) const final;
    [[nodiscard]] TintTo* clone() const override;

protected:
    detail::TintTrack tint_;
};

// Adds the deltas to the colour the node has at start (each channel kept within 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) final;
    [[nodiscard]] bool copyTrack(detail::Track& out) const final;
    [[nodiscard]] TintBy* clone() const override;
    [[nodiscard]] TintBy* reverse() const override;

private:
    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    detail::TintTrack tint_;
};

// Hides and shows the node `blinks` times: each blink is hidden for the first half of its slice
// and shown for the second. At the end, or when stopped early, the node gets back the visibility
// it had at start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool init(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Blink* clone() const override;
    [[nodiscard]] Blink* reverse() const override { return clone(); }

private:
    int blinks_ = 1;
    bool wasVisible_ = true;
};

}  // namespace engine
