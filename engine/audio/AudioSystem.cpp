// Clip loading, the device choice and the per-frame clock of the sources.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Content names are plain words: nothing that could climb out of the clip folder.
bool IsPlainName(const std::string& name) {
    // An empty name or one over 64 characters is refused; '.' and '/' fail the character test
    // below.
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, AudioConfig config)
    : engine_(engine), folder_(config.clipFolder) {
    if (config.openDevice) {
        std::string error;
        output_ = OpenAlOutput::Open(error);
        // A failed open is logged and leaves output_ null, the same state as a headless run.
        if (!output_) engine_.log().Info(error);
    }
    SetMasterVolume(config.masterVolume);
}

AudioSystem::~AudioSystem() {
    // ForgetSystem does not call Unregister, so the list is not changed while it is walked.
    for (AudioSource* s : sources_) s->ForgetSystem();
    sources_.clear();
    // Reset by hand because clips_ is declared after output_ and would otherwise be destroyed
    // first, while the device could still hold buffers for those clips.
    output_.reset();
}

Handle<AudioClip> AudioSystem::LoadClip(const std::string& name) {
    // The lookup comes before the name check, so a clip added in code is found even under a name
    // that LoadClip would refuse to read.
    if (Handle<AudioClip> known = FindClip(name)) return known;
    if (!IsPlainName(name)) {
        engine_.log().Info("audio: \"" + name + "\" is not a clip name; use letters, digits, '_' and '-'");
        return {};
    }
    // This text stands when the folder is empty; otherwise a failed Load replaces it.
    std::string error = "audio: no sound folder; \"" + name + "\" cannot be loaded";
    auto clip = folder_.empty() ? nullptr : AudioClip::Load(folder_ + "/" + name + ".wav", name, error);
    if (!clip) {
        // A missing clip is logged once per name, but each call tries the file again.
        if (!missingLogged_[name]) engine_.log().Info(error);
        missingLogged_[name] = true;
        return {};
    }
    return AddClip(std::move(clip));
}

Handle<AudioClip> AudioSystem::AddClip(std::unique_ptr<AudioClip> clip) {
    if (!clip) return {};
    const std::string name = clip->name();
    auto& slot = clips_[name];
    // Must run while the old clip still exists, as the assignment below destroys it.
    if (slot && output_) output_->Forget(*slot);
    slot = std::move(clip);
    engine_.tree().registry().Add(*slot);
    return Handle<AudioClip>(slot.get());
}

Handle<AudioClip> AudioSystem::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? Handle<AudioClip>() : Handle<AudioClip>(it->second.get());
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (output_) output_->SetMasterVolume(masterVolume_);
}

size_t AudioSystem::playingCount() const {
    size_t n = 0;
    // A source with its main clip and two one-shots playing counts as 3.
    for (const AudioSource* s : sources_) n += (s->isPlaying() ? 1 : 0) + s->oneShotCount();
    return n;
}

void AudioSystem::Register(AudioSource& source) {
    // A duplicate entry would advance the source twice per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::NotePlay(const AudioClip& clip, float volume, float pitch, bool loop, bool oneShot) {
    plays_.push_back({clip.name(), volume, pitch, loop, oneShot, engine_.time().unscaledTime});
    // Holds at most 256 records: the 257th pushes out the oldest.
    if (plays_.size() > 256) plays_.pop_front();
}

void AudioSystem::OnFrameEnd(Engine& engine) {
    const double dt = engine.time().unscaledDeltaTime;
    // a copy: a source that ends may be unregistered by a later call; the buffer is kept between frames
    advancing_.assign(sources_.begin(), sources_.end());
    for (AudioSource* s : advancing_) s->Advance(dt, output_.get());
    advancing_.clear();
}

}  // namespace engine
