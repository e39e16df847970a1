// Band-limited oscillators (PolyBLEP saw and pulse), sine, triangle and seeded white noise.
#pragma once

#include <cstdint>
#include <string>

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

// "sine", "triangle", "saw", "square", "pulse", "noise"; false for any other name.
bool ParseWave(const std::string& name, Wave& out);

class Oscillator {
public:
    Oscillator(Wave wave, int sampleRate, uint32_t seed = 1, float phase = 0);
    // One sample at this frequency; the pulse width applies to Pulse only (0.5 is a square).
    float Next(float frequency, float pulseWidth = 0.25f);

private:
    static float PolyBlep(float t, float dt);
    float NextNoise();

    Wave wave_;
    float sampleRate_;
    float phase_;
    uint32_t state_;
};

}  // namespace synth
