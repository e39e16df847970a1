// The physics world: an engine system that syncs moved colliders, steps the simulation each physics step,
// reports contacts and triggers to the objects involved, and answers ray and sphere queries.
//
//   engine.AddSystem<PhysicsWorld>();
//   box->AddComponent<BoxCollider>();                                   // a unit box sized by the scale
//   body->AddComponent<RigidBody>(RigidBodyDef{.freezeRotation = true});
//   auto hit = engine.GetSystem<PhysicsWorld>()->RayCast(origin, {0, -1, 0});
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Layers.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsQuery.h"

namespace engine {

class Collider;
class Engine;

namespace detail {
class BulletScene;
}

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // Colliders made before the world was added join at its first call.
    void OnFrameBegin(Engine& engine) override;
    void OnFixedStep(Engine& engine, float seconds) override;
    // One physics step with its events, as the frame loop runs it.
    void Step(float seconds);

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Layers that do not collide make neither contacts nor trigger events; queries use their own masks.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const { return matrix_.Collide(layerA, layerB); }

    // The first collider along the ray. A collider that contains the origin is not hit.
    std::optional<RayHit> RayCast(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance = kUnlimitedDistance, unsigned layerMask = Layers::kAll,
                                  QueryTriggers triggers = QueryTriggers::Hit);
    // Every collider along the ray, nearest first.
    std::vector<RayHit> RayCastAll(const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance = kUnlimitedDistance, unsigned layerMask = Layers::kAll,
                                   QueryTriggers triggers = QueryTriggers::Hit);
    // Every collider touching the sphere, in the order they joined the world.
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, unsigned layerMask = Layers::kAll,
                                         QueryTriggers triggers = QueryTriggers::Hit);

    // Fast movers are swept in up to this many sub-steps per step, so they cannot pass through thin colliders.
    void SetMaxSubsteps(int count);
    int maxSubsteps() const;
    int lastSubsteps() const;
    size_t colliderCount() const;
    size_t bodyCount() const;

    detail::BulletScene& scene() { return *scene_; }

private:
    void AdoptExisting(Engine& engine);

    CollisionMatrix matrix_;
    std::unique_ptr<detail::BulletScene> scene_;
    bool adopted_ = false;
};

}  // namespace engine
