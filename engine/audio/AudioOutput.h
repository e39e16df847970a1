// A device that sounds voices; the audio system keeps the state and tells the device what to play.
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

class AudioOutput {
public:
    using VoiceId = uint32_t;  // 0 means none
    virtual ~AudioOutput() = default;
    // Starts the clip at an offset in seconds; returns 0 when no voice is free.
    virtual VoiceId Start(const AudioClip& clip, double offset, bool loop, float volume, float pitch) = 0;
    virtual void Change(VoiceId voice, bool loop, float volume, float pitch) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // The clip is going away: release what the device holds for it.
    virtual void Forget(const AudioClip& clip) = 0;
};

}  // namespace engine
