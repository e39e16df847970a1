// The blink of a light pair: the two meshes trade their first material.
#include "game/world/ChangeLightCar.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/TerrainSchema.h"

// Makes two lights blink by swapping the materials of their meshes on a repeating timer. Start and
// OnEnable set the timer going and OnDisable stops it, so a hidden pair does no work.
const engine::FieldTable<ChangeLightCar>& ChangeLightCar::Fields() {
    using C = ChangeLightCar;
    static const engine::FieldTable<C> table = engine::FieldTable<C>("ChangeLightCar")
        .Add("timeBlink", &C::timeBlink, TerrainSchema::Positive())
        .Add("meshA", &C::meshA)
        .Add("meshB", &C::meshB);
    return table;
}

void ChangeLightCar::Start() {
    started_ = true;
    OnEnable();
}

void ChangeLightCar::OnEnable() {
    if (!started_) return;
    // Drops a timer that is already running, so repeated calls never leave two of them swapping at
    // once.
    CancelInvoke("ChangeLight");
    InvokeRepeating("ChangeLight", timeBlink, timeBlink, [this] { ChangeLight(); });
}

void ChangeLightCar::OnDisable() {
    CancelInvoke("ChangeLight");
}

void ChangeLightCar::ChangeLight() {
    auto* a = meshA ? meshA->GetComponent<engine::MeshRenderer>() : nullptr;
    auto* b = meshB ? meshB->GetComponent<engine::MeshRenderer>() : nullptr;
    // Nothing is swapped unless both renderers exist. Two swaps restore the first look, but a pair
    // hidden after an odd number keeps its swapped materials.
    if (!a || !b) return;
    engine::Material* red = a->sharedMaterial();
    a->SetSharedMaterial(b->sharedMaterial());
    b->SetSharedMaterial(red);
}
