// Hermite evaluation of keyframe curves and the easing shapes.
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Adding keys one by one sorts unordered input; of several keys at the same time, the last wins.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

// Tangents equal to the chord's slope make the Hermite segment straight. If t0 equals t1, the
// second key replaces the first and the curve is constant at v1.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

// Times stay strictly increasing, which Evaluate and SmoothTangents rely on when they divide by
// time differences.
void AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        keys_.insert(at, key);
}

void AnimationCurve::AddKey(float time, float value) { AddKey(Keyframe{time, value, 0, 0}); }

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // These two checks also cover a single key. Past them, time lies strictly between the first
    // and last key, so the search below always finds a key that has a predecessor.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For
    // EaseInOut(0, 0, 2, 1) at time 0.5, s is 0.25 and the result is 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::duration() const {
    return keys_.size() < 2 ? 0.0f : keys_.back().time - keys_.front().time;
}

// Values 0, 3, 2 at times 0, 1, 2 give the middle key a slope of (2 - 0) / (2 - 0) = 1. Keys added
// later are not smoothed until this runs again.
void AnimationCurve::SmoothTangents() {
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < n)
            slope = (keys_[i + 1].value - keys_[i - 1].value) / (keys_[i + 1].time - keys_[i - 1].time);
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

// Input outside [0, 1] is clamped first, and each shape maps 0 to 0 and 1 to 1.
float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::OutBack: {
            // overshoots by about 10 % before settling, the usual pop of an opening panel
            const float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            // c3 being c1 + 1 makes the curve start at exactly 0. Halfway, u is -0.5 and the
            // result is already about 1.088.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// Matching is case-sensitive, and an unknown name leaves out unchanged, so a default set by the
// caller survives.
bool ParseEase(const std::string& name, Ease& out) {
    if (name == "linear") out = Ease::Linear;
    else if (name == "in") out = Ease::In;
    else if (name == "out") out = Ease::Out;
    else if (name == "inOut") out = Ease::InOut;
    else if (name == "outBack") out = Ease::OutBack;
    else return false;
    return true;
}

}  // namespace engine
