// The police car's wheels, lights and hold on the road.
#include "game/runner/PoliceCar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameLayers.h"
#include "game/core/Modules.h"
#include "game/world/TerrainController.h"

void PoliceCar::LateUpdate() {
    const float dt = engine().time().deltaTime;
    KeepOnRoad();
    // rolling without slipping: the wheels turn by the distance the road moves under them
    wheelAngle_ = std::fmod(wheelAngle_.get() + RoadSpeed() * dt / wheelRadius * 57.29578f, 360.0f);
    for (const auto& wheel : wheels)
        if (engine::GameObject* w = wheel.Get()) w->transform().SetLocalEulerAngles({wheelAngle_.get(), 0.0f, 90.0f});
    flashClock_ = std::fmod(flashClock_.get() + dt, 2.0f * flashSeconds);
    const bool redTurn = flashClock_.get() < flashSeconds;
    if (engine::MeshRenderer* red = redLight.Get()) red->SetSharedMaterial(redTurn ? redOn.Get() : redOff.Get());
    if (engine::MeshRenderer* blue = blueLight.Get()) blue->SetSharedMaterial(redTurn ? blueOff.Get() : blueOn.Get());
}

float PoliceCar::RoadSpeed() const {
    const TerrainController* road = stream.Get();
    if (!road || Modules::statusGame != StatusGame::play) return 0.0f;
    return road->numEditSpeed * Modules::speedGameNow * Modules::speedAddMoreUse;
}

void PoliceCar::KeepOnRoad() {
    auto* physics = engine().GetSystem<engine::PhysicsWorld>();
    if (!physics) return;
    glm::vec3 at = transform().position();
    // from a little above where the wheels stood, so that a roof overhead is never taken for the road
    const auto hit = physics->RayCast(at + glm::vec3(0.0f, 2.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 12.0f,
                                      engine::Layers::Mask(GameLayers::kTerrain), engine::QueryTriggers::Ignore);
    if (!hit) return;
    at.y = hit->point.y;
    transform().SetPosition(at);
}

void PoliceCar::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(stream);
    for (auto& wheel : wheels) map.Remap(wheel);
    map.Remap(redLight);
    map.Remap(blueLight);
}
