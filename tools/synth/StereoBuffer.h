// Two channels of float samples that the synthesizer mixes into.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

struct StereoBuffer {
    int sampleRate = 44100;
    std::vector<float> left, right;

    StereoBuffer() = default;
    StereoBuffer(int rate, size_t frames) : sampleRate(rate), left(frames, 0.0f), right(frames, 0.0f) {}
    size_t frames() const { return left.size(); }
    void Resize(size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
    // Adds a mono sample with an equal-power pan (-1 left, 0 centre, 1 right).
    void Add(size_t i, float sample, float pan) {
        if (i >= left.size()) return;
        const float p = std::clamp(pan, -1.0f, 1.0f);
        left[i] += sample * PanGain(-p);
        right[i] += sample * PanGain(p);
    }
    static float PanGain(float towards) {
        // 0.707 at the centre, 1 fully to this side, 0 fully to the other
        const float x = (towards + 1) * 0.25f * 3.14159265f;
        return std::sin(x);
    }
};

}  // namespace synth
