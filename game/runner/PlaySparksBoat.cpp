// Shows the spray with every jet restarted, or hides it.
#include "game/runner/PlaySparksBoat.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

// Without a spray object nothing happens. Hiding needs no work on the jets, since they go with
// their parent.
void PlaySparksBoat::ShowHideSparks(bool valueShow) {
    engine::GameObject* sparks = containSparks.Get();
    if (!sparks) return;
    // The parent is switched on before the jets play, so that they start on an active object.
    sparks->SetActive(valueShow);
    if (!valueShow) return;
    for (size_t i = 0; i < sparks->childCount(); ++i)
        if (auto* jet = sparks->GetChild(i)->GetComponent<engine::ParticleSystem>()) {
            jet->Stop(true);
            jet->Play();
        }
}

void PlaySparksBoat::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(containSparks);
}
