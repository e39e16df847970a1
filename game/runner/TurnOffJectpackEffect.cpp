// Hides the jetpack's effects when it is created away from the main game root.
#include "game/runner/TurnOffJectpackEffect.h"

#include "engine/core/GameObject.h"
#include "game/core/Modules.h"

void TurnOffJectpackEffect::Start() {
    const engine::GameObject* main = Modules::containMainGame.Get();
    if (main && main->activeInHierarchy()) return;
    for (const auto& effect : listEffect)
        if (engine::GameObject* shown = effect.Get()) shown->SetActive(false);
}

void TurnOffJectpackEffect::RemapReferences(const engine::ReferenceMap& map) {
    for (auto& effect : listEffect) map.Remap(effect);
}
