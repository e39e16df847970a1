// Three band-pass formants per vowel, glided between syllables; consonants are shaped noise bursts.
#include "tools/synth/FormantVoice.h"

#include <cmath>
#include <map>

#include "tools/synth/Oscillator.h"
#include "tools/synth/SvfFilter.h"

namespace synth {

namespace {

// Renders a call made of syllables, each an optional noise consonant followed by a sawtooth
// filtered into a vowel. FromJson has to succeed first: it checks each syllable against the two
// lookup functions, and Render then uses them without looking at their results. In Render the
// oscillators and filters live through the whole call, and `current` carries the last vowel over
// so that the next one can glide away from it. Both kinds of sound pass through the same band
// limits before they are added to the buffer.
struct Formants {
    float f1, f2, f3;
};

// Leaves out unset when the vowel is unknown, so the result has to be checked before out is read.
bool VowelOf(const std::string& v, Formants& out) {
    // classic male vowel formants (Peterson and Barney)
    static const std::map<std::string, Formants> kVowels = {
        {"a", {730, 1090, 2440}}, {"e", {530, 1840, 2480}}, {"i", {270, 2290, 3010}},
        {"o", {570, 840, 2410}},  {"u", {300, 870, 2240}},
    };
    auto it = kVowels.find(v);
    if (it == kVowels.end()) return false;
    out = it->second;
    return true;
}

// The cutoff becomes the centre of the band-pass over the noise and the length its duration in
// seconds. An empty consonant is valid and has length 0, so its syllable starts straight with the
// vowel.
bool ConsonantOf(const std::string& c, float& cutoff, float& length) {
    if (c == "h") cutoff = 1500, length = 0.07f;
    else if (c == "s") cutoff = 6500, length = 0.11f;
    else if (c == "sh") cutoff = 3200, length = 0.12f;
    else if (c == "t") cutoff = 4500, length = 0.025f;
    else if (c == "k") cutoff = 2200, length = 0.03f;
    else if (c == "p") cutoff = 900, length = 0.02f;
    else if (c.empty()) cutoff = 0, length = 0;
    else return false;
    return true;
}

}  // namespace

// Syllables are appended to those already held, so each recipe needs a fresh voice.
bool FormantVoice::FromJson(const nlohmann::json& j, std::string& error) {
    basePitch_ = j.value("pitch", basePitch_);
    radio_ = j.value("radio", radio_);
    for (const auto& s : j.value("syllables", nlohmann::json::array())) {
        Syllable syl;
        syl.consonant = s.value("consonant", std::string());
        syl.vowel = s.value("vowel", std::string("a"));
        syl.duration = s.value("duration", syl.duration);
        syl.pitchStart = s.value("pitchStart", 1.0f);
        // The end falls back to the start, so "pitchStart" alone gives a level pitch: 1.2 on a
        // base of 125 stays at 150 Hz.
        syl.pitchEnd = s.value("pitchEnd", syl.pitchStart);
        syl.gap = s.value("gap", syl.gap);
        Formants f;
        float c, l;
        // Only the yes or no counts here; the looked-up values are dropped, and Render looks them
        // up again.
        if (!VowelOf(syl.vowel, f) || !ConsonantOf(syl.consonant, c, l)) {
            error = "voice: syllable \"" + syl.consonant + syl.vowel +
                    "\" is unknown; vowels a e i o u, consonants h s sh t k p or none";
            return false;
        }
        syllables_.push_back(syl);
    }
    if (syllables_.empty()) {
        error = "voice: \"syllables\" must list at least one syllable";
        return false;
    }
    return true;
}

float FormantVoice::Render(StereoBuffer& out) const {
    const int rate = out.sampleRate;
    // The seeds are fixed, so the same syllables give the same sound each time.
    Oscillator throat(Wave::Saw, rate, 3);
    Oscillator breath(Wave::Noise, rate, 11);
    Oscillator wobble(Wave::Sine, rate, 1);
    SvfFilter b1(FilterType::Bandpass, rate), b2(FilterType::Bandpass, rate), b3(FilterType::Bandpass, rate);
    SvfFilter hiss(FilterType::Bandpass, rate);
    SvfFilter bandLow(FilterType::Highpass, rate), bandHigh(FilterType::Lowpass, rate);
    // These two filters in a row keep 420 to 3200 Hz for the radio sound, and 80 to 7000 Hz
    // otherwise.
    bandLow.Tune(radio_ ? 420.0f : 80.0f, 0.7f);
    bandHigh.Tune(radio_ ? 3200.0f : 7000.0f, 0.7f);
    Formants current{0, 0, 0};
    float t0 = 0;
    for (const Syllable& s : syllables_) {
        Formants target;
        VowelOf(s.vowel, target);
        // An f1 of 0 means that no vowel has sounded yet; the first one starts on its own formants
        // instead of gliding up from zero.
        if (current.f1 == 0) current = target;
        float cutoff, consonantLength;
        ConsonantOf(s.consonant, cutoff, consonantLength);
        hiss.Tune(cutoff > 0 ? cutoff : 1000, 1.2f);
        const float total = consonantLength + s.duration;
        const size_t first = size_t(t0 * rate), count = size_t(total * rate);
        for (size_t k = 0; k < count; ++k) {
            const float t = float(k) / rate;
            float sample = 0;
            if (t < consonantLength) {
                // Half a sine wave: the noise starts and ends at zero and is loudest in the
                // middle, for "h" at 35 ms. The test above fails at once for a length of 0, so
                // this never divides by zero.
                const float env = std::sin(3.14159f * t / consonantLength);
                sample += hiss.Process(breath.Next(0)) * env * 1.4f;
            } else {
                const float tv = t - consonantLength;
                const float p = tv / s.duration;
                // formants glide into the vowel over its first 60 ms
                const float glide = 1 - std::exp(-tv / 0.02f);
                // The glide covers 63 percent of the way in 20 ms. From "a" to "i", f1 goes from
                // 730 towards 270 and is near 439 Hz by then.
                const Formants f{current.f1 + (target.f1 - current.f1) * glide, current.f2 + (target.f2 - current.f2) * glide,
                                 current.f3 + (target.f3 - current.f3) * glide};
                // At 44.1 kHz, 32 samples are less than a millisecond, fine enough to follow the
                // glide without calling Tune for each sample.
                if (k % 32 == 0) {
                    b1.Tune(f.f1, 6);
                    b2.Tune(f.f2, 8);
                    b3.Tune(f.f3, 10);
                }
                // The pitch runs in a straight line over the vowel, with a wobble of about 1.2
                // percent: base 125 from 1 to 1.2 is at 137.5 Hz halfway.
                const float pitch = basePitch_ * (s.pitchStart + (s.pitchEnd - s.pitchStart) * p) *
                                    (1 + 0.012f * wobble.Next(5.5f));
                const float source = throat.Next(pitch) + 0.05f * breath.Next(0);
                const float voiced = b1.Process(source) * 1.0f + b2.Process(source) * 0.55f + b3.Process(source) * 0.3f;
                // Fades in over 15 ms and out over the last 40 ms, so the vowel reaches the gap
                // without a click.
                const float env = std::fmin(tv / 0.015f, 1.0f) * std::fmin((s.duration - tv) / 0.04f, 1.0f);
                sample += voiced * env * 2.0f;
            }
            float shaped = bandHigh.Process(bandLow.Process(sample));
            if (radio_) shaped = std::tanh(shaped * 2.5f) * 0.6f;
            out.Add(first + k, shaped, 0);
        }
        current = target;
        // "k" with a vowel of 0.2 s and a gap of 0.04 s moves the start on by 0.27 s. The returned
        // length therefore includes the gap after the last syllable.
        t0 += total + s.gap;
    }
    return t0;
}

}  // namespace synth
