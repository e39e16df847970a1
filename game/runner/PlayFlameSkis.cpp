// Boosts every flame of the board and brings them back to rest after timeReset seconds.
#include "game/runner/PlayFlameSkis.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

// The boost starts at once and one delayed call ends it.
void PlayFlameSkis::PlaySpeedFlame() {
    SetStartSpeed(true);
    // Drops the reset still pending from an earlier boost, so the time starts over: with timeReset
    // 1, boosts at 0 and 0.6 seconds end at 1.6, not at 1.
    CancelInvoke("ResetStatus");
    Invoke("ResetStatus", timeReset, [this] { ResetStatus(); });
}

void PlayFlameSkis::ResetStatus() {
    SetStartSpeed(false);
}

void PlayFlameSkis::SetStartSpeed(bool boost) {
    for (const FlameSkisEffect& flame : listFrames) {
        engine::GameObject* object = flame.effect.Get();
        auto* particles = object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
        // Flames without an object or particle system are skipped.
        if (particles) particles->settings.startSpeed = boost ? flame.speedValue : flame.normalValue;
    }
}

void PlayFlameSkis::RemapReferences(const engine::ReferenceMap& map) {
    for (FlameSkisEffect& flame : listFrames) map.Remap(flame.effect);
}
