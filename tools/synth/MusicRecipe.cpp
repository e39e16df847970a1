// The sequencer: patterns of tokens per step ("C4", "C4+E4", "@Am7", "-" to hold, "." to rest).
#include "tools/synth/MusicRecipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/synth/DrumKit.h"
#include "tools/synth/Instrument.h"
#include "tools/synth/Notes.h"
#include "tools/synth/Reverb.h"

namespace synth {

namespace {

using nlohmann::json;

// Renders a piece of music as a loop whose ringing end is carried over to its beginning.
// Instruments are read first because the tracks look them up by name; ReadSteps turns each track's
// patterns into steps, which are repeated to fill the bars. Notes go to a plain or a ducked bus
// and drums to a third, and the kick times gathered on the way control the ducked bus. After the
// reverb, whatever sounds past the loop's end is added onto its start. One seed counter runs
// through all tracks and drums, so a change early on alters the variation of what follows.
struct Step {
    std::vector<int> notes;  // empty: a rest
    int holds = 0;           // steps the notes are held beyond their own
};

// Splits at any whitespace, so no token is ever empty. A bar line has to stand between spaces to
// be dropped.
std::vector<std::string> Tokens(const std::string& pattern) {
    std::vector<std::string> out;
    std::istringstream in(pattern);
    std::string t;
    while (in >> t)
        if (t != "|") out.push_back(t);  // bar lines are for the reader
    return out;
}

// The octave matters only to chords; single notes are parsed without it. The token must not be
// empty, because its first character is read at once.
bool ParseToken(const std::string& token, int octave, std::vector<int>& notes) {
    notes.clear();
    if (token.front() == '@') return ParseChord(token.substr(1), octave, notes);
    std::istringstream in(token);
    std::string part;
    while (std::getline(in, part, '+')) {
        int midi = 0;
        if (!ParseNote(part, midi)) return false;
        notes.push_back(midi);
    }
    return !notes.empty();
}

bool ReadSteps(const json& track, const std::string& where, std::vector<Step>& steps, std::string& error) {
    const int octave = track.value("octave", 3);
    std::vector<std::string> patterns;
    // "pattern" comes before "patterns", and all of them join into one list of steps, which then
    // repeats as a whole.
    if (track.contains("pattern")) patterns.push_back(track["pattern"].get<std::string>());
    for (const json& p : track.value("patterns", json::array())) patterns.push_back(p.get<std::string>());
    for (const std::string& pattern : patterns) {
        for (const std::string& token : Tokens(pattern)) {
            if (token == ".") {
                steps.push_back({});
            } else if (token == "-") {
                if (steps.empty() || steps.back().notes.empty()) {
                    // a hold after a rest is a rest
                    steps.push_back({});
                    continue;
                }
                size_t i = steps.size() - 1;
                while (i > 0 && steps[i].notes.empty()) --i;
                ++steps[i].holds;
                steps.push_back({});
            } else {
                Step s;
                if (!ParseToken(token, octave, s.notes)) {
                    error = where + ": \"" + token + "\" is neither a note (\"C4\", \"C4+E4\"), a chord (\"@Am7\"), \"-\" nor \".\"";
                    return false;
                }
                steps.push_back(s);
            }
        }
    }
    // Render takes the step index modulo the size of this list, so an empty one must not get
    // through.
    if (steps.empty()) {
        error = where + ": the pattern is empty";
        return false;
    }
    return true;
}

// Small timing and loudness variations, seeded, so that repeats do not sound like a machine.
float Humanize(uint32_t& state, float amount) {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits, divided by 2 to the 24th, give 0 up to just under 1, and the rest
    // stretches that to -amount up to just under amount. A float holds 24 bits exactly, so nothing
    // is rounded up to the limit.
    return (float(state >> 8) / 16777216.0f * 2 - 1) * amount;
}

}  // namespace

bool MusicRecipe::Render(const json& recipe, int sampleRate, StereoBuffer& out, std::string& error) {
    const float bpm = recipe.value("bpm", 120.0f);
    const int bars = recipe.value("bars", 8);
    const int beatsPerBar = recipe.value("beatsPerBar", 4);
    const float swing = recipe.value("swing", 0.0f);  // delays every second half-beat step by this fraction
    // Checked before anything is divided or allocated: with four beats to the bar, the slowest and
    // longest piece allowed is 64 bars at 40 bpm, or 384 seconds.
    if (bpm < 40 || bpm > 240 || bars < 1 || bars > 64) {
        error = "music: bpm must lie in 40..240 and bars in 1..64";
        return false;
    }
    const float beat = 60.0f / bpm;
    // At 120 bpm, 8 bars of 4 beats last 0.5 * 4 * 8 = 16 seconds, which is 705600 frames at 44.1
    // kHz.
    const float loopSeconds = beat * beatsPerBar * bars;
    const size_t loopFrames = size_t(std::lround(loopSeconds * sampleRate));
    // Four more seconds catch the releases and reverb that ring past the loop's end, until they
    // are folded back at the bottom.
    const size_t tailFrames = size_t(sampleRate) * 4;
    // Separate buses, because one gets the ducking gain and the drums get a reverb mix of their
    // own. All have the same length, so they can be summed frame by frame.
    StereoBuffer music(sampleRate, loopFrames + tailFrames), ducked(sampleRate, loopFrames + tailFrames),
        drums(sampleRate, loopFrames + tailFrames);

    std::map<std::string, Instrument> instruments;
    std::map<std::string, bool> ducks;
    // items() only refers to the object it is called on, so the list needs a variable that
    // outlives the loop.
    const json instrumentList = recipe.value("instruments", json::object());
    for (const auto& [name, j] : instrumentList.items()) {
        if (!instruments[name].FromJson(j, "instrument \"" + name + "\"", error)) return false;
        ducks[name] = j.value("duck", false);
    }
    // Only the odd steps of half-beat and quarter-beat grids swing. At 120 bpm with swing 0.3, the
    // half-beat step 1 moves from 0.25 s by 0.3 * 0.5 * 0.5 = 0.075 to 0.325 s.
    auto stepTime = [&](float stepBeats, size_t index) {
        float t = float(index) * stepBeats * beat;
        if (swing > 0 && std::fabs(stepBeats - 0.5f) < 1e-3f && index % 2 == 1) t += swing * 0.5f * beat;
        if (swing > 0 && std::fabs(stepBeats - 0.25f) < 1e-3f && index % 2 == 1) t += swing * 0.25f * beat;
        return t;
    };

    uint32_t seed = recipe.value("seed", 7u);
    const json tracks = recipe.value("tracks", json::array());
    for (size_t ti = 0; ti < tracks.size(); ++ti) {
        const json& track = tracks[ti];
        const std::string where = "track " + std::to_string(ti + 1);
        const std::string name = track.value("instrument", std::string());
        auto it = instruments.find(name);
        if (it == instruments.end()) {
            error = where + ": instrument \"" + name + "\" is not among \"instruments\"";
            return false;
        }
        std::vector<Step> steps;
        if (!ReadSteps(track, where, steps, error)) return false;
        const float stepBeats = track.value("step", 1.0f);
        const float gateFraction = track.value("gate", 0.9f);
        const float velocity = track.value("velocity", 0.8f);
        const float strum = track.value("strum", 0.0f);  // seconds between the notes of a chord
        // The pattern is repeated or cut to fill the bars: 32 beats in steps of 0.5 make 64 steps,
        // so 16 written steps play four times.
        const size_t total = size_t(std::lround(beatsPerBar * bars / stepBeats));
        StereoBuffer& bus = ducks[name] ? ducked : music;
        uint32_t human = seed++ * 9301u;
        for (size_t i = 0; i < total; ++i) {
            const Step& s = steps[i % steps.size()];
            for (size_t n = 0; n < s.notes.size(); ++n) {
                NoteEvent e;
                e.frequency = MidiToFrequency(float(s.notes[n]));
                // The variation can put the first note a little before 0; Instrument::Render then
                // starts it at 0.
                e.start = stepTime(stepBeats, i) + strum * n + Humanize(human, 0.004f);
                // With a step of half a beat at 120 bpm, one hold and a gate of 0.9, the note is
                // held for 0.25 * 1.9 = 0.475 s.
                e.gate = stepBeats * beat * (float(s.holds) + gateFraction);
                e.velocity = velocity * (1 + Humanize(human, 0.08f));
                it->second.Render(bus, e, seed++);
            }
        }
    }

    std::vector<float> kicks;
    for (const json& d : recipe.value("drums", json::array())) {
        const std::string name = d.value("name", std::string());
        if (!DrumKit::Knows(name)) {
            error = "drum \"" + name + "\" is unknown; use kick, snare, clap, hat, openhat, tom, tomlow, rim, shaker or crash";
            return false;
        }
        const float stepBeats = d.value("step", 0.25f);
        const float level = d.value("velocity", 0.8f);
        const float pan = d.value("pan", 0.0f);
        // Drum patterns have one character per step, so spaces and bar lines are simply removed.
        // Here "patterns" come first and "pattern" last, the other way round from the tracks.
        std::string pattern;
        for (const json& p : d.value("patterns", json::array())) pattern += p.get<std::string>();
        if (d.contains("pattern")) pattern += d["pattern"].get<std::string>();
        std::erase(pattern, ' ');
        std::erase(pattern, '|');
        // A drum without a pattern is left out, where a track without one is an error. The modulo
        // below needs at least one character.
        if (pattern.empty()) continue;
        const size_t total = size_t(std::lround(beatsPerBar * bars / stepBeats));
        uint32_t human = seed++ * 7919u;
        for (size_t i = 0; i < total; ++i) {
            const char c = pattern[i % pattern.size()];
            // "X" is an accent, "x" a normal and "o" a soft hit; any other character is a rest.
            // With the default velocity of 0.8, "x" plays at about 0.62.
            const float v = c == 'X' ? 1.0f : c == 'x' ? 0.78f : c == 'o' ? 0.45f : 0.0f;
            if (v <= 0) continue;
            const float t = stepTime(stepBeats, i) + Humanize(human, 0.002f);
            DrumKit::Hit(drums, name, std::max(t, 0.0f), level * v * (1 + Humanize(human, 0.06f)), pan, seed++);
            if (name == "kick") kicks.push_back(t);
        }
    }

    // the ducked bus breathes with the kick: the pumping of dance music
    const float duckAmount = recipe.value("duck", 0.0f);
    const float duckRelease = recipe.value("duckRelease", 0.18f);
    // Hits were gathered drum entry by drum entry, but the loop below walks through them once in
    // order of time.
    std::sort(kicks.begin(), kicks.end());
    size_t k = 0;
    // So far in the past that the gain is 1 until the first kick comes.
    float lastKick = -100;
    for (size_t i = 0; i < ducked.frames(); ++i) {
        const float tl = float(i % loopFrames) / sampleRate;  // the kicks of the next pass duck the tail too
        if (k == kicks.size() && tl < lastKick) {
            // a new pass: the last kick of the one before still breathes out
            k = 0;
            // Moves the last kick to before the new pass: in a 16 s loop a kick at 15.5 becomes
            // -0.5, so at 0.1 s the gain counts 0.6 s since it.
            lastKick -= loopSeconds;
        }
        while (k < kicks.size() && kicks[k] <= tl) lastKick = kicks[k++];
        // With an amount of 0.6 the gain drops to 0.4 on the kick and is back at about 0.78 one
        // release time later. An amount of 0 leaves the bus unchanged.
        const float gain = 1 - duckAmount * std::exp(-(tl - lastKick) / duckRelease);
        music.left[i] += ducked.left[i] * gain;
        music.right[i] += ducked.right[i] * gain;
    }

    ReverbSettings room;
    if (recipe.contains("reverb")) {
        room.mix = recipe["reverb"].value("mix", 0.25f);
        room.roomSize = recipe["reverb"].value("size", 0.7f);
        room.damping = recipe["reverb"].value("damping", 0.45f);
    }
    // The ducked bus is already mixed in, so the reverb also hears the pumping.
    Reverb(room, sampleRate).Process(music);
    // The drums share the room's size and damping but take their own mix, 0.08 unless the recipe
    // says otherwise.
    ReverbSettings drumRoom = room;
    drumRoom.mix = recipe.value("drumReverb", 0.08f);
    Reverb(drumRoom, sampleRate).Process(drums);

    out = StereoBuffer(sampleRate, loopFrames);
    for (size_t i = 0; i < loopFrames + tailFrames; ++i) {
        // Frame loopFrames + 100 lands on frame 100, so the ringing of the end is heard under the
        // start when the loop repeats. A loop shorter than the four-second tail is wrapped around
        // more than once.
        const size_t j = i % loopFrames;
        out.left[j] += music.left[i] + drums.left[i];
        out.right[j] += music.right[i] + drums.right[i];
    }
    return true;
}

}  // namespace synth
