// Collider membership in the physics world and its shape where the object stands.
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

// Ties a collider's life to the physics scene and computes its shape on request. OnEnable adds it
// to the scene of the engine's PhysicsWorld; OnDisable and the destructor take it out through
// world_. Bounds and point tests go through worldShape, which reads the transform afresh, so they
// reflect moves made between steps.
const FieldTable<Collider>& Collider::Fields() {
    static const FieldTable<Collider> table =
        FieldTable<Collider>("Collider").Property("isTrigger", &Collider::isTrigger, &Collider::SetTrigger);
    return table;
}

Collider::~Collider() {
    if (world_) world_->scene().RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value leaves the revision alone, so the next sync has nothing to redo for
    // it.
    if (trigger == trigger_) return;
    trigger_ = trigger;
    MarkChanged();
}

RigidBody* Collider::attachedRigidBody() const {
    return proxy_ && proxy_->body ? proxy_->body->body : nullptr;
}

WorldShape Collider::worldShape() const {
    glm::vec3 position, scale;
    glm::quat rotation;
    shapes::Decompose(gameObject().transform().localToWorld(), position, rotation, scale);
    return MakeWorldShape(position, rotation, scale);
}

Bounds Collider::bounds() const { return shapes::WorldBounds(worldShape()); }

bool Collider::ContainsPoint(const glm::vec3& point) const { return shapes::Contains(worldShape(), point); }

void Collider::OnEnable() {
    // Without a PhysicsWorld the collider stays outside, and the null checks on world_ make its
    // removal do nothing.
    if (PhysicsWorld* world = engine().GetSystem<PhysicsWorld>()) world->scene().AddCollider(*this, *world);
}

void Collider::OnDisable() {
    if (world_) world_->scene().RemoveCollider(*this);
}

}  // namespace engine
