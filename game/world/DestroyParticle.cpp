// A one-shot effect's life: sound on creation, destruction after its particles.
#include "game/world/DestroyParticle.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/ContentRules.h"
#include "game/world/TerrainSchema.h"

namespace {

// An unset target, or one without an Animator, is passed over, so hideObjects may be left empty.
void Trigger(const ObjectRef& target, const char* trigger) {
    if (engine::GameObject* object = target.Get())
        if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

const engine::FieldTable<DestroyParticle>& DestroyParticle::Fields() {
    using D = DestroyParticle;
    static const engine::FieldTable<D> table = engine::FieldTable<D>("DestroyParticle")
        .Add("sound", &D::sound)
        .Add("listSound", &D::listSound)
        .Add("timeMore", &D::timeMore, TerrainSchema::Number())
        .Add("hideObjects", &D::hideObjects);
    return table;
}

void DestroyParticle::Start() {
    std::string clip = sound;
    // The upper bound is exclusive, so three names give an index from 0 to 2. The list is tested
    // first because an empty one has no valid index.
    if (clip.empty() && !listSound.empty())
        clip = listSound[static_cast<size_t>(engine().random().Range(0, static_cast<int>(listSound.size())))];
    ContentRules::PlaySound(engine(), clip, clip == "EatCoin");
    Trigger(hideObjects, "TriHide");
    // This comes after the sound and the hide trigger, so an effect that stays for good still gets
    // both.
    if (timeMore < 0) return;
    // The slowest system sets the wait: with 1 + 0.5 and 2 + 1 seconds the longest is 3, and a
    // timeMore of 0.5 destroys the object after 3.5. With no systems only timeMore counts.
    float longest = 0;
    std::vector<engine::ParticleSystem*> systems;
    gameObject().GetComponentsInChildren(systems);
    for (const engine::ParticleSystem* particles : systems)
        longest = std::max(longest, particles->settings.duration + particles->settings.lifetime);
    engine().Destroy(&gameObject(), timeMore + longest);
}

// Undoes the hide trigger sent in Start.
void DestroyParticle::OnDestroy() {
    Trigger(hideObjects, "TriShow");
}
