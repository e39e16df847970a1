// Ray probes around the hero: the ground below, the roof above, the lane count, and crossroads to the side.
#include "game/runner/HeroController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameLayers.h"
#include "game/core/RunHud.h"
#include "game/core/TaskData.h"
#include "game/world/BarrierInformation.h"
#include "game/world/BonusRoadDown.h"
#include "game/world/Crossroads.h"
#include "game/world/TerrainInformation.h"

namespace {

// The hero's own collider never counts as ground, roof or marker.
constexpr unsigned kNotHero = engine::Layers::kAll & ~(1u << GameLayers::kHero);

const glm::vec3 kDown(0.0f, -1.0f, 0.0f);
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// Local x-scale of the wide plane under the track that encodes the lane count.
int LanesForPlaneWidth(float width) {
    if (width > 20.0f) return 5;
    if (width > 15.0f) return 4;
    return 3;
}

}

glm::vec3 HeroController::RayStart() const {
    const GameObject* point = pointCheckRay.Get();
    return point ? point->transform().position() : transform().position();
}

bool HeroController::CastRay(const glm::vec3& origin, const glm::vec3& direction, engine::RayHit& hit,
                             bool hitTriggers) const {
    auto* world = engine().GetSystem<engine::PhysicsWorld>();
    if (!world) return false;
    const auto result = world->RayCast(origin, direction, engine::kUnlimitedDistance, kNotHero,
                                       hitTriggers ? engine::QueryTriggers::Hit : engine::QueryTriggers::Ignore);
    if (!result || !result->gameObject) return false;
    hit = *result;
    return true;
}

int HeroController::GetTotalLaneNow() const {
    engine::RayHit hit;
    if (!CastRay(glm::vec3(0.0f, -150.0f, 0.0f), kUp, hit, true)) return 3;
    return LanesForPlaneWidth(hit.gameObject->transform().localScale().x);
}

bool HeroController::CheckOnTheAir() const {
    const glm::vec3 position = transform().position();
    engine::RayHit hit;
    // cast from just inside the hero, so that ground touching its feet is not missed at the ray's origin
    if (!CastRay(position + glm::vec3(0.0f, 0.5f, 0.0f), kDown, hit)) return true;
    return hit.point.y <= position.y - 1.0f;
}

bool HeroController::CheckNearGround(float heightCheck) const {
    engine::RayHit hit;
    if (!CastRay(RayStart(), kDown, hit)) return true;
    // an open trapdoor of the bonus road is no ground to stand on
    if (const auto* trapdoor = hit.gameObject->GetComponent<BonusRoadDown>()) return !trapdoor->GetStatusTrap();
    return hit.distance <= heightCheck;
}

bool HeroController::IsWalkableGround(const GameObject& object) const {
    const auto* barrier = object.GetComponent<BarrierInformation>();
    if (barrier) return barrier->neverDestroy;
    return object.layer() == GameLayers::kTerrain;
}

float HeroController::GetGroundNear() const {
    glm::vec3 origin(0.0f, RayStart().y, 0.0f);
    for (int cast = 0; cast < 6; ++cast) {
        engine::RayHit hit;
        if (!CastRay(origin, kDown, hit)) return 0.0f;
        if (IsWalkableGround(*hit.gameObject))
            return hit.point.y + (hit.gameObject->CompareTag("WaterSurface") ? 2.5f : 0.0f);
        // look on below whatever is not ground, starting inside it so that it is not hit again
        origin.y = hit.point.y - 0.1f;
    }
    return 0.0f;
}

bool HeroController::CheckCrossroads(bool left) {
    Modules::runCrossroads = false;
    engine::RayHit hit;
    if (!CastRay(RayStart(), glm::vec3(left ? -1.0f : 1.0f, 0.0f, 0.0f), hit, true)) return false;
    const auto* marker = hit.gameObject->GetComponent<Crossroads>();
    if (!marker) return false;
    SetRunCrossroads(*marker, left);
    return Modules::runCrossroads;
}

void HeroController::SetRunCrossroads(const Crossroads& marker, bool left) {
    const GameObject* chunk = marker.terrainCrossroads.Get();
    const auto* chunkInfo = chunk ? chunk->GetComponent<TerrainInformation>() : nullptr;
    Modules::terrainCrossroads = marker.terrainCrossroads;
    Modules::rotateCrossroads = chunkInfo ? chunkInfo->objectRotate : ObjectRef();
    Modules::runCrossroads = true;
    Modules::leftCrossroads = left;
    Modules::moveCrossroads = true;
    Modules::detalTerrain = chunk ? chunk->transform().position().z : 0.0f;
}

void HeroController::CheckCeintBlock() {
    if (Modules::statusGame == StatusGame::play && Modules::gameGuide != "YES" && !Modules::useBonus &&
        !Modules::useTemple) {
        engine::RayHit hit;
        auto* hud = Require<RunHud>();
        if (!CastRay(RayStart(), kUp, hit)) {
            if (hud) hud->SetAllowHoverbike(true);
        } else if (hit.gameObject->layer() != engine::Layers::kDefault) {
            if (hud) hud->SetAllowHoverbike(false);  // a bridge or tunnel roof
        }
    }
    TaskData::countTimeRun += 0.5f;
    TaskData::countTimeStay += 0.5f;
    Report(TaskEvent::laneHeld, TaskData::countTimeStay);
}

void HeroController::ScheduleRunTimers() {
    Invoke("StepBackEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    InvokeRepeating("CheckCeintBlock", 0.5f, 0.5f, [this] { CheckCeintBlock(); });
}
