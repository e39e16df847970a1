// The resume point: where the next run (and the menu) starts, kept between runs.
#include "game/world/TerrainController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/world/HeroGround.h"
#include "game/world/ContentRules.h"
#include "game/world/TerrainInformation.h"

// Captures where a later run can pick up: the window's chunk codes joined with semicolons, and a
// vector of scene, chunk index, position and ground height. GetPointRunTerrain rules out scenes
// that are not normal, derives the index from runCodeTerrain, then tests whether the front of the
// window suits the menu. Results that keep the derived index refill listCodeTerrain through
// CollectWindowCodes, while the search for an earlier chunk leaves it empty.
void TerrainController::CollectWindowCodes() {
    listCodeTerrain.clear();
    for (const ChunkRef& chunk : listShowTerrain) {
        const TerrainInformation* info = chunk.Get();
        if (!info) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += info->codeTerrain;
    }
}

glm::vec4 TerrainController::GetPointRunTerrain() {
    bool normal = false;
    for (int32_t s : listIndexScenesNormal) normal = normal || s == indexScenesNow;
    if (!normal) return glm::vec4(0.0f);
    const float x = static_cast<float>(indexScenesNow);
    const HeroGround* hero = engine().roles().Require<HeroGround>();
    const float w = hero ? hero->GetGroundNear() : 0.0f;
    listCodeTerrain.clear();
    int y = runCodeTerrain - maxShowTerrainFront;
    // Wraps at the scene's start: with runCodeTerrain 2, a window of 4 and 10 chunks in the scene,
    // -2 becomes 8.
    if (y < 0) y += ContentRules::GuideRuns() ? maxShowTerrainFront : SceneLength(indexScenesNow);

    const TerrainInformation* oldest = listShowTerrain.empty() ? nullptr : listShowTerrain.front().Get();
    if (listShowTerrain.size() >= 2 && oldest) {
        const int n = y;
        const TerrainInformation* second = listShowTerrain[1].Get();
        // A second chunk of length 5 counts as far from z 17.5 on (2.5 + 15), and then need not
        // support the menu itself.
        const bool secondFar =
            second && second->transform().position().z >= 0.5f * second->lengthTerrain + destanShowMore;
        const bool mayServe = oldest->supportMenu && second && (second->supportMenu || secondFar);
        if (!mayServe) {
            if (oldest->supportMenu) {
                CollectWindowCodes();
                return {x, static_cast<float>(n), 0, 0};
            }
            const std::vector<ChunkRef>* scene = CurrentScene();
            // Searches downwards only, without wrapping; an index past the scene's end or an empty
            // handle is skipped.
            for (int i = n - 1; scene && i >= 0; --i) {
                const TerrainInformation* info = i < static_cast<int>(scene->size()) ? (*scene)[static_cast<size_t>(i)].Get() : nullptr;
                if (info && info->supportMenu) return {x, static_cast<float>(i), 0, 0};
            }
            return {x, -1, 0, 0};
        }
    }
    const float z = oldest ? oldest->transform().position().z : 0.0f;
    CollectWindowCodes();
    return {x, static_cast<float>(y), z, w};
}
