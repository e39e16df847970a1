// Swaps the coin's mesh and material when double coins start or end; a hidden coin catches up when shown again.
#include "game/runner/CheckUsingDouble.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Modules.h"

void CheckUsingDouble::FixedUpdate() {
    if (Modules::useDouble == oldStatus) return;
    oldStatus = Modules::useDouble;
    auto* look = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (!look) return;
    const auto& mesh = oldStatus ? Modules::mesCoinDouble : Modules::mesCoinNormal;
    const auto& material = oldStatus ? Modules::matCoinDouble : Modules::matCoinNormal;
    if (mesh) look->SetMesh(mesh.Get());
    if (material) look->SetSharedMaterial(material.Get());
}
