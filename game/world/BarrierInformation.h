// What a barrier body tells the hero that runs into it: its kind, the death it deals, walls and its root.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/TypeBarrier.h"
#include "game/world/TypeFalling.h"
#include "game/world/WorldRefs.h"

class BarrierInformation : public engine::ComponentOf<BarrierInformation> {
public:
    static const engine::FieldTable<BarrierInformation>& Fields();

    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    // The barrier's root; the body itself when not set.
    ObjectRef parentBarrier;

    void Awake() override;
};
