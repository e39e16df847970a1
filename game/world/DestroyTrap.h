// Explodes a trap from an animation event.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class DestroyTrap : public engine::ComponentOf<DestroyTrap> {
public:
    static const engine::FieldTable<DestroyTrap>& Fields();

    ObjectRef effectDestroy;
    ObjectRef parentTrap;

    void DestroyMyTrap();
};
