// The game's sounds: the coin streak's pitch and its rate limit, effects switched off, a busy pool, and the clips
// the record is given.
#include "game/core/GameSounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/ListResourcesGame.h"
#include "tests/support/GameFixture.h"

namespace {

struct SoundScene {
    gametest::HeadlessGame game;
    SoundPlayer* sounds = nullptr;
    Modules::ClipRef coin;

    SoundScene() {
        game.ProvideCoreRoles();
        sounds = game.engine->roles().Require<SoundPlayer>();
        coin = sounds->ClipNamed("coin");
        // a coin at game time 0 would read as no coin yet
        game.engine->StepFrame(0.05);
        game.audio().ClearPlays();
    }
    // One coin, then the given seconds pass.
    void Coin(double after) {
        sounds->PlayAudioClipFree(coin, true);
        game.engine->StepFrame(after);
    }
    std::vector<float> Pitches() const {
        std::vector<float> pitches;
        for (const auto& play : game.audio().plays()) pitches.push_back(play.pitch);
        return pitches;
    }
};

void ExpectPitches(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "sound " << i;
}

}  // namespace

TEST(CoinSounds, EveryOtherCoinOfAQuickSeriesSoundsClimbingInPitchUntilAPauseStartsAgain) {
    SoundScene scene;
    ASSERT_TRUE(scene.coin);
    // eight coins 0.05 s apart: one sound in each tenth of a second
    for (int i = 0; i < 8; ++i) scene.Coin(0.05);
    ExpectPitches(scene.Pitches(), {0.75f, 0.79f, 0.83f, 0.87f});

    // the last sound was at 0.35 s, the game is at 0.45 s: a coin at 0.85 s comes after a pause of half a second,
    // so the streak starts again at the lowest pitch and climbs to the highest
    scene.game.engine->StepFrame(0.2);
    scene.game.engine->StepFrame(0.2);
    scene.game.audio().ClearPlays();
    for (int i = 0; i < 8; ++i) scene.Coin(0.1);
    ExpectPitches(scene.Pitches(), {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f, 0.95f});
}

TEST(CoinSounds, WithEffectsOffNothingPlaysAndThePitchStays) {
    SoundScene scene;
    scene.Coin(0.1);
    scene.Coin(0.1);
    const float pitch = Modules::pitchCoin;
    Modules::volumeAction = 0;
    scene.game.audio().ClearPlays();
    for (int i = 0; i < 4; ++i) scene.Coin(0.1);
    scene.sounds->PlayAudioClipFree(Modules::audioButton);
    EXPECT_TRUE(scene.game.audio().plays().empty());
    EXPECT_FLOAT_EQ(Modules::pitchCoin, pitch);
}

TEST(OneShotSounds, WithEveryPlayerBusyANewSoundTakesTheFirst) {
    SoundScene scene;
    const Modules::ClipRef longSound = scene.sounds->ClipNamed("music_menu");
    ASSERT_TRUE(longSound);
    for (size_t i = 0; i < Modules::audioSource.size(); ++i) scene.sounds->PlayAudioClipFree(longSound);
    scene.sounds->PlayAudioClipFree(Modules::audioButton);
    auto sourceOf = [](size_t i) { return Modules::audioSource[i]->GetComponent<engine::AudioSource>(); };
    EXPECT_EQ(sourceOf(0)->clip.Get(), Modules::audioButton.Get());
    EXPECT_EQ(sourceOf(1)->clip.Get(), longSound.Get());
    EXPECT_TRUE(sourceOf(1)->isPlaying());
}

TEST(GameClips, EveryClipOfTheRecordIsASoundTheBuildSynthesizes) {
    const std::filesystem::path recipes = std::filesystem::path(RUNNER_SOURCE_DIR) / "content" / "sounds";
    auto expectRecipe = [&](const char* sound) {
        EXPECT_TRUE(std::filesystem::exists(recipes / (std::string(sound) + ".json"))) << sound;
    };
    for (const ListResourcesGame::ClipEntry& entry : ListResourcesGame::Clips()) expectRecipe(entry.sound);
    for (const ListResourcesGame::ClipListEntry& entry : ListResourcesGame::ClipLists())
        for (const char* sound : entry.sounds) expectRecipe(sound);
}
