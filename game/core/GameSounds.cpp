// One-shot players, the coin streak and looping sounds, at the volumes the player's settings give.
#include "game/core/GameSounds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace {

// The clock adds up frame times, so a gap of exactly 0.1 s can read a hair short; half a millisecond is far below
// any frame and keeps "at least" meaning at least.
constexpr float kClockSlack = 0.0005f;

bool AtLeast(float elapsed, float seconds) {
    return elapsed >= seconds - kClockSlack;
}

}  // namespace

void GameSounds::Awake() {
    Modules::audioSource.clear();
    for (int32_t i = 0; i < players; ++i) {
        engine::GameObject* player = engine().CreateObject("AudioSource", &gameObject());
        player->AddComponent<engine::AudioSource>();
        Modules::audioSource.push_back(player);
    }
    music_ = engine().CreateObject("Music", &gameObject());
}

void GameSounds::PlayAudioClipFree(const Modules::ClipRef& audio, bool typeCoin) {
    if (!audio || Modules::volumeAction < 1) return;
    if (typeCoin && !StepCoinPitch()) return;
    PlayOnFreePlayer(audio, typeCoin ? Modules::pitchCoin : 1.0f);
    if (typeCoin) Modules::oldTimePlayCoin = static_cast<float>(engine().time().time);
}

bool GameSounds::StepCoinPitch() {
    const auto now = static_cast<float>(engine().time().time);
    // at most one coin sound in a tenth of a second; 0 is no coin sound yet
    if (Modules::oldTimePlayCoin > 0.0f && !AtLeast(now - Modules::oldTimePlayCoin, 0.1f)) return false;
    // a pause of half a second starts a new streak at the lowest pitch
    if (Modules::oldTime == 0.0f || AtLeast(now - Modules::oldTime, 0.5f))
        Modules::pitchCoin = Modules::minPitchCoin;
    else
        Modules::pitchCoin = std::min(Modules::maxPitchCoin, Modules::pitchCoin + Modules::numChangePith);
    Modules::oldTime = now;
    return true;
}

Modules::ClipRef GameSounds::ClipNamed(const std::string& clipName) {
    auto* audio = engine().GetSystem<engine::AudioSystem>();
    return audio && !clipName.empty() ? audio->LoadClip(clipName) : Modules::ClipRef();
}

engine::AudioSource* GameSounds::FreePlayer() {
    engine::AudioSource* first = nullptr;
    for (const Modules::ObjectRef& ref : Modules::audioSource) {
        engine::GameObject* object = ref.Get();
        auto* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
        if (!source) continue;
        if (!source->isPlaying()) return source;
        if (!first) first = source;
    }
    return first;
}

void GameSounds::PlayOnFreePlayer(const Modules::ClipRef& audio, float pitch) {
    if (!audio) return;
    engine::AudioSource* source = FreePlayer();
    if (!source) return;
    source->clip = audio;
    source->loop = false;
    source->pitch = pitch;
    source->volume = 1.0f;
    source->Play();
}

void GameSounds::PlayAudioClipLoop(const Modules::ClipRef& audio, engine::GameObject& tran, bool typeBackground,
                                   bool playAwake) {
    auto* source = tran.GetComponent<engine::AudioSource>();
    if (!source) source = tran.AddComponent<engine::AudioSource>();
    source->clip = audio;
    // music keeps running silently while it is switched off, so switching it on restarts it
    source->volume = static_cast<float>(typeBackground ? Modules::volumeBackground : Modules::volumeAction);
    source->loop = true;
    source->playOnAwake = playAwake;
    source->Play();
}

void GameSounds::StopAudioClipLoop(engine::GameObject& tran) {
    if (auto* source = tran.GetComponent<engine::AudioSource>()) source->Stop();
}

void GameSounds::PlayMusic(const Modules::ClipRef& audio) {
    if (engine::GameObject* music = music_.Get()) PlayAudioClipLoop(audio, *music, true, true);
}
