// Marks a side road the hero may swipe into: the chunk that turns and the way it turns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class Crossroads : public engine::ComponentOf<Crossroads> {
public:
    static const engine::FieldTable<Crossroads>& Fields();

    ObjectRef terrainCrossroads;
    bool leftCrossroads = true;
};
