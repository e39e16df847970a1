// A state-variable filter (topology-preserving form) that stays stable while its cutoff moves.
#pragma once

#include <string>

namespace synth {

enum class FilterType { None, Lowpass, Highpass, Bandpass };

// "lowpass", "highpass", "bandpass", "none"; false for any other name.
bool ParseFilterType(const std::string& name, FilterType& out);

class SvfFilter {
public:
    SvfFilter(FilterType type, int sampleRate) : type_(type), sampleRate_(float(sampleRate)) {}
    // resonance: 0.5 is gentle, 5 rings. Cheap enough to call every few samples while a sweep runs.
    void Tune(float cutoff, float resonance);
    float Process(float input);

private:
    FilterType type_;
    float sampleRate_;
    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
