// A touch layer that tells clicks from strokes. A short touch on the target node is a click,
// reported 0.2 s after release unless a second short touch makes it a double click; a touch
// that lasts longer is a stroke, matched against the recogniser's templates and reported as a
// gesture kind (34 when nothing matches well). A sparkle follows the finger while it is down.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/EventListenerTouch.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "gesture/GeometricRecognizer.h"

namespace FingerRecognizer {

class CTouchManager : public engine::Layer {
public:
    using ClickCallback = std::function<void(E_INPUT_KIND, Point2D)>;
    using GestureCallback = std::function<void(E_INPUT_KIND)>;

    static constexpr int kLongTouchMs = 199;  // longer than this is a stroke
    static constexpr float kDoubleClickWait = 0.2f;
    static constexpr double kMinScore = 0.5;  // a stroke must match better to count
    static constexpr int kEffectZ = 10;
    static constexpr const char* kTouchEffect = "animation/TouchEffect.plist";

    // The callbacks as member functions of the target, which is also the node a click must hit.
    template <class T>
    static CTouchManager* create(T* target, void (T::*onClick)(E_INPUT_KIND, Point2D),
                                 void (T::*onGesture)(E_INPUT_KIND)) {
        if (!target || !onClick || !onGesture) return nullptr;
        return create(
            target, [target, onClick](E_INPUT_KIND k, Point2D p) { (target->*onClick)(k, p); },
            [target, onGesture](E_INPUT_KIND k) { (target->*onGesture)(k); });
    }
    static CTouchManager* create(engine::Node* target, ClickCallback onClick,
                                 GestureCallback onGesture);
    bool init(engine::Node* target, ClickCallback onClick, GestureCallback onGesture);
    ~CTouchManager() override;

    // Once; the listener does not swallow, so the screen below still hears the touches.
    void addTouchCallback();
    void removeTouchCallback();
    [[nodiscard]] bool hasTouchCallback() const { return listener_ != nullptr; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Milliseconds of the game's clock. Kept in 64 bits: the time of day in milliseconds does
    // not fit an int.
    [[nodiscard]] static int64_t MilliSecondNow();

    [[nodiscard]] const Path2D& stroke() const { return stroke_; }
    [[nodiscard]] bool isClickPending() const { return clickPending_; }
    [[nodiscard]] E_INPUT_KIND lastKind() const { return kind_; }
    [[nodiscard]] engine::Node* effectHolder() const { return holder_; }
    [[nodiscard]] const GeometricRecognizer& recognizer() const { return recognizer_; }
    [[nodiscard]] const char* typeName() const override { return "CTouchManager"; }

private:
    void FingerJudge();
    void DoSomething();
    void Click(float dt);
    void clearEffect();
    [[nodiscard]] bool touchOnTarget(engine::Touch* touch) const;

    engine::Node* target_ = nullptr;  // not owned: the target owns or outlives the layer
    ClickCallback onClick_;
    GestureCallback onGesture_;
    GeometricRecognizer recognizer_;
    Path2D stroke_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::Node* holder_ = nullptr;
    int64_t startTime_ = 0;
    Point2D endPosition_;
    E_INPUT_KIND kind_ = E_INPUT_CLICK;
    bool clickPending_ = false;
};

}  // namespace FingerRecognizer
