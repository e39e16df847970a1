// A playable synth voice: oscillators, unison, filter with its own envelope, vibrato, partials; renders notes.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/StereoBuffer.h"
#include "tools/synth/SvfFilter.h"

namespace synth {

struct Partial {
    float ratio = 1;       // of the note's frequency; bells use ratios that are not whole numbers
    float amplitude = 1;
    float decay = 0;       // extra fading per second, so high partials die first
};

struct NoteEvent {
    float frequency = 440;
    float frequencyEnd = 0;  // 0: no sweep
    float sweepTime = 0;     // seconds of the sweep; 0: the whole gate
    float start = 0;         // seconds into the buffer
    float gate = 0.2f;       // seconds the note is held
    float velocity = 1;
};

class Instrument {
public:
    // Reads an instrument object; false with error naming the field at fault.
    bool FromJson(const nlohmann::json& j, const std::string& where, std::string& error);
    void Render(StereoBuffer& out, const NoteEvent& note, uint32_t seed) const;
    // Seconds a note of this gate sounds in all.
    float Length(float gate) const { return gate + Envelope(amp_).Tail(); }
    float gain() const { return gain_; }

private:
    float FilterCutoff(float time, float gate, float frequency) const;

    Wave wave_ = Wave::Saw;
    Wave wave2_ = Wave::Sine;
    float mix2_ = 0;        // level of the second oscillator
    float octave2_ = 0;     // its pitch in octaves from the first
    int unison_ = 1;
    float detuneCents_ = 0;
    float spread_ = 0.5f;   // stereo width of the unison voices
    float pulseWidth_ = 0.25f;
    std::vector<Partial> partials_;  // when set, the oscillators give way to summed sine partials
    EnvelopeShape amp_;
    FilterType filterType_ = FilterType::None;
    float cutoff_ = 8000;
    float resonance_ = 0.7f;
    float filterEnvAmount_ = 0;  // Hz added at the filter envelope's peak
    float keyTrack_ = 0;         // 1: the cutoff follows the note's pitch fully
    EnvelopeShape filterEnv_;
    float vibratoRate_ = 0, vibratoDepth_ = 0, vibratoDelay_ = 0;  // depth in semitones
    float pitchDrop_ = 0, pitchDropTime_ = 0.03f;  // semitones above the note at the start, falling
    float noiseMix_ = 0;                            // breath or pick noise under the tone
    float gain_ = 0.5f;
    float pan_ = 0;
};

}  // namespace synth
