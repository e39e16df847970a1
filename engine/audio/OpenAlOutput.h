// The audio device through OpenAL Soft: a pool of sources and one buffer per clip.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class OpenAlOutput : public AudioOutput {
public:
    // Opens the default device; null with error set when there is none.
    static std::unique_ptr<OpenAlOutput> Open(std::string& error);
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;
    ~OpenAlOutput() override;

    VoiceId Start(const AudioClip& clip, double offset, bool loop, float volume, float pitch) override;
    void Change(VoiceId voice, bool loop, float volume, float pitch) override;
    void Stop(VoiceId voice) override;
    void SetMasterVolume(float volume) override;
    void Forget(const AudioClip& clip) override;

    static constexpr int kSources = 32;

private:
    OpenAlOutput() = default;
    unsigned BufferFor(const AudioClip& clip);
    int FindSource(VoiceId voice) const;

    void* device_ = nullptr;   // ALCdevice, kept opaque so that only this file's source sees OpenAL
    void* context_ = nullptr;  // ALCcontext
    struct Source {
        unsigned name = 0;
        VoiceId voice = 0;
    };
    std::vector<Source> sources_;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
