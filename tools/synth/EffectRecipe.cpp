// Layers are rendered one by one, each note possibly repeated as an arpeggio, then the room is added.
#include "tools/synth/EffectRecipe.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/DrumKit.h"
#include "tools/synth/FormantVoice.h"
#include "tools/synth/Instrument.h"
#include "tools/synth/Notes.h"
#include "tools/synth/Reverb.h"

namespace synth {

namespace {

using nlohmann::json;

// Renders a JSON sound effect by adding its parts into one buffer: first the instrument layers,
// then the drum hits, then the voice. Each part moves `end` to the latest moment it needs, the
// buffer is cut to that length, and the reverb runs last over the sum. One seed counter advances
// with each note and hit, so the order of the parts decides their random variation. The first bad
// part stops the work and leaves the buffer as far as it was rendered.
bool Pitch(const json& layer, const char* noteKey, const char* freqKey, float& out, const std::string& where,
           std::string& error) {
    // Zero means that neither key was given: Render turns it into 440 Hz for the start pitch and
    // into no sweep for the end pitch. When both keys are there, the note name wins.
    out = 0;
    if (layer.contains(noteKey)) {
        int midi = 0;
        const std::string name = layer[noteKey].get<std::string>();
        if (!ParseNote(name, midi)) {
            error = where + ": " + noteKey + " \"" + name + "\" is no note; write it like \"C4\", \"F#5\" or \"Bb3\"";
            return false;
        }
        out = MidiToFrequency(float(midi));
    } else if (layer.contains(freqKey)) {
        out = layer[freqKey].get<float>();
    }
    return true;
}

}  // namespace

bool EffectRecipe::Render(const json& recipe, int sampleRate, StereoBuffer& out, std::string& error) {
    // The Resize at the end can only shorten the buffer, so twelve seconds is the longest an
    // effect can get.
    out = StereoBuffer(sampleRate, size_t(sampleRate) * 12);
    float end = 0;
    uint32_t seed = recipe.value("seed", 1u);
    const json layers = recipe.value("layers", json::array());
    for (size_t li = 0; li < layers.size(); ++li) {
        const json& layer = layers[li];
        const std::string where = "layer " + std::to_string(li + 1);
        Instrument instrument;
        if (!instrument.FromJson(layer, where, error)) return false;
        NoteEvent note;
        float endFrequency = 0;
        if (!Pitch(layer, "note", "freq", note.frequency, where, error)) return false;
        if (!Pitch(layer, "noteEnd", "freqEnd", endFrequency, where, error)) return false;
        if (note.frequency <= 0) note.frequency = 440;
        note.frequencyEnd = endFrequency;
        note.sweepTime = layer.value("sweepTime", 0.0f);
        note.start = layer.value("start", 0.0f);
        note.gate = layer.value("duration", 0.2f);
        note.velocity = layer.value("velocity", 1.0f);
        const json repeat = layer.value("repeat", json::object());
        // A count of 0 still plays the note once, and 100 plays it 32 times.
        const int count = std::clamp(repeat.value("count", 1), 1, 32);
        const float every = repeat.value("every", 0.1f);
        const float transpose = repeat.value("transpose", 0.0f);
        const float fade = repeat.value("fade", 1.0f);
        const std::vector<float> steps = repeat.value("steps", std::vector<float>());
        for (int r = 0; r < count; ++r) {
            NoteEvent n = note;
            // A list of steps takes the place of transpose and is cycled: steps 0, 4, 7 with a
            // count of 5 play 0, 4, 7, 0, 4. Without steps, a transpose of 2 climbs 0, 2, 4, 6
            // semitones.
            const float semis = steps.empty() ? transpose * r : steps[size_t(r) % steps.size()];
            n.frequency *= std::pow(2.0f, semis / 12.0f);
            // The end pitch moves by the same ratio as the start, so the sweep keeps its musical
            // interval on each repeat.
            if (n.frequencyEnd > 0) n.frequencyEnd *= std::pow(2.0f, semis / 12.0f);
            n.start += every * r;
            // A fade of 0.5 gives 1, 0.5, 0.25 times the velocity. The first note is never faded,
            // because any number to the power 0 is 1.
            n.velocity *= std::pow(fade, float(r));
            instrument.Render(out, n, seed++);
            end = std::max(end, n.start + instrument.Length(n.gate));
        }
    }
    for (const json& d : recipe.value("drums", json::array())) {
        const std::string name = d.value("name", std::string());
        if (!DrumKit::Knows(name)) {
            error = "drum \"" + name + "\" is unknown; use kick, snare, clap, hat, openhat, tom, tomlow, rim, shaker or crash";
            return false;
        }
        const float t = d.value("time", 0.0f);
        DrumKit::Hit(out, name, t, d.value("velocity", 1.0f), d.value("pan", 0.0f), seed++);
        // Each hit reserves a flat 1.5 seconds here, whatever the drum's own length.
        end = std::max(end, t + 1.5f);
    }
    if (recipe.contains("voice")) {
        FormantVoice voice;
        if (!voice.FromJson(recipe["voice"], error)) return false;
        end = std::max(end, voice.Render(out));
    }
    // Without a "reverb" entry the room still runs, with the default settings.
    ReverbSettings room;
    if (recipe.contains("reverb")) {
        room.mix = recipe["reverb"].value("mix", 0.2f);
        room.roomSize = recipe["reverb"].value("size", 0.6f);
        room.damping = recipe["reverb"].value("damping", 0.4f);
        // Extra time for the room to ring out: a size of 0.6 adds 0.4 + 0.72 = 1.12 seconds.
        end += 0.4f + room.roomSize * 1.2f;
    }
    // This must come before the reverb, so that the silent frames kept at the end are there for
    // its tail to fill.
    out.Resize(std::min(out.frames(), size_t((end + 0.05f) * sampleRate)));
    Reverb(room, sampleRate).Process(out);
    return true;
}

}  // namespace synth
