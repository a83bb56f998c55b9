// [core][Action][Easing] the easing curves at their ends and in the middle, and the easing
// wrappers around an interval action.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Node.h"
#include "support/RunningScene.h"

namespace {

using namespace engine;
namespace e = engine::easing;

// One curve with a single inner sample: curve(at) should give expected. The ends are not listed
// since they are the same for every curve.
struct CurveCase {
    // Becomes part of the gtest name, so it must be unique in the suite and use only letters,
    // digits and underscores.
    const char* what;
    std::function<float(float)> curve;
    float at;
    float expected;
};

class ActionEasingCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(ActionEasingCurve, IsExactAtTheEndsAndRightInTheMiddle) {
    const CurveCase& c = GetParam();
    // Compared exactly, because an action must start and land on its precise values. For the
    // exponential curves the bare formula is not enough: 2^(10(t-1)) at 0 gives about 0.001, not
    // 0.
    EXPECT_EQ(c.curve(0), 0.0f);
    EXPECT_EQ(c.curve(1), 1.0f);
    // The easeOut rate is a root, not a mirrored power: at 0.25 with rate 2 it gives 0.25^(1/2) =
    // 0.5. Back and elastic curves may leave the range 0 to 1, so some expected values are
    // negative or above 1.
    EXPECT_NEAR(c.curve(c.at), c.expected, 1e-5);
}

// Middle values worked out by hand from the closed forms.
INSTANTIATE_TEST_SUITE_P(
    Core, ActionEasingCurve,
    ::testing::Values(
        CurveCase{"linear", e::linear, 0.5f, 0.5f},
        CurveCase{"in_rate_2", [](float t) { return e::easeIn(t, 2); }, 0.5f, 0.25f},
        CurveCase{"in_rate_3", [](float t) { return e::easeIn(t, 3); }, 0.5f, 0.125f},
        CurveCase{"out_rate_2", [](float t) { return e::easeOut(t, 2); }, 0.25f, 0.5f},
        CurveCase{"in_out_rate_2", [](float t) { return e::easeInOut(t, 2); }, 0.25f, 0.125f},
        CurveCase{"in_out_rate_2_late", [](float t) { return e::easeInOut(t, 2); }, 0.75f, 0.875f},
        CurveCase{"sine_in", e::sineIn, 0.5f, 0.2928932f},
        CurveCase{"sine_out", e::sineOut, 0.5f, 0.7071068f},
        CurveCase{"sine_in_out", e::sineInOut, 0.25f, 0.1464466f},
        CurveCase{"quad_in", e::quadIn, 0.5f, 0.25f},
        CurveCase{"quad_out", e::quadOut, 0.5f, 0.75f},
        CurveCase{"quad_in_out", e::quadInOut, 0.25f, 0.125f},
        CurveCase{"exponential_in", e::exponentialIn, 0.5f, 0.03125f},
        CurveCase{"exponential_out", e::exponentialOut, 0.5f, 0.96875f},
        CurveCase{"exponential_in_out", e::exponentialInOut, 0.25f, 0.015625f},
        CurveCase{"back_in", e::backIn, 0.5f, -0.0876975f},
        CurveCase{"back_out", e::backOut, 0.5f, 1.0876975f},
        CurveCase{"back_in_out", e::backInOut, 0.25f, -0.0996818f},
        CurveCase{"elastic_in", [](float t) { return e::elasticIn(t, 0.3f); }, 0.5f, -0.015625f},
        CurveCase{"elastic_out", [](float t) { return e::elasticOut(t, 0.3f); }, 0.5f, 1.015625f},
        CurveCase{"elastic_out_period_half", [](float t) { return e::elasticOut(t, 0.5f); }, 0.5f,
                  0.96875f},
        CurveCase{"elastic_in_out", [](float t) { return e::elasticInOut(t, 0.3f); }, 0.25f,
                  -0.0078125f},
        CurveCase{"bounce_in", e::bounceIn, 0.5f, 0.234375f},
        CurveCase{"bounce_out", e::bounceOut, 0.5f, 0.765625f},
        CurveCase{"bounce_in_out", e::bounceInOut, 0.25f, 0.1171875f}),
    [](const auto& info) { return std::string(info.param.what); });

// --- the wrappers ---

struct WrapperCase {
    const char* what;
    // Builds the easing action around the inner one it is given.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // The bare function that the wrapped action is expected to follow.
    std::function<float(float)> curve;
};

// The scene fixture is already a gtest fixture, so the parameters come in through
// WithParamInterface rather than TestWithParam.
class ActionEaseWrapper : public testing_support::RunningSceneTest,
                          public ::testing::WithParamInterface<WrapperCase> {};

// A move from x = 0 to 100 over one second makes x read as 100 times the eased time, which is
// compared with the curve function directly.
TEST_P(ActionEaseWrapper, MovesAlongTheCurveAndEndsExactly) {
    const WrapperCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    ActionInterval* eased = c.wrap(MoveTo::create(1, {100, 0}));
    EXPECT_FLOAT_EQ(eased->getDuration(), 1);
    // Runs a clone, so the case also fails if cloning loses the inner action or the easing
    // parameter.
    node->runAction(eased->clone());
    // 15 of the 60 frames, a quarter of the duration; the other 45 finish it.
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 100 * c.curve(0.25f), 1e-3);
    frames(45);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// For easings without a parameter; Ease needs a create that takes just the inner action.
template <class Ease>
WrapperCase plain(const char* what, float (*curve)(float)) {
    return {what, [](ActionInterval* a) -> ActionInterval* { return Ease::create(a); }, curve};
}

// The same param goes into both the wrapper and the expected curve, so the two cannot drift apart
// in a case.
template <class Ease>
WrapperCase withParam(const char* what, float (*curve)(float, float), float param) {
    return {what, [param](ActionInterval* a) -> ActionInterval* { return Ease::create(a, param); },
            [curve, param](float t) { return curve(t, param); }};
}

// These cases show that each wrapper uses its curve, not that the curve is right; the values
// themselves are checked by ActionEasingCurve.
INSTANTIATE_TEST_SUITE_P(
    Core, ActionEaseWrapper,
    ::testing::Values(
        withParam<EaseIn>("in", e::easeIn, 3), withParam<EaseOut>("out", e::easeOut, 3),
        withParam<EaseInOut>("in_out", e::easeInOut, 2), plain<EaseSineIn>("sine_in", e::sineIn),
        plain<EaseSineOut>("sine_out", e::sineOut),
        plain<EaseSineInOut>("sine_in_out", e::sineInOut), plain<EaseQuadIn>("quad_in", e::quadIn),
        plain<EaseQuadOut>("quad_out", e::quadOut),
        plain<EaseQuadInOut>("quad_in_out", e::quadInOut),
        plain<EaseExponentialIn>("exponential_in", e::exponentialIn),
        plain<EaseExponentialOut>("exponential_out", e::exponentialOut),
        plain<EaseExponentialInOut>("exponential_in_out", e::exponentialInOut),
        plain<EaseBackIn>("back_in", e::backIn), plain<EaseBackOut>("back_out", e::backOut),
        plain<EaseBackInOut>("back_in_out", e::backInOut),
        withParam<EaseElasticIn>("elastic_in", e::elasticIn, 0.3f),
        withParam<EaseElasticOut>("elastic_out", e::elasticOut, 0.3f),
        withParam<EaseElasticOut>("elastic_out_period_half", e::elasticOut, 0.45f),
        withParam<EaseElasticInOut>("elastic_in_out", e::elasticInOut, 0.3f),
        plain<EaseBounceIn>("bounce_in", e::bounceIn),
        plain<EaseBounceOut>("bounce_out", e::bounceOut),
        plain<EaseBounceInOut>("bounce_in_out", e::bounceInOut)),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ActionEaseDefaults, ElasticPeriodIsThreeTenths) {
    // Created without a period, so getParam returns the default.
    auto* eased = EaseElasticOut::create(MoveBy::create(1, {1, 0}));
    EXPECT_FLOAT_EQ(eased->getParam(), 0.3f);
    // A plain TEST has no fixture to clean up after it, so it resets the shared Director itself.
    Director::instance().reset();
}

class ActionEasedComposite : public testing_support::RunningSceneTest {};

// backOut rises past 1 and then comes back, so the sequence inside sees its time overrun its end
// and then run backwards. The call in the middle must still fire once only.
TEST_F(ActionEasedComposite, OvershootingSequenceRunsItsCallOnceAndLandsExactly) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(EaseBackOut::create(Sequence::create(MoveBy::create(0.5f, {50, 0}),
                                                         CallFunc::create([&calls] { ++calls; }),
                                                         MoveBy::create(0.5f, {50, 0}))));
    float furthest = 0;
    // The overshoot is gone by the last frame, so the furthest x is tracked on each one. Halfway
    // through, backOut is about 1.088, which should put x near 109.
    for (int i = 0; i < 60; ++i) {
        frame();
        furthest = std::max(furthest, node->getPositionX());
    }
    EXPECT_EQ(calls, 1);
    EXPECT_GT(furthest, 100);  // it overshoots before settling
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

}  // namespace
