// Oscillator waveforms; saw and pulse edges are smoothed with PolyBLEP so high notes do not alias.
#include "tools/synth/Oscillator.h"

#include <cmath>

namespace synth {

bool ParseWave(const std::string& name, Wave& out) {
    if (name == "sine") out = Wave::Sine;
    else if (name == "triangle") out = Wave::Triangle;
    else if (name == "saw") out = Wave::Saw;
    else if (name == "square") out = Wave::Square;
    else if (name == "pulse") out = Wave::Pulse;
    else if (name == "noise") out = Wave::Noise;
    else return false;
    return true;
}

// The start phase is wrapped into 0..1, so -0.25 becomes 0.75. A zero seed is replaced by 1
// because the xorshift in NextNoise would stay at zero forever.
Oscillator::Oscillator(Wave wave, int sampleRate, uint32_t seed, float phase)
    : wave_(wave), sampleRate_(float(sampleRate)), phase_(phase - std::floor(phase)), state_(seed ? seed : 1) {}

// Correction for a step at the phase wrap, nonzero only within one sample step dt of it: -1 at t =
// 0, rising towards +1 just below t = 1. A saw at t = 0 thus yields -1 - (-1) = 0, the middle of
// its jump. With dt = 0 neither branch is taken, so nothing divides by zero.
float Oscillator::PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillator::NextNoise() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

float Oscillator::Next(float frequency, float pulseWidth) {
    if (wave_ == Wave::Noise) return NextNoise();
    // Capping the step at half a cycle keeps PolyBlep's two edge zones from overlapping.
    const float dt = std::fmin(std::fabs(frequency) / sampleRate_, 0.5f);
    const float t = phase_;
    float out = 0;
    switch (wave_) {
        case Wave::Sine: out = std::sin(6.2831853f * t); break;
        case Wave::Triangle: out = 1 - 4 * std::fabs(t - 0.5f); break;
        case Wave::Saw: out = 2 * t - 1 - PolyBlep(t, dt); break;
        case Wave::Square:
        case Wave::Pulse: {
            const float w = wave_ == Wave::Square ? 0.5f : std::fmin(std::fmax(pulseWidth, 0.05f), 0.95f);
            out = t < w ? 1.0f : -1.0f;
            out += PolyBlep(t, dt);
            // Phase measured from the falling edge: with w = 0.25, t = 0.25 gives 1, which wraps
            // to 0, so the same correction fits that edge with its sign reversed.
            float t2 = t + 1 - w;
            t2 -= std::floor(t2);
            out -= PolyBlep(t2, dt);
            break;
        }
        case Wave::Noise: break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return out;
}

}  // namespace synth
