// Easing wrappers: an interval action run on eased time. The wrapper keeps the duration and
// feeds the inner action update(curve(t)); the curves are in Easing.h. The reverse of an eased
// action is the reversed action on the mirrored curve (In <-> Out, InOut stays).
#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/Easing.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    bool initWithAction(ActionInterval* action);
    [[nodiscard]] virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

using EaseCurve = float (*)(float);
using EaseCurveWithParam = float (*)(float, float);

// An easing with a fixed curve; `Mirror` is the curve its reverse uses.
template <EaseCurve Curve, EaseCurve Mirror>
class EaseWith final : public ActionEase {
public:
    static EaseWith* create(ActionInterval* action) { return createAutoreleased<EaseWith>(action); }
    bool init(ActionInterval* action) { return initWithAction(action); }
    [[nodiscard]] EaseWith* clone() const override { return create(inner_->clone()); }
    [[nodiscard]] ActionInterval* reverse() const override {
        ActionInterval* r = inner_->reverse();
        return r ? EaseWith<Mirror, Curve>::create(r) : nullptr;
    }

protected:
    [[nodiscard]] float ease(float t) const override { return Curve(t); }
};

// An easing whose curve takes a parameter (a rate or a period).
// The default parameter is given in thousandths: clang takes no float template arguments yet.
template <EaseCurveWithParam Curve, EaseCurveWithParam Mirror, int DefaultThousandths>
class EaseWithParam final : public ActionEase {
public:
    static constexpr float kDefaultParam = static_cast<float>(DefaultThousandths) / 1000.0f;
    static EaseWithParam* create(ActionInterval* action, float param = kDefaultParam) {
        return createAutoreleased<EaseWithParam>(action, param);
    }
    bool init(ActionInterval* action, float param) {
        param_ = param;
        return initWithAction(action);
    }
    [[nodiscard]] float getParam() const { return param_; }
    [[nodiscard]] EaseWithParam* clone() const override { return create(inner_->clone(), param_); }
    [[nodiscard]] ActionInterval* reverse() const override {
        ActionInterval* r = inner_->reverse();
        return r ? EaseWithParam<Mirror, Curve, DefaultThousandths>::create(r, param_) : nullptr;
    }

protected:
    [[nodiscard]] float ease(float t) const override { return Curve(t, param_); }

private:
    float param_ = kDefaultParam;
};

// Power curves with a rate.
using EaseIn = EaseWithParam<easing::easeIn, easing::easeOut, 2000>;
using EaseOut = EaseWithParam<easing::easeOut, easing::easeIn, 2000>;
using EaseInOut = EaseWithParam<easing::easeInOut, easing::easeInOut, 2000>;

using EaseSineIn = EaseWith<easing::sineIn, easing::sineOut>;
using EaseSineOut = EaseWith<easing::sineOut, easing::sineIn>;
using EaseSineInOut = EaseWith<easing::sineInOut, easing::sineInOut>;

using EaseQuadIn = EaseWith<easing::quadIn, easing::quadOut>;
using EaseQuadOut = EaseWith<easing::quadOut, easing::quadIn>;
using EaseQuadInOut = EaseWith<easing::quadInOut, easing::quadInOut>;

using EaseExponentialIn = EaseWith<easing::exponentialIn, easing::exponentialOut>;
using EaseExponentialOut = EaseWith<easing::exponentialOut, easing::exponentialIn>;
using EaseExponentialInOut = EaseWith<easing::exponentialInOut, easing::exponentialInOut>;

using EaseBackIn = EaseWith<easing::backIn, easing::backOut>;
using EaseBackOut = EaseWith<easing::backOut, easing::backIn>;
using EaseBackInOut = EaseWith<easing::backInOut, easing::backInOut>;

// Springs with a period (0.3 of the duration unless given).
inline constexpr int kDefaultElasticPeriodThousandths = 300;
static_assert(kDefaultElasticPeriodThousandths / 1000.0f == easing::kDefaultElasticPeriod);
using EaseElasticIn =
    EaseWithParam<easing::elasticIn, easing::elasticOut, kDefaultElasticPeriodThousandths>;
using EaseElasticOut =
    EaseWithParam<easing::elasticOut, easing::elasticIn, kDefaultElasticPeriodThousandths>;
using EaseElasticInOut =
    EaseWithParam<easing::elasticInOut, easing::elasticInOut, kDefaultElasticPeriodThousandths>;

using EaseBounceIn = EaseWith<easing::bounceIn, easing::bounceOut>;
using EaseBounceOut = EaseWith<easing::bounceOut, easing::bounceIn>;
using EaseBounceInOut = EaseWith<easing::bounceInOut, easing::bounceInOut>;

}  // namespace engine
