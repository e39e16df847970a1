// The game's sounds: a pool of one-shot players with the coin streak's rising pitch, and looping sounds on objects.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/core/SoundPlayer.h"

namespace engine {
class AudioSource;
}

class GameSounds : public engine::ComponentOf<GameSounds>, public SoundPlayer {
public:
    // One-shot players made under this object when it wakes; a sound that finds all busy takes the first.
    int32_t players = 8;

    void Awake() override;

    void PlayAudioClipFree(const Modules::ClipRef& audio, bool typeCoin = false) override;
    Modules::ClipRef ClipNamed(const std::string& clipName) override;
    void PlayAudioClipLoop(const Modules::ClipRef& audio, engine::GameObject& tran, bool typeBackground = true,
                           bool playAwake = true) override;
    void StopAudioClipLoop(engine::GameObject& tran) override;
    void PlayMusic(const Modules::ClipRef& audio) override;

private:
    // False when the coin sound is skipped (too soon after the last one); else moves the streak's pitch on.
    bool StepCoinPitch();
    void PlayOnFreePlayer(const Modules::ClipRef& audio, float pitch);
    engine::AudioSource* FreePlayer();

    Modules::ObjectRef music_;
};
