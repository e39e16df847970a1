// Each drum is a swept tone, a shaped noise burst, or both.
#include "tools/synth/DrumKit.h"

#include <cmath>

#include "tools/synth/Oscillator.h"
#include "tools/synth/SvfFilter.h"

namespace synth {

namespace {

// Renders one drum hit from a drum name by adding samples to the caller's buffer. ShapeOf holds
// the table of drums: Knows just asks whether a name is in it, and Hit takes its numbers from it.
// For each sample Hit sums a tone falling in pitch and a filtered noise burst, drives the sum
// through tanh, and adds it at the wanted time and pan. A level of zero switches the tone or the
// noise off.
struct DrumShape {
    float toneStart = 0, toneEnd = 0, toneSweep = 0.05f, toneDecay = 0, toneLevel = 0;
    Wave toneWave = Wave::Sine;
    FilterType noiseFilter = FilterType::None;
    float noiseCutoff = 1000, noiseQ = 0.7f, noiseDecay = 0, noiseLevel = 0;
    int bursts = 1;  // a clap is a few quick bursts
    float drive = 1;
};

// Each branch fills the struct by position, so the values must stay in the member order of
// DrumShape. An unknown name leaves s untouched.
bool ShapeOf(const std::string& name, DrumShape& s) {
    if (name == "kick") {
        s = {160, 46, 0.06f, 0.42f, 1.0f, Wave::Sine, FilterType::Lowpass, 4000, 0.7f, 0.004f, 0.35f, 1, 1.8f};
    } else if (name == "snare") {
        s = {200, 165, 0.03f, 0.09f, 0.5f, Wave::Triangle, FilterType::Bandpass, 3200, 0.6f, 0.18f, 0.9f, 1, 1.2f};
    } else if (name == "clap") {
        s = {0, 0, 0, 0, 0, Wave::Sine, FilterType::Bandpass, 1300, 1.2f, 0.16f, 1.0f, 3, 1.0f};
    } else if (name == "hat") {
        s = {0, 0, 0, 0, 0, Wave::Sine, FilterType::Highpass, 7500, 0.7f, 0.045f, 0.6f, 1, 1.0f};
    } else if (name == "openhat") {
        s = {0, 0, 0, 0, 0, Wave::Sine, FilterType::Highpass, 7000, 0.7f, 0.28f, 0.5f, 1, 1.0f};
    } else if (name == "tom") {
        s = {230, 150, 0.12f, 0.32f, 0.9f, Wave::Sine, FilterType::Lowpass, 1200, 0.7f, 0.05f, 0.15f, 1, 1.3f};
    } else if (name == "tomlow") {
        s = {150, 92, 0.14f, 0.4f, 0.95f, Wave::Sine, FilterType::Lowpass, 900, 0.7f, 0.05f, 0.15f, 1, 1.3f};
    } else if (name == "rim") {
        s = {820, 780, 0.01f, 0.025f, 0.5f, Wave::Triangle, FilterType::Bandpass, 2600, 2.0f, 0.02f, 0.5f, 1, 1.0f};
    } else if (name == "shaker") {
        s = {0, 0, 0, 0, 0, Wave::Sine, FilterType::Bandpass, 6500, 1.0f, 0.06f, 0.45f, 1, 1.0f};
    } else if (name == "crash") {
        s = {0, 0, 0, 0, 0, Wave::Sine, FilterType::Highpass, 4500, 0.6f, 1.1f, 0.45f, 1, 1.0f};
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool DrumKit::Knows(const std::string& name) {
    DrumShape s;
    return ShapeOf(name, s);
}

void DrumKit::Hit(StereoBuffer& out, const std::string& name, float time, float velocity, float pan, uint32_t seed) {
    DrumShape s;
    if (!ShapeOf(name, s)) return;
    const int rate = out.sampleRate;
    // After five decay times exp(-t / decay) is down to about 0.007, so the cut at the end is
    // faint. A kick lasts 0.42 * 5 + 0.03 = 2.13 seconds.
    const float length = std::fmax(s.toneDecay, s.noiseDecay) * 5 + 0.03f;
    // A negative time is raised to 0 first, since converting a negative float to an unsigned type
    // is undefined.
    const size_t first = size_t(std::fmax(time, 0.0f) * rate);
    const size_t count = size_t(length * rate);
    Oscillator tone(s.toneWave, rate);
    Oscillator noise(Wave::Noise, rate, seed * 97 + 5);
    SvfFilter filter(s.noiseFilter, rate);
    filter.Tune(s.noiseCutoff, s.noiseQ);
    for (size_t k = 0; k < count; ++k) {
        const float t = float(k) / rate;
        float sample = 0;
        // This test also guards the division by toneDecay, which is 0 for drums without a tone.
        if (s.toneLevel > 0) {
            // The pitch falls exponentially: a kick starts at 160 Hz and is near 88 Hz after its
            // 0.06 s sweep constant.
            const float f = s.toneEnd + (s.toneStart - s.toneEnd) * std::exp(-t / s.toneSweep);
            // a 2 ms attack keeps the start from clicking harshly
            const float attack = std::fmin(t / 0.002f, 1.0f);
            sample += tone.Next(f) * s.toneLevel * attack * std::exp(-t / s.toneDecay);
        }
        if (s.noiseLevel > 0) {
            float env = 0;
            if (s.bursts > 1) {
                const float gap = 0.011f;
                // With three bursts, t = 0.015 lies in burst 1, 4 ms after its start, so env is
                // exp(-1), about 0.37. From 0.022 s on the last burst fades with noiseDecay
                // instead.
                const int burst = int(t / gap);
                env = burst < s.bursts - 1 ? std::exp(-(t - burst * gap) / 0.004f) : std::exp(-(t - (s.bursts - 1) * gap) / s.noiseDecay);
            } else {
                env = std::exp(-t / s.noiseDecay);
            }
            sample += filter.Process(noise.Next(0)) * s.noiseLevel * env;
        }
        // Dividing by tanh(drive) maps a sample of 1 back to 1 whatever the drive, while quieter
        // samples are lifted. Velocity comes after it, so a soft hit keeps the same tone colour.
        sample = std::tanh(sample * s.drive) / std::tanh(s.drive);
        out.Add(first + k, sample * velocity, pan);
    }
}

}  // namespace synth
