// Explodes a trap from an animation event.
#include "game/world/DestroyTrap.h"

#include "engine/core/Engine.h"
#include "game/world/TrapController.h"

void DestroyTrap::DestroyMyTrap() {
    TrapController::ExplodeInRun(engine());
    engine::GameObject* trap = parentTrap.Get();
    if (engine::GameObject* effect = effectDestroy.Get()) {
        engine::GameObject* made = engine().Instantiate(*effect, trap ? trap->parent() : nullptr);
        if (trap) made->transform().SetPosition(trap->transform().position());
        made->SetActive(true);
    }
    if (trap) trap->SetActive(false);
}
