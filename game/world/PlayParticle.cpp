// Playing a pooled effect: every particle system of its object, its sound, the hidden part shown again later.
#include "game/world/PlayParticle.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/ContentRules.h"
#include "game/world/TerrainSchema.h"

namespace {

// Play switches the effect's object on, starts its sound and every particle system below it, and,
// if hideObjects is set, hides that part until timeParticle has passed. IsPlay answers from the
// particle systems alone, so neither the sound nor the pending show counts. The helper here skips
// an empty target or one without an animator.
void Trigger(const ObjectRef& target, const char* trigger) {
    if (engine::GameObject* object = target.Get())
        if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

const engine::FieldTable<PlayParticle>& PlayParticle::Fields() {
    using P = PlayParticle;
    static const engine::FieldTable<P> table = engine::FieldTable<P>("PlayParticle")
        .Add("audioPlay", &P::audioPlay)
        .Add("hideObjects", &P::hideObjects)
        .Add("timeParticle", &P::timeParticle, TerrainSchema::Number());
    return table;
}

void PlayParticle::Play(bool isCoins, bool playAudio) {
    gameObject().SetActive(true);
    if (playAudio) ContentRules::PlaySound(engine(), audioPlay, isCoins);
    std::vector<engine::ParticleSystem*> systems;
    gameObject().GetComponentsInChildren(systems);
    for (engine::ParticleSystem* particles : systems) particles->Play();
    if (!hideObjects) return;
    Trigger(hideObjects, "TriHide");
    // A replay restarts the wait. With timeParticle at 2 and a second Play after 1.5 s, the part
    // returns at 3.5 s and not in the middle of the new effect at 2 s.
    CancelInvoke("ShowObjects");
    Invoke("ShowObjects", timeParticle, [this] { Trigger(hideObjects, "TriShow"); });
}

bool PlayParticle::IsPlay() const {
    std::vector<engine::ParticleSystem*> systems;
    gameObject().GetComponentsInChildren(systems);
    for (const engine::ParticleSystem* particles : systems)
        if (particles->IsPlaying() || !particles->particles().empty()) return true;
    return false;
}
