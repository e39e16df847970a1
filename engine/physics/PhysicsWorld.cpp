// The physics world as an engine system: stepping, events and queries over the Bullet scene.
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

// Adds two jobs around a single BulletScene, to which stepping, settings and queries are
// forwarded: taking in components that were enabled before this system was there, and delivering
// contact events. A fixed step adopts those components if no earlier call has, advances the scene,
// has the contact tracker close the step, and passes the resulting events to the components. The
// scene's constructor receives matrix_, so matrix_ has to stay declared before scene_.
PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<detail::BulletScene>(matrix_)) {}

// Defined here, where BulletScene is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::AdoptExisting(Engine& engine) {
    // Set once and not cleared here, so the tree is walked a single time; a body enabled later
    // joins through its own OnEnable.
    adopted_ = true;
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;
    for (const auto& root : engine.tree().roots()) {
        root->GetComponentsInChildren<RigidBody>(bodies);
        root->GetComponentsInChildren<Collider>(colliders);
    }
    // Bodies go in before colliders, so the scene already knows the adopted bodies when the first
    // collider arrives. Inactive components are passed over.
    for (RigidBody* b : bodies)
        if (b->IsActiveAndEnabled()) scene_->AddBody(*b, *this);
    for (Collider* c : colliders)
        if (c->IsActiveAndEnabled()) scene_->AddCollider(*c, *this);
}

void PhysicsWorld::OnFrameBegin(Engine& engine) {
    if (!adopted_) AdoptExisting(engine);
}

void PhysicsWorld::OnFixedStep(Engine& engine, float seconds) {
    // The same check as in OnFrameBegin, so whichever of the two runs first does the adopting.
    if (!adopted_) AdoptExisting(engine);
    Step(seconds);
}

void PhysicsWorld::Step(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative times. A refused
    // step does not reach FinishStep either, so ends queued by departed colliders wait for the
    // next real step.
    if (!(seconds > 0.0f)) return;
    scene_->Step(seconds);
    // handlers run after the step is closed, so they may change the world freely
    detail::ContactTracker::Deliver(scene_->contacts().FinishStep());
}

glm::vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::SetGravity(const glm::vec3& gravity) { scene_->SetGravity(gravity); }

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    // pairs are checked against the table at every step, so a change holds from the next one
    matrix_.Set(layerA, layerB, collide);
}

std::optional<RayHit> PhysicsWorld::RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            unsigned layerMask, QueryTriggers triggers) {
    return scene_->RayCastNearest(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RayHit> PhysicsWorld::RayCastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             unsigned layerMask, QueryTriggers triggers) {
    return scene_->RayCast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, unsigned layerMask,
                                                   QueryTriggers triggers) {
    return scene_->OverlapSphere(centre, radius, layerMask, triggers);
}

void PhysicsWorld::SetMaxSubsteps(int count) { scene_->SetMaxSubsteps(count); }
int PhysicsWorld::maxSubsteps() const { return scene_->maxSubsteps(); }
int PhysicsWorld::lastSubsteps() const { return scene_->lastSubsteps(); }
size_t PhysicsWorld::colliderCount() const { return scene_->colliderCount(); }
size_t PhysicsWorld::bodyCount() const { return scene_->bodyCount(); }

}  // namespace engine
