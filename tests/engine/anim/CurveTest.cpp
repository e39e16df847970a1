// Keyframe curves and easing shapes.
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Ease;

// Checks keyframe curves first and the standalone easing functions after them. Curves come from
// the factory functions, from single added keys or from a key list, and are then sampled through
// Evaluate at times inside and outside their keys. Easing shapes are sampled at 0 and 1, where all
// the listed ones must meet the same values.
TEST(AnimationCurve, EvaluatesBetweenAndBeyondKeys) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The linear quarter case gives 10 * 0.5 / 2 = 2.5. The slow start follows 3t^2 - 2t^3: at 0.1
    // that is 0.03 - 0.002 = 0.028.
    const Case cases[] = {
        {"linear start", AnimationCurve::Linear(0, 0, 2, 10), 0, 0},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 10), 1, 5},
        {"linear quarter", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"held before the first key", AnimationCurve::Linear(1, 3, 2, 5), -4, 3},
        {"held after the last key", AnimationCurve::Linear(1, 3, 2, 5), 9, 5},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out is slow at the start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"constant", AnimationCurve::Constant(7), 123, 7},
        {"empty curve", AnimationCurve(), 1, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-3f) << c.name;
}

TEST(AnimationCurve, KeysStaySortedAndDurationSpansThem) {
    AnimationCurve curve;
    curve.AddKey(2, 20);
    curve.AddKey(0.5f, 5);
    curve.AddKey(1, 10);
    curve.AddKey(1, 11);  // same time: replaces
    // Four adds leave three keys, because the second key at time 1 takes the place of the first.
    ASSERT_EQ(curve.keyCount(), 3u);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 11);
    // Duration is the span from first to last key, 2 - 0.5 = 1.5, not the time of the last key.
    EXPECT_FLOAT_EQ(curve.duration(), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 11);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(1).duration(), 0);
}

TEST(AnimationCurve, SmoothTangentsPassThroughKeysWithoutOvershootOnAMonotoneRamp) {
    AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}});
    curve.SmoothTangents();
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    for (float t = 0; t <= 2; t += 0.05f) {
        // The small slack allows for float rounding at the ends of the ramp.
        EXPECT_GE(curve.Evaluate(t), -1e-4f);
        EXPECT_LE(curve.Evaluate(t), 2 + 1e-4f);
    }
}

TEST(Ease, ShapesMeetTheirEndsAndNamesParse) {
    for (Ease e : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::OutBack}) {
        EXPECT_NEAR(engine::ApplyEase(e, 0), 0, 1e-5f);
        EXPECT_NEAR(engine::ApplyEase(e, 1), 1, 1e-5f);
    }
    EXPECT_GT(engine::ApplyEase(Ease::OutBack, 0.7f), 1.0f);  // the pop overshoots
    Ease parsed;
    EXPECT_TRUE(engine::ParseEase("outBack", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);
    // An unknown name is reported by the result, with no fallback shape.
    EXPECT_FALSE(engine::ParseEase("bounce", parsed));
}
