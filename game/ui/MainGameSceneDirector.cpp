// The distance run, read off the stream's newest chunk from one frame to the next.
#include "game/ui/MainGameSceneDirector.h"

#include "engine/core/GameObject.h"
#include "game/runner/HeroController.h"
#include "game/ui/MainGameSceneServices.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"

void MainGameSceneDirector::LateUpdate() {
    const TerrainController* s = stream.Get();
    if (!s) return;
    if (const TerrainInformation* chunk = tracked_.Get(); chunk && chunk->gameObject().activeInHierarchy()) {
        const float moved = trackedZ_ - chunk->transform().position().z;
        // only the run towards the hero counts; a chunk that jumped (re-laid, a turn) is no step of the run
        if (moved > 0.0f && moved < 50.0f) distance += moved;
    }
    tracked_.Reset(s->listShowTerrain.empty() ? nullptr : s->listShowTerrain.back().Get());
    if (const TerrainInformation* chunk = tracked_.Get()) trackedZ_ = chunk->transform().position().z;
}

void MainGameSceneDirector::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(stream);
    map.Remap(tracked_);
}
