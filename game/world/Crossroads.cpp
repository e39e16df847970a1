// A side road's field table: the chunk that turns and the way it turns.
#include "game/world/Crossroads.h"

const engine::FieldTable<Crossroads>& Crossroads::Fields() {
    static const engine::FieldTable<Crossroads> table = engine::FieldTable<Crossroads>("Crossroads")
        .Add("terrainCrossroads", &Crossroads::terrainCrossroads)
        .Add("leftCrossroads", &Crossroads::leftCrossroads);
    return table;
}
