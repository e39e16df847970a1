// Rigid body settings and state; while in the world they live in its Bullet body.
#include "engine/physics/RigidBody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// One axis of the frozen-position flags, as a field of its own.
template <int Axis>
auto FrozenAxis() {
    // Axis is a template argument, so the lambda captures nothing; the cast returns the flag by
    // value.
    return [](const RigidBody& b) { return bool(b.freezePosition()[Axis]); };
}
template <int Axis>
auto FreezeAxis() {
    return [](RigidBody& b, bool frozen) {
        // Starts from all three flags and writes them back together, so the other axes keep their
        // setting: (true, false, false) with axis 2 frozen becomes (true, false, true).
        glm::bvec3 axes = b.freezePosition();
        axes[Axis] = frozen;
        b.SetFreezePosition(axes);
    };
}

}  // namespace

const FieldTable<RigidBody>& RigidBody::Fields() {
    // Built on the first call and shared afterwards. Writes go through the setters, so a value set
    // by field name reaches Changed() just as one set from code does; interpolate is the
    // exception, as its setter only stores the flag.
    static const FieldTable<RigidBody> table = FieldTable<RigidBody>("RigidBody")
        .Property("kinematic", &RigidBody::isKinematic, &RigidBody::SetKinematic)
        .Property("useGravity", &RigidBody::useGravity, &RigidBody::SetUseGravity)
        .Property("freezeRotation", &RigidBody::freezeRotation, &RigidBody::SetFreezeRotation)
        .Property("freezePositionX", FrozenAxis<0>(), FreezeAxis<0>())
        .Property("freezePositionY", FrozenAxis<1>(), FreezeAxis<1>())
        .Property("freezePositionZ", FrozenAxis<2>(), FreezeAxis<2>())
        // the world gives a body at least a tiny mass; 0 or less is no mass at all
        .Property("mass", &RigidBody::mass, &RigidBody::SetMass, FieldRange::Above(0))
        .Property("interpolate", &RigidBody::interpolate, &RigidBody::SetInterpolate);
    return table;
}

RigidBody::~RigidBody() {
    // Leaves the scene before the memory goes; a body that holds no world has nothing to undo.
    if (world_) world_->scene().RemoveBody(*this);
}

void RigidBody::OnEnable() {
    // With no PhysicsWorld in the engine the body simply stays out; the world's first frame or
    // step picks it up if it is still active.
    if (PhysicsWorld* world = engine().GetSystem<PhysicsWorld>()) world->scene().AddBody(*this, *world);
}

void RigidBody::OnDisable() {
    if (world_) world_->scene().RemoveBody(*this);
}

void RigidBody::Changed() {
    // Counts the change even while the body is out of the world; the settings are pushed to the
    // scene only when there is a proxy to receive them.
    ++revision_;
    if (world_ && proxy_) world_->scene().ApplyBodySettings(*proxy_);
}

void RigidBody::SetKinematic(bool kinematic) {
    def_.kinematic = kinematic;
    Changed();
}

void RigidBody::SetUseGravity(bool useGravity) {
    def_.useGravity = useGravity;
    Changed();
}

void RigidBody::SetFreezeRotation(bool freeze) {
    def_.freezeRotation = freeze;
    Changed();
}

void RigidBody::SetFreezePosition(const glm::bvec3& axes) {
    def_.freezePosition = axes;
    Changed();
}

void RigidBody::SetMass(float mass) {
    def_.mass = mass;
    Changed();
}

// The scene's value counts while a proxy exists; velocity_ stands in for it otherwise.
glm::vec3 RigidBody::velocity() const { return proxy_ ? world_->scene().LinearVelocity(*proxy_) : velocity_; }

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    if (def_.kinematic) return;
    if (proxy_) world_->scene().SetLinearVelocity(*proxy_, velocity);
    else velocity_ = velocity;
}

glm::vec3 RigidBody::angularVelocity() const {
    return proxy_ ? world_->scene().AngularVelocity(*proxy_) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const glm::vec3& velocity) {
    // Frozen rotation refuses the whole vector, and the kept value stays unchanged too.
    if (def_.kinematic || def_.freezeRotation) return;
    if (proxy_) world_->scene().SetAngularVelocity(*proxy_, velocity);
    else angularVelocity_ = velocity;
}

void RigidBody::AddVelocityChange(const glm::vec3& change) {
    // Reads and writes through the accessors, so it works in and out of the world: (1, 0, 0) plus
    // (0, 5, 0) gives (1, 5, 0). On a kinematic body SetVelocity ignores the sum, but the wake
    // still happens.
    SetVelocity(velocity() + change);
    WakeUp();
}

void RigidBody::Sleep() {
    if (proxy_) world_->scene().Sleep(*proxy_);
    // Recorded even when the scene was told, because this flag is what IsSleeping returns without
    // a proxy.
    sleeping_ = true;
    if (!def_.kinematic) {
        // The kept velocities are cleared as well, so waking the body later does not bring its old
        // motion back from them.
        velocity_ = glm::vec3(0.0f);
        angularVelocity_ = glm::vec3(0.0f);
    }
}

void RigidBody::WakeUp() {
    if (proxy_) world_->scene().Wake(*proxy_);
    sleeping_ = false;
}

bool RigidBody::IsSleeping() const { return proxy_ ? world_->scene().IsSleeping(*proxy_) : sleeping_; }

}  // namespace engine
