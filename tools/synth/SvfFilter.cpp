// The filter step, after Zavalishin's trapezoidal state-variable filter.
#include "tools/synth/SvfFilter.h"

#include <algorithm>
#include <cmath>

namespace synth {

bool ParseFilterType(const std::string& name, FilterType& out) {
    if (name == "lowpass") out = FilterType::Lowpass;
    else if (name == "highpass") out = FilterType::Highpass;
    else if (name == "bandpass") out = FilterType::Bandpass;
    else if (name == "none") out = FilterType::None;
    else return false;
    return true;
}

// Must run before the first Process call: the coefficients start at zero, which would make the
// lowpass and bandpass outputs silent. The filter's memory is untouched, so retuning mid-signal
// carries on from the current state.
void SvfFilter::Tune(float cutoff, float resonance) {
    // The upper limit keeps tan away from its pole at half the sample rate; at 44100 Hz it is
    // 19845 Hz.
    const float fc = std::clamp(cutoff, 20.0f, sampleRate_ * 0.45f);
    const float g = std::tan(3.14159265f * fc / sampleRate_);
    k_ = 1.0f / std::max(resonance, 0.1f);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// v1 is the band output and v2 the low one; highpass is what remains of the input after both are
// subtracted.
float SvfFilter::Process(float input) {
    if (type_ == FilterType::None) return input;
    const float k = k_;
    const float v3 = input - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (type_) {
        case FilterType::Lowpass: return v2;
        case FilterType::Bandpass: return v1;
        case FilterType::Highpass: return input - k * v1 - v2;
        case FilterType::None: break;
    }
    return input;
}

}  // namespace synth
