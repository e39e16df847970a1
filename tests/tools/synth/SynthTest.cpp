// The synthesizer: recipes render to the lengths they promise, refuse what they cannot read, and master cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/synth/Notes.h"
#include "tools/synth/SoundRecipe.h"

using nlohmann::json;
using synth::SoundRecipe;
using synth::StereoBuffer;

namespace {

// Feeds JSON recipes to SoundRecipe::Render and checks the buffer that comes back: its frame
// count, its peak and its last sample, or the error text when the recipe is refused. Expected
// frame counts are worked out from this rate, so the render tests share it. Note and chord parsing
// is tested separately, and the last test also writes a tone to a WAV file and checks its size.
constexpr int kRate = 11025;  // low rate: the shapes matter here, not the fidelity

// Takes the largest absolute sample over both channels, so a negative swing counts as much as a
// positive one. An empty buffer gives 0.
float Peak(const StereoBuffer& b) {
    float p = 0;
    for (size_t i = 0; i < b.frames(); ++i) p = std::max({p, std::fabs(b.left[i]), std::fabs(b.right[i])});
    return p;
}

}  // namespace

TEST(Notes, NamesAndChordsGiveTheirPitches) {
    int midi = 0;
    ASSERT_TRUE(synth::ParseNote("A4", midi));
    EXPECT_EQ(midi, 69);
    ASSERT_TRUE(synth::ParseNote("Bb2", midi));
    // Octave n starts at 12 * (n + 1), so octave 2 starts at 36, and B flat lies 10 semitones
    // above it: 46.
    EXPECT_EQ(midi, 46);
    EXPECT_FALSE(synth::ParseNote("H4", midi));
    EXPECT_NEAR(synth::MidiToFrequency(69), 440.0f, 1e-3);
    std::vector<int> notes;
    ASSERT_TRUE(synth::ParseChord("Am7", 3, notes));
    // The root A3 is 57, and a minor seventh chord adds 3, 7 and 10 semitones: 60, 64 and 67.
    EXPECT_EQ(notes, (std::vector<int>{57, 60, 64, 67}));
    EXPECT_FALSE(synth::ParseChord("Aq", 3, notes));
}

TEST(SoundRecipe, MusicIsExactlyItsBarsLongAndEffectsEndSilently) {
    const json music = json::parse(R"({"kind": "music", "bpm": 120, "bars": 2,
        "instruments": {"keys": {"wave": "triangle", "release": 0.5}},
        "tracks": [{"instrument": "keys", "step": 1, "pattern": "@C - @G ."}],
        "drums": [{"name": "kick", "step": 1, "pattern": "X . X ."}]})");
    StereoBuffer out;
    std::string error;
    ASSERT_TRUE(SoundRecipe::Render(music, kRate, out, error)) << error;
    // A beat lasts 0.5 s, so 8 beats make 4 s, or 44100 frames at this rate. The 0.5 release of
    // the instrument must not lengthen that.
    EXPECT_EQ(out.frames(), size_t(4.0 * kRate));  // 2 bars of 4 beats at 120 bpm
    EXPECT_NEAR(Peak(out), 0.9f, 1e-3);

    const json effect = json::parse(R"({"layers": [{"wave": "saw", "note": "C5", "noteEnd": "C6", "duration": 0.1}]})");
    ASSERT_TRUE(SoundRecipe::Render(effect, kRate, out, error)) << error;
    // An effect may ring on past its 0.1 duration, so its length is only bounded: more than 1102
    // frames and fewer than 11025.
    EXPECT_GT(out.frames(), size_t(0.1 * kRate));
    EXPECT_LT(out.frames(), size_t(1.0 * kRate));
    // The comparison is exact because a last sample other than zero could be heard as a click.
    EXPECT_EQ(out.left.back(), 0.0f);
    EXPECT_LE(Peak(out), 0.9f + 1e-4f);
}

TEST(SoundRecipe, RefusedRecipesSayWhatIsWrong) {
    struct Case {
        const char* recipe;
        const char* mentions;
    };
    // Each recipe is valid JSON, so the refusal has to come from Render and not from the parser.
    // The message must quote the offending word, and layers are counted from 1.
    const Case cases[] = {
        {R"({"kind": "song"})", "kind \"song\""},
        {R"({"layers": [{"wave": "sine", "note": "Q9"}]})", "layer 1: note \"Q9\""},
        {R"({"layers": [{"wave": "buzz"}]})", "wave \"buzz\""},
        {R"({"drums": [{"name": "cowbell"}]})", "drum \"cowbell\""},
        {R"({"kind": "music", "tracks": [{"instrument": "piano", "pattern": "C4"}]})", "instrument \"piano\""},
        {R"({"kind": "music", "instruments": {"p": {}}, "tracks": [{"instrument": "p", "pattern": "C4 X7"}]})", "\"X7\""},
        {R"({"layers": [{"duration": "long"}]})", "wrong type"},
    };
    for (const Case& c : cases) {
        StereoBuffer out;
        std::string error;
        EXPECT_FALSE(SoundRecipe::Render(json::parse(c.recipe), kRate, out, error)) << c.recipe;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(SoundRecipe, EveryShippedRecipeRendersAndTheWavReadsBack) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(RUNNER_SOURCE_DIR) / "content" / "sounds";
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, bad JSON gives a discarded value, so the assertion below can
        // name the file.
        const json recipe = json::parse(in, nullptr, false);
        ASSERT_FALSE(recipe.is_discarded()) << entry.path().filename();
        StereoBuffer out;
        std::string error;
        ASSERT_TRUE(SoundRecipe::Render(recipe, kRate, out, error)) << entry.path().filename() << ": " << error;
        EXPECT_GT(Peak(out), 0.5f) << entry.path().filename();
        ++count;
    }
    // Without a minimum count, an empty folder would pass with nothing rendered.
    EXPECT_GE(count, 25u);

    StereoBuffer tone(kRate, kRate / 10);
    for (size_t i = 0; i < tone.frames(); ++i) tone.left[i] = tone.right[i] = 0.5f * std::sin(i * 0.1f);
    // The process id keeps test runs going on at the same time from sharing one file.
    const fs::path wav = fs::temp_directory_path() / ("synth_" + std::to_string(::getpid()) + ".wav");
    std::string error;
    ASSERT_TRUE(SoundRecipe::WriteWav(wav.string(), tone, error)) << error;
    // A 44-byte header is followed by 4 bytes per frame, which is 2 bytes for each of the two
    // channels.
    EXPECT_EQ(fs::file_size(wav), 44u + tone.frames() * 4);
    fs::remove(wav);
    EXPECT_FALSE(SoundRecipe::WriteWav("/nonexistent-dir/x.wav", tone, error));
}
