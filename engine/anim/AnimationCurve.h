// Keyframe curves: cubic Hermite between keys, held flat before the first and after the last key.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and ends gently.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    // Keeps the keys sorted by time; a key at an existing time replaces it.
    void AddKey(const Keyframe& key);
    void AddKey(float time, float value);
    float Evaluate(float time) const;

    // Time of the last key minus time of the first; 0 for fewer than two keys.
    float duration() const;
    size_t keyCount() const { return keys_.size(); }
    const std::vector<Keyframe>& keys() const { return keys_; }

    // Sets every tangent to the slope between its neighbours (Catmull-Rom), ends flat.
    void SmoothTangents();

private:
    std::vector<Keyframe> keys_;
};

// Named easing shapes on [0, 1] used by tweens.
enum class Ease { Linear, In, Out, InOut, OutBack };

float ApplyEase(Ease ease, float t);
// "linear", "in", "out", "inOut", "outBack"; false for any other name.
bool ParseEase(const std::string& name, Ease& out);

}  // namespace engine
