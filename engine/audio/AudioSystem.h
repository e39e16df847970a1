// Sound for the engine: clips by name, the device (none when headless) and the clock of every source.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace engine {

class AudioSource;
class Engine;

struct AudioConfig {
    // Headless runs open no device; sources still keep their state, so tests can see what plays.
    bool openDevice = true;
    // Where LoadClip looks for "<name>.wav" (the program hands in its content's sound folder); empty loads none.
    std::string clipFolder;
    float masterVolume = 1;
};

class AudioSystem : public EngineSystem {
public:
    AudioSystem(Engine& engine, AudioConfig config = {});
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    bool hasDevice() const { return output_ != nullptr; }
    AudioOutput* output() const { return output_.get(); }

    // A clip by content name ("click" reads click.wav from the clip folder), loaded once; empty when missing.
    Handle<AudioClip> LoadClip(const std::string& name);
    // Takes a clip made in code; a clip of the same name is replaced.
    Handle<AudioClip> AddClip(std::unique_ptr<AudioClip> clip);
    Handle<AudioClip> FindClip(const std::string& name) const;
    const std::string& clipFolder() const { return folder_; }

    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    // Every start of a sound, newest last (a bounded record for tests and logs).
    struct PlayRecord {
        std::string clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
        double unscaledTime = 0;
    };
    const std::deque<PlayRecord>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    size_t playingCount() const;

    // Sources come and go with their components.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void NotePlay(const AudioClip& clip, float volume, float pitch, bool loop, bool oneShot);

    // Moves every source's voices on by the frame's unscaled time: sound does not stop with the time scale.
    void OnFrameEnd(Engine& engine) override;

private:
    Engine& engine_;
    std::unique_ptr<AudioOutput> output_;
    std::string folder_;
    float masterVolume_ = 1;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource*> advancing_;
    std::deque<PlayRecord> plays_;
    std::map<std::string, bool> missingLogged_;
};

}  // namespace engine
