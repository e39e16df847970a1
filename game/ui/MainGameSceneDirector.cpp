// The distance run, read off the stream's newest chunk from one frame to the next.
#include "game/ui/MainGameSceneDirector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/runner/HeroController.h"
#include "game/ui/MainGameSceneServices.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"

void MainGameSceneDirector::HoldHeroDepth() {
    HeroController* h = hero.Get();
    if (!h) return;
    glm::vec3 p = h->transform().position();
    if (p.z != 0.0f) {
        p.z = 0.0f;
        h->transform().SetPosition(p);
    }
    if (engine::RigidBody* body = h->myRigid.Get(); body && !body->isKinematic()) {
        glm::vec3 v = body->velocity();
        if (v.z != 0.0f) body->SetVelocity({v.x, v.y, 0.0f});
    }
}

void MainGameSceneDirector::FixedUpdate() {
    HoldHeroDepth();
}

void MainGameSceneDirector::Update() {
    HoldHeroDepth();
}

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
    map.Remap(hero);
    map.Remap(tracked_);
}
