// Explodes a trap from an animation event.
#include "game/world/DestroyTrap.h"

#include "engine/core/Engine.h"
#include "game/world/TerrainSchema.h"
#include "game/world/TrapController.h"

const engine::FieldTable<DestroyTrap>& DestroyTrap::Fields() {
    static const engine::FieldTable<DestroyTrap> table = engine::FieldTable<DestroyTrap>("DestroyTrap")
        .Add("effectDestroy", &DestroyTrap::effectDestroy)
        .Add("parentTrap", &DestroyTrap::parentTrap);
    return table;
}

// The run is told of the explosion first, whether or not either reference is set.
void DestroyTrap::DestroyMyTrap() {
    TrapController::ExplodeInRun(engine());
    engine::GameObject* trap = parentTrap.Get();
    if (engine::GameObject* effect = effectDestroy.Get()) {
        // The copy becomes a sibling of the trap and not its child, otherwise hiding the trap
        // below would hide the effect too.
        engine::GameObject* made = engine().Instantiate(*effect, trap ? trap->parent() : nullptr);
        if (trap) made->transform().SetPosition(trap->transform().position());
        made->SetActive(true);
    }
    // The trap is hidden rather than destroyed, so the object can be activated again.
    if (trap) trap->SetActive(false);
}
