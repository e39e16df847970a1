// A rigid body: moves its object by the simulation (dynamic) or follows the object's transform (kinematic).
// The solid colliders on its object and on descendants without a body of their own make up its shape.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NotCopied.h"

namespace engine {

class PhysicsWorld;

namespace detail {
struct BodyProxy;
class BulletScene;
}  // namespace detail

struct RigidBodyDef {
    bool kinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    // Axes along which the simulation never moves the body (game code still may, by its transform).
    glm::bvec3 freezePosition{false, false, false};
    float mass = 1.0f;
};

// A copy takes the settings; it joins the world at rest.
class RigidBody : public ComponentOf<RigidBody> {
public:
    RigidBody() = default;
    explicit RigidBody(const RigidBodyDef& def) : def_(def) {}
    ~RigidBody() override;
    static const FieldTable<RigidBody>& Fields();

    const RigidBodyDef& settings() const { return def_; }
    bool isKinematic() const { return def_.kinematic; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return def_.useGravity; }
    void SetUseGravity(bool useGravity);
    bool freezeRotation() const { return def_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    const glm::bvec3& freezePosition() const { return def_.freezePosition; }
    void SetFreezePosition(const glm::bvec3& axes);
    float mass() const { return def_.mass; }
    void SetMass(float mass);

    // Smoothing of the drawn position between steps; a hint for drawing, the simulation does not read it.
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }

    // Units per second. A kinematic body reports the velocity of its last move and ignores a set one.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    // Adds to the velocity at once, whatever the mass; wakes the body.
    void AddVelocityChange(const glm::vec3& change);

    // A sleeping body stays where it is and keeps its contacts until it is woken.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    bool inWorld() const { return proxy_ != nullptr; }
    // Bumped by every setting change, so the world applies it at its next sync.
    uint32_t revision() const { return revision_; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class detail::BulletScene;
    void Changed();
    RigidBodyDef def_;
    bool interpolate_ = false;
    NotCopied<PhysicsWorld*> world_;
    NotCopied<detail::BodyProxy*> proxy_;
    // kept while the body is out of the world
    NotCopied<glm::vec3> velocity_;
    NotCopied<glm::vec3> angularVelocity_;
    NotCopied<bool> sleeping_;
    NotCopied<uint32_t> revision_;
};

}  // namespace engine
