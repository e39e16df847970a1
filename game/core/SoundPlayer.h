// Role: the game's sounds, one-shot effects from a pool of players and looping sounds on objects.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/core/Modules.h"

namespace engine {
class GameObject;
}

class SoundPlayer {
public:
    static constexpr std::string_view kRoleName = "sounds";
    virtual ~SoundPlayer() = default;

    // A one-shot effect; a coin sound (typeCoin) climbs in pitch through a quick streak. Silent with effects off.
    virtual void PlayAudioClipFree(const Modules::ClipRef& audio, bool typeCoin = false) = 0;
    // A sound by its content name, as chunk content names its sounds; empty when there is no such sound.
    virtual Modules::ClipRef ClipNamed(const std::string& clipName) = 0;
    // A looping sound on an object: music (typeBackground) at the music volume, others at the effects volume.
    virtual void PlayAudioClipLoop(const Modules::ClipRef& audio, engine::GameObject& tran, bool typeBackground = true,
                                   bool playAwake = true) = 0;
    virtual void StopAudioClipLoop(engine::GameObject& tran) = 0;
    // The run's music, looped on the sound holder and replacing the music that played.
    virtual void PlayMusic(const Modules::ClipRef& audio) = 0;
};
