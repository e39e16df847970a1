// Rendering one note of an instrument into a stereo buffer.
#include "tools/synth/Instrument.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

using nlohmann::json;

// Reads an instrument from JSON and renders single notes of it, adding them to whatever the buffer
// already holds. FromJson fills the settings; Render only reads them and builds new oscillators
// and filters for each note, so overlapping notes share no state. For each sample the pitch is
// worked out first, then the oscillators or partials make the tone, noise is mixed in, and the
// filter, loudness envelope and pan follow. The filter's cutoff is refreshed every few samples
// from its own envelope and the current pitch.
bool ReadEnvelope(const json& j, EnvelopeShape& e) {
    // Missing fields keep the value that e already has, so a caller can preset it. The fields are
    // written even when the result is false.
    e.attack = j.value("attack", e.attack);
    e.decay = j.value("decay", e.decay);
    e.sustain = j.value("sustain", e.sustain);
    e.release = j.value("release", e.release);
    return e.attack >= 0 && e.decay >= 0 && e.sustain >= 0 && e.release >= 0;
}

}  // namespace

// Stops at the first bad field, with those before it already set. Partials are appended, so an
// instrument should be read once, from its fresh state.
bool Instrument::FromJson(const json& j, const std::string& where, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    const std::string wave = j.value("wave", std::string("saw"));
    if (!ParseWave(wave, wave_)) {
        error = where + ": wave \"" + wave + "\"; use sine, triangle, saw, square, pulse or noise";
        return false;
    }
    const std::string wave2 = j.value("wave2", std::string("sine"));
    if (!ParseWave(wave2, wave2_)) {
        error = where + ": wave2 \"" + wave2 + "\" is unknown";
        return false;
    }
    mix2_ = j.value("mix2", 0.0f);
    octave2_ = j.value("octave2", 0.0f);
    // At least one voice is needed, because Render divides by the square root of this number.
    unison_ = std::clamp(j.value("unison", 1), 1, 7);
    detuneCents_ = j.value("detune", 0.0f);
    spread_ = j.value("spread", 0.5f);
    pulseWidth_ = j.value("pulseWidth", 0.25f);
    for (const json& p : j.value("partials", json::array())) {
        if (!p.is_array() || p.size() < 2) {
            error = where + ": each partial is [ratio, amplitude] or [ratio, amplitude, decay]";
            return false;
        }
        partials_.push_back({p[0].get<float>(), p[1].get<float>(), p.size() > 2 ? p[2].get<float>() : 0.0f});
    }
    if (!ReadEnvelope(j, amp_)) {
        error = where + ": attack, decay, sustain and release must not be negative";
        return false;
    }
    if (j.contains("filter")) {
        const json& f = j["filter"];
        const std::string type = f.value("type", std::string("lowpass"));
        if (!ParseFilterType(type, filterType_)) {
            error = where + ": filter type \"" + type + "\"; use lowpass, highpass, bandpass or none";
            return false;
        }
        cutoff_ = f.value("cutoff", cutoff_);
        resonance_ = f.value("q", resonance_);
        filterEnvAmount_ = f.value("env", 0.0f);
        keyTrack_ = f.value("keytrack", 0.0f);
        // The filter envelope starts as a copy of the loudness envelope, so "envelope" need only
        // list what differs. For this, amp_ has to be read before the filter.
        filterEnv_ = amp_;
        if (f.contains("envelope")) ReadEnvelope(f["envelope"], filterEnv_);
    }
    // Without this entry the depth stays 0, which turns vibrato off in Render. An empty object is
    // enough to get 5 Hz at 0.2 semitones.
    if (j.contains("vibrato")) {
        vibratoRate_ = j["vibrato"].value("rate", 5.0f);
        vibratoDepth_ = j["vibrato"].value("depth", 0.2f);
        vibratoDelay_ = j["vibrato"].value("delay", 0.0f);
    }
    pitchDrop_ = j.value("pitchDrop", 0.0f);
    pitchDropTime_ = j.value("pitchDropTime", pitchDropTime_);
    noiseMix_ = j.value("noise", 0.0f);
    gain_ = j.value("gain", gain_);
    pan_ = j.value("pan", 0.0f);
    return true;
}

// Key tracking is measured from middle C, 261.63 Hz: with keyTrack_ 1 a cutoff of 2000 becomes
// 4000 one octave higher, and with 0 it stays. The envelope is added afterwards in Hz, so its
// reach does not grow with the pitch.
float Instrument::FilterCutoff(float time, float gate, float frequency) const {
    const float env = filterEnvAmount_ != 0 ? Envelope(filterEnv_).At(time, gate) : 0.0f;
    const float tracked = cutoff_ * std::pow(frequency / 261.63f, keyTrack_);
    return tracked + filterEnvAmount_ * env;
}

void Instrument::Render(StereoBuffer& out, const NoteEvent& note, uint32_t seed) const {
    const int rate = out.sampleRate;
    const Envelope env(amp_);
    const size_t first = size_t(std::max(0.0f, note.start) * rate);
    // The length includes the release tail: a gate of 0.2 s with a release of 0.1 s gives 0.2 +
    // 0.5 = 0.7 s.
    const size_t count = size_t(Length(note.gate) * rate);
    // Samples are written straight into the channels below, so this limit is what keeps a late
    // note inside the buffer.
    const size_t last = std::min(out.frames(), first + count);
    if (first >= last) return;

    std::vector<Oscillator> main, second;
    // The seed and voice number are hashed to a phase from 0 to 0.999, so the same seed gives the
    // same note again.
    for (int v = 0; v < unison_; ++v) {
        // voices start at scattered phases so that unison sounds wide instead of phasey
        const float phase = float((seed * 2654435761u + v * 40503u) % 1000u) / 1000.0f;
        main.emplace_back(wave_, rate, seed + 17 * v, phase);
        second.emplace_back(wave2_, rate, seed + 31 * v + 7, phase * 0.5f);
    }
    Oscillator noise(Wave::Noise, rate, seed * 7 + 3);
    std::vector<Oscillator> partialOsc;
    for (size_t p = 0; p < partials_.size(); ++p) partialOsc.emplace_back(Wave::Sine, rate, 1, 0);
    SvfFilter filterL(filterType_, rate), filterR(filterType_, rate);

    // A sweep without a time of its own lasts for the gate, not for the release after it.
    const float sweepTime = note.sweepTime > 0 ? note.sweepTime : note.gate;
    const float unisonNorm = 1.0f / std::sqrt(float(unison_));
    for (size_t i = first; i < last; ++i) {
        const float t = float(i - first) / rate;
        float f = note.frequency;
        // The sweep moves by equal ratios, which the ear hears as even: from 220 to 880 Hz it is
        // at 440 halfway. The min holds the end pitch once the sweep is over.
        if (note.frequencyEnd > 0) f *= std::pow(note.frequencyEnd / note.frequency, std::min(t / sweepTime, 1.0f));
        // A drop of 12 starts an octave above the note and, with the default time, is about 4.4
        // semitones above it after 30 ms.
        if (pitchDrop_ != 0) f *= std::pow(2.0f, pitchDrop_ * std::exp(-t / pitchDropTime_) / 12.0f);
        if (vibratoDepth_ > 0 && t > vibratoDelay_) {
            // Vibrato grows to its full depth over 0.3 s after the delay, so it does not set in
            // with a jump.
            const float fadeIn = std::min((t - vibratoDelay_) / 0.3f, 1.0f);
            f *= std::pow(2.0f, fadeIn * vibratoDepth_ * std::sin(6.2831853f * vibratoRate_ * t) / 12.0f);
        }
        // Counting from the note's first sample makes sure that the filters are tuned before they
        // process anything.
        if ((i - first) % 16 == 0 && filterType_ != FilterType::None) {
            const float cutoff = FilterCutoff(t, note.gate, f);
            filterL.Tune(cutoff, resonance_);
            filterR.Tune(cutoff, resonance_);
        }
        float l = 0, r = 0;
        // Partials give the same signal left and right; unison, detune, pulse width and the second
        // oscillator have no effect on them.
        if (!partials_.empty()) {
            float s = 0;
            for (size_t p = 0; p < partials_.size(); ++p)
                s += partialOsc[p].Next(f * partials_[p].ratio) * partials_[p].amplitude *
                     std::exp(-t * partials_[p].decay);
            l = r = s;
        } else {
            for (int v = 0; v < unison_; ++v) {
                // Offsets run evenly from -0.5 to 0.5: three voices with a detune of 20 cents lie
                // at -10, 0 and 10. A single voice takes 0, which avoids dividing 0 by 0.
                const float offset = unison_ > 1 ? (float(v) / (unison_ - 1) - 0.5f) : 0.0f;
                const float fv = f * std::pow(2.0f, offset * detuneCents_ / 1200.0f);
                float s = main[v].Next(fv, pulseWidth_);
                if (mix2_ > 0) s += mix2_ * second[v].Next(fv * std::pow(2.0f, octave2_), pulseWidth_);
                const float pan = offset * 2 * spread_;
                l += s * StereoBuffer::PanGain(-pan);
                r += s * StereoBuffer::PanGain(pan);
            }
            // Voices with scattered phases add up in power rather than in amplitude, so the sum is
            // divided by the root of their number: four voices are scaled by 0.5.
            l *= unisonNorm;
            r *= unisonNorm;
        }
        // Both sides get the same noise value, so it sits in the middle. It is added after the
        // unison scaling, which keeps its level independent of the number of voices, and before
        // the filter, which shapes it along with the tone.
        if (noiseMix_ > 0) {
            const float n = noise.Next(0) * noiseMix_;
            l += n;
            r += n;
        }
        const float level = env.At(t, note.gate) * note.velocity * gain_;
        out.left[i] += filterL.Process(l) * level * StereoBuffer::PanGain(-pan_) * 1.414f;
        out.right[i] += filterR.Process(r) * level * StereoBuffer::PanGain(pan_) * 1.414f;
    }
}

}  // namespace synth
