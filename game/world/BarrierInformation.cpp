// A barrier body's collision record.
#include "game/world/BarrierInformation.h"

#include "game/world/TerrainSchema.h"

// Ties the names used for a barrier's collision record to its fields, through a table built once
// on the first call and shared from then on. Awake then fills an unset parentBarrier, so code that
// reads it after waking has a root object to act on.
const engine::FieldTable<BarrierInformation>& BarrierInformation::Fields() {
    using B = BarrierInformation;
    static const engine::FieldTable<B> table = engine::FieldTable<B>("BarrierInformation")
        .Add("supportSkis", &B::supportSkis)
        .Choice("typeBarrier", &B::typeBarrier, TerrainSchema::BarrierKindNames())
        .Choice("typeFalling", &B::typeFalling, TerrainSchema::FallingKindNames())
        .Add("isWallLeft", &B::isWallLeft)
        .Add("isWallRight", &B::isWallRight)
        .Add("neverDestroy", &B::neverDestroy)
        .Add("parentBarrier", &B::parentBarrier);
    return table;
}

void BarrierInformation::Awake() {
    // a body without a named root is its own barrier
    if (!parentBarrier) parentBarrier.Reset(&gameObject());
}
