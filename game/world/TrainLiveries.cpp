// Finds the palette's liveries among the materials made from it.
#include "game/world/TrainLiveries.h"

#include "engine/render/RenderWorld.h"
#include "game/core/Modules.h"
#include "game/world/TerrainBuilder.h"

// Refills the shared livery list from the palette; it is cleared before the early return, so an
// unusable palette leaves it empty.
void TrainLiveries::Register(engine::Engine& engine, const nlohmann::json& palette) {
    Modules::listMaterTrain.clear();
    engine::RenderWorld* render = engine::RenderWorld::Find(engine);
    if (!render || !palette.is_object() || !palette.contains("materials")) return;
    // A livery whose material cannot be found among the assets is skipped.
    for (const auto& [name, material] : palette["materials"].items())
        if (name.starts_with(kPrefix))
            if (engine::Material* found = render->assets().FindMaterial(TerrainBuilder::MaterialAssetName(name)))
                Modules::listMaterTrain.emplace_back(found);
}
