// Marks a side road the hero may swipe into: the chunk that turns and the way it turns.
#pragma once

#include "engine/core/Component.h"
#include "game/world/WorldRefs.h"

class Crossroads : public engine::ComponentOf<Crossroads> {
public:
    ObjectRef terrainCrossroads;
    bool leftCrossroads = true;

    void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(terrainCrossroads); }
};
