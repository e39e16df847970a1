// Explodes a trap from an animation event.
#pragma once

#include "engine/core/Component.h"
#include "game/world/WorldRefs.h"

// Ties a trap to its explosion effect; either reference may be empty, and DestroyMyTrap then skips
// that part.
class DestroyTrap : public engine::ComponentOf<DestroyTrap> {
public:
    ObjectRef effectDestroy;
    ObjectRef parentTrap;

    void DestroyMyTrap();

    void RemapReferences(const engine::ReferenceMap& map) override {
        map.Remap(effectDestroy);
        map.Remap(parentTrap);
    }
};
