// The signal's cycle: its colour is written on this renderer's own copy of the slot's material.
#include "game/world/ChangeLightFence.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/TerrainSchema.h"

// Cycles a signal light through its colours on a single material slot. Showing the object restarts
// the cycle at red; from there NextLight picks the following colour, paints it and schedules
// itself again after a random delay. Hiding the object cancels the pending step, which ends the
// chain.
const engine::FieldTable<ChangeLightFence>& ChangeLightFence::Fields() {
    using C = ChangeLightFence;
    static const engine::FieldTable<C> table = engine::FieldTable<C>("ChangeLightFence")
        .Add("indexMat", &C::indexMat)
        .Add("timeChange", &C::timeChange, TerrainSchema::Number())
        .Add("lightYellow", &C::lightYellow);
    return table;
}

void ChangeLightFence::Start() {
    started_ = true;
    OnEnable();
}

void ChangeLightFence::OnEnable() {
    // An enabling before Start is skipped, because the fields may not be set yet; Start calls back
    // here once they are.
    if (!started_) return;
    light = Light::red;
    ShowLight();
    ScheduleNext();
}

void ChangeLightFence::OnDisable() {
    CancelInvoke("NextLight");
}

void ChangeLightFence::NextLight() {
    switch (light) {
        case Light::red: light = Light::green; break;
        case Light::green: light = lightYellow ? Light::yellow : Light::red; break;
        case Light::yellow: light = Light::red; break;
    }
    ShowLight();
    ScheduleNext();
}

void ChangeLightFence::ScheduleNext() {
    CancelInvoke("NextLight");
    // The two bounds may be given in either order: 10 and 5 draw from the same span as 5 and 10.
    const float lo = std::min(timeChange.x, timeChange.y), hi = std::max(timeChange.x, timeChange.y);
    Invoke("NextLight", engine().random().Range(lo, hi), [this] { NextLight(); });
}

void ChangeLightFence::ShowLight() {
    auto* look = GetComponent<engine::MeshRenderer>();
    if (!look || indexMat < 0 || static_cast<size_t>(indexMat) >= look->materialCount()) return;
    // Indexed by the value of Light, so the order must stay red, green, yellow.
    static constexpr glm::vec4 kColours[] = {{1.0f, 0.15f, 0.1f, 1.0f}, {0.2f, 1.0f, 0.35f, 1.0f}, {1.0f, 0.8f, 0.1f, 1.0f}};
    if (engine::Material* own = look->material(static_cast<size_t>(indexMat))) own->SetColor(kColours[static_cast<int>(light)]);
}
