// The spare board hides while a board is attached, none is owned, a jetpack flies or the board is a hoverbike.
#include "game/runner/CheckUseSkis.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/Modules.h"

bool CheckUseSkis::SpareShows(bool boardAttached) {
    const std::string& code = Modules::codeSkisTrying.empty() ? Modules::codeSkisUse : Modules::codeSkisTrying;
    const auto& hover = Modules::listIDSkisHover;
    const bool hoverbike = std::find(hover.begin(), hover.end(), code) != hover.end();
    return !boardAttached && Modules::totalSkis >= 1 && !Modules::useRocket && !hoverbike;
}

void CheckUseSkis::FixedUpdate() {
    engine::GameObject* mesh = meshShowSkis.Get();
    if (!mesh) return;
    const engine::GameObject* bone = boneControllSkis.Get();
    const bool show = SpareShows(bone && bone->childCount() > 0);
    if (mesh->activeSelf() != show) mesh->SetActive(show);
}

void CheckUseSkis::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(boneControllSkis);
    map.Remap(meshShowSkis);
}
