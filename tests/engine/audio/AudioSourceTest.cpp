// Sources in a headless run: no device, but every source's state is kept and can be read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <sndfile.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/engine/core/EngineTestUtil.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// Plays generated tones through an audio system that opens no device and reads back what each
// source reports. The fixture steps the engine in frames of 0.05 s, and those steps move the play
// positions, so each expected time is a frame count times 0.05. Sources keep their own state,
// while the system counts the sounds playing now and keeps a record of the starts. The last test
// writes a real WAV file and loads it by name through a second system.
std::unique_ptr<AudioClip> Tone(const std::string& name, double seconds, int rate = 22050) {
    std::vector<int16_t> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(8000 * std::sin(i * 0.05));
    return std::make_unique<AudioClip>(name, rate, 1, std::move(samples));
}

// Members are built in the order written, and each needs the ones above it: the system needs the
// engine, the clip needs the system, and the source needs its player object.
struct AudioFixture : ::testing::Test {
    enginetest::HeadlessEngine e{0.05};
    AudioSystem& audio = e->AddSystem<AudioSystem>(*e.engine, engine::AudioConfig{false, "", 1});
    engine::Handle<AudioClip> half = audio.AddClip(Tone("half", 0.5));
    engine::GameObject* player = e->CreateObject("Player");
    AudioSource* source = player->AddComponent<AudioSource>();
};

}  // namespace

TEST_F(AudioFixture, HeadlessRunsOpenNoDeviceYetAClipPlaysForItsLengthOverItsPitch) {
    EXPECT_FALSE(audio.hasDevice());
    struct Case {
        float pitch;
        int framesStillPlaying;  // frames of 0.05 s
    };
    // The clip lasts 0.5 s divided by pitch: 10 frames at pitch 1, 5 at pitch 2 and 20 at pitch
    // 0.5. Each count is one frame short of the end, so the next single step must finish the
    // sound.
    for (const Case c : {Case{1, 9}, Case{2, 4}, Case{0.5f, 19}}) {
        source->clip = half;
        source->pitch = c.pitch;
        source->Play();
        e->StepFrames(c.framesStillPlaying);
        EXPECT_TRUE(source->isPlaying()) << c.pitch;
        e->StepFrames(1);
        EXPECT_FALSE(source->isPlaying()) << c.pitch;
    }
}

TEST_F(AudioFixture, LoopsPlayOnWhatTheVolumeAndTheTimeScaleUntilStopped) {
    source->clip = half;
    source->loop = true;
    source->volume = 0;  // music switched off keeps running silently
    source->Play();
    e->time().timeScale = 0;  // sound is not game time
    e->StepFrames(13);
    EXPECT_TRUE(source->isPlaying());
    // 13 frames are 0.65 s; one full pass of the 0.5 s clip leaves 0.15 s into the second.
    EXPECT_NEAR(source->time(), 0.15, 1e-6);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioFixture, PlayStartsOverAndTheRecordShowsEachStartWithItsPitch) {
    source->clip = half;
    source->pitch = 0.79f;
    source->Play();
    // Moves the position to about 0.2 s times the pitch, so the zero below can only come from the
    // second Play.
    e->StepFrames(4);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    ASSERT_EQ(audio.plays().size(), 2u);
    EXPECT_EQ(audio.plays().back().clip, "half");
    EXPECT_FLOAT_EQ(audio.plays().back().pitch, 0.79f);
    EXPECT_FALSE(audio.plays().back().oneShot);
}

TEST_F(AudioFixture, OneShotsLayerOverTheClipWithoutTouchingIt) {
    auto blip = audio.AddClip(Tone("blip", 0.1));
    source->clip = half;
    source->loop = true;
    source->Play();
    source->PlayOneShot(blip);
    source->PlayOneShot(blip, 0.5f);
    EXPECT_EQ(source->oneShotCount(), 2u);
    // The looping clip and the two one-shots each count as a playing sound.
    EXPECT_EQ(audio.playingCount(), 3u);
    EXPECT_EQ(source->clip, half);
    // 0.15 s is longer than the 0.1 s blip, so both one-shots end while the loop goes on.
    e->StepFrames(3);
    EXPECT_EQ(source->oneShotCount(), 0u);
    EXPECT_TRUE(source->isPlaying());
    // The newest record is the second one-shot, which was given its own volume of 0.5.
    EXPECT_FLOAT_EQ(audio.plays().back().volume, 0.5f);
}

TEST_F(AudioFixture, HidingTheObjectStopsItsSoundsAndShowingItPlaysAgainWhenAskedTo) {
    source->clip = half;
    source->loop = true;
    source->playOnAwake = true;
    source->Play();
    // Hiding takes effect at once; no frame is stepped before the check.
    player->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // an inactive source cannot start
    EXPECT_FALSE(source->isPlaying());
    // Showing the object starts the source without a call to Play, because playOnAwake is set.
    player->SetActive(true);
    EXPECT_TRUE(source->isPlaying());

    e->Destroy(player);
    e->StepFrame();
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(AudioFixture, ClipsLoadByNameFromTheClipFolderAndBadNamesAreRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("runner_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open((dir / "coin.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    // A quarter second of stereo: 11025 frames of two interleaved samples, 22050 values. The write
    // below counts frames, not values.
    std::vector<short> frames(44100 / 4 * 2, 1000);
    sf_writef_short(f, frames.data(), 44100 / 4);
    sf_close(f);

    // Built directly with the folder as its clip path, apart from the fixture's system, whose path
    // is empty.
    AudioSystem folder(*e.engine, engine::AudioConfig{false, dir.string(), 1});
    auto coin = folder.LoadClip("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->channels(), 2);
    EXPECT_NEAR(coin->length(), 0.25, 1e-6);
    EXPECT_EQ(folder.LoadClip("coin"), coin);  // loaded once
    EXPECT_FALSE(folder.LoadClip("../coin"));
    EXPECT_FALSE(folder.LoadClip("missing"));
    // A clip that cannot be found leaves its name in the engine's log as well as giving an empty
    // handle.
    EXPECT_TRUE(e->log().Contains("missing"));
    fs::remove_all(dir);
}
