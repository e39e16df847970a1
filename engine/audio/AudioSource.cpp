// Playback state of a source, kept here whether or not a device sounds it.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Keeps the state of one looping or single main voice and a list of one-shots, and mirrors it to
// the device when there is one. Starting a voice registers the source with the audio system, which
// then calls Advance each frame; Advance moves positions by elapsed time and ends voices by clip
// length, without asking the device. Disabling stops every voice and unregisters the source.
float Gain(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
// pitch is a playback speed: kept within what OpenAL plays
float Speed(float pitch) { return std::clamp(pitch, 0.01f, 4.0f); }

}  // namespace

const FieldTable<AudioSource>& AudioSource::Fields() {
    static const FieldTable<AudioSource> table = FieldTable<AudioSource>("AudioSource")
        .Add("clip", &AudioSource::clip)
        .Add("loop", &AudioSource::loop)
        .Add("volume", &AudioSource::volume, FieldRange::Between(0, 1))
        // what Speed plays; a value outside would be changed silently
        .Add("pitch", &AudioSource::pitch, FieldRange::Between(0.01, 4))
        .Add("playOnAwake", &AudioSource::playOnAwake);
    return table;
}

AudioSystem* AudioSource::System() const { return engine().GetSystem<AudioSystem>(); }

void AudioSource::Play() {
    // Stopped before the checks, so a call with no clip or on a disabled source still silences
    // what was playing.
    StopVoice(main_);
    if (!clip || !IsActiveAndEnabled()) return;
    main_->clip = clip;
    StartVoice(main_, loop, Gain(volume), false);
}

void AudioSource::Stop() { StopVoice(main_); }

void AudioSource::PlayOneShot(Handle<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    Voice v;
    v.clip = oneShot;
    v.volumeScale = std::max(volumeScale, 0.0f);
    // With volume 0.5 and a scale of 0.5 the voice starts at gain 0.25.
    StartVoice(v, false, Gain(volume) * v.volumeScale, true);
    oneShots_->push_back(v);
}

void AudioSource::StartVoice(Voice& v, bool looping, float gain, bool oneShot) {
    AudioSystem* system = System();
    v.active = true;
    v.position = 0;
    // An id of 0 means nothing sounds on the device; the voice stays active and its position still
    // advances.
    v.id = 0;
    if (system) {
        if (!registered_) {
            system->Register(*this);
            registered_ = true;
        }
        system->NotePlay(*v.clip, gain, pitch, looping, oneShot);
        if (AudioOutput* out = system->output()) v.id = out->Start(*v.clip, 0, looping, gain, Speed(pitch));
    }
    // The raw pitch is stored, not the clamped one, because AdvanceVoice compares it with the raw
    // field.
    v.sentLoop = looping;
    v.sentVolume = gain;
    v.sentPitch = pitch;
}

void AudioSource::StopVoice(Voice& v) {
    if (v.id)
        if (AudioSystem* system = System())
            if (AudioOutput* out = system->output()) out->Stop(v.id);
    v.id = 0;
    v.active = false;
    v.position = 0;
}

bool AudioSource::AdvanceVoice(Voice& v, double seconds, bool looping, float gain, AudioOutput* output) {
    const AudioClip* c = v.clip.Get();
    if (!c || c->length() <= 0) return false;
    // Sends a change only when a setting differs from what was last sent, so edits to the public
    // fields reach a sounding voice on the next frame.
    if (output && v.id && (looping != v.sentLoop || gain != v.sentVolume || pitch != v.sentPitch)) {
        output->Change(v.id, looping, gain, Speed(pitch));
        v.sentLoop = looping;
        v.sentVolume = gain;
        v.sentPitch = pitch;
    }
    v.position += seconds * Speed(pitch);
    if (v.position < c->length()) return true;
    if (looping) {
        // Keeps the overshoot: in a 2 s clip, position 2.1 wraps to 0.1, even if one step spans
        // several loops.
        v.position = std::fmod(v.position, c->length());
        return true;
    }
    return false;
}

void AudioSource::Advance(double seconds, AudioOutput* output) {
    if (main_->active && !AdvanceVoice(main_, seconds, loop, Gain(volume), output)) {
        if (output && main_->id) output->Stop(main_->id);
        main_->id = 0;
        main_->active = false;
        main_->position = 0;
    }
    std::erase_if(oneShots_.get(), [&](Voice& v) {
        // The gain is recomputed each frame, so changing the source's volume also affects
        // one-shots already playing.
        if (AdvanceVoice(v, seconds, false, Gain(volume) * v.volumeScale, output)) return false;
        if (output && v.id) output->Stop(v.id);
        return true;
    });
}

void AudioSource::ForgetSystem() {
    // Drops the voices without stopping them on the device; a later start can register again
    // because the flag is cleared.
    main_ = Voice{};
    oneShots_->clear();
    registered_ = false;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    StopVoice(main_);
    // Voices are stopped before the list is cleared, since their device ids are lost with it.
    for (Voice& v : oneShots_.get()) StopVoice(v);
    oneShots_->clear();
    if (registered_)
        if (AudioSystem* system = System()) system->Unregister(*this);
    registered_ = false;
}

void AudioSource::OnDestroy() { OnDisable(); }

}  // namespace engine
