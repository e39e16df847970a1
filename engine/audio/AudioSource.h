// A sound player on an object: one clip with loop, volume and pitch, plus one-shots layered on top.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"

namespace engine {

class AudioSystem;

// A copy takes the settings, not the sounds playing.
class AudioSource : public ComponentOf<AudioSource> {
public:
    static const FieldTable<AudioSource>& Fields();

    Handle<AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0 to 1; a source at 0 keeps playing silently
    float pitch = 1;   // also the playback speed
    bool playOnAwake = false;  // plays the clip each time the object is enabled

    // Starts the clip from its beginning, replacing what this source played.
    void Play();
    void Stop();
    bool isPlaying() const { return main_->active; }
    // Seconds into the clip.
    double time() const { return main_->position; }
    // Plays a clip once over whatever plays, at this source's volume times the scale; loop and clip untouched.
    void PlayOneShot(Handle<AudioClip> oneShot, float volumeScale = 1);
    size_t oneShotCount() const { return oneShots_->size(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the audio system once per frame.
    void Advance(double seconds, AudioOutput* output);
    // The audio system is going away before this source.
    void ForgetSystem();

private:
    struct Voice {
        bool active = false;
        Handle<AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        AudioOutput::VoiceId id = 0;
        bool sentLoop = false;
        float sentVolume = -1, sentPitch = -1;
    };
    AudioSystem* System() const;
    void StartVoice(Voice& v, bool looping, float gain, bool oneShot);
    void StopVoice(Voice& v);
    // False when the voice has reached its end.
    bool AdvanceVoice(Voice& v, double seconds, bool looping, float gain, AudioOutput* output);

    NotCopied<Voice> main_;
    NotCopied<std::vector<Voice>> oneShots_;
    NotCopied<bool> registered_;
};

}  // namespace engine
