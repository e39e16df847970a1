// Keeps the follow camera out of the track's walls and roofs: a ray from the hero's head to the camera's place
// finds what stands between them, and the camera comes forward to just in front of it.
#include "game/runner/CameraController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameLayers.h"

namespace {

// The ray starts at the hero's head, so the ground it stands on is never met.
constexpr float kHeadHeight = 2.5f;

}  // namespace

glm::vec3 CameraController::KeepClear(const glm::vec3& target, const glm::vec3& desired) const {
    auto* physics = engine().GetSystem<engine::PhysicsWorld>();
    if (!physics) return desired;
    const glm::vec3 head = target + glm::vec3(0.0f, kHeadHeight, 0.0f);
    const glm::vec3 toCamera = desired - head;
    const float length = glm::length(toCamera);
    if (length < 1e-3f) return desired;
    const glm::vec3 direction = toCamera / length;
    const unsigned mask = engine::Layers::Mask(GameLayers::kTerrain) | engine::Layers::Mask(GameLayers::kBarrier);
    const auto hit = physics->RayCast(head, direction, length + clearance, mask, engine::QueryTriggers::Ignore);
    if (!hit) return desired;
    return head + direction * std::max(0.0f, hit->distance - clearance);
}
