// Base of the collider components: a shape on an object, solid or trigger, that joins the physics world
// while it is enabled on an active object. Its layer and tag are its object's. A copy takes the settings and
// starts outside the world.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NotCopied.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

namespace detail {
struct ColliderProxy;
class BulletScene;
class ContactTracker;
}  // namespace detail

class Collider : public Component {
public:
    ~Collider() override;
    // Included by every collider's own table.
    static const FieldTable<Collider>& Fields();

    // A trigger reports entries and exits and never pushes anything.
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    // The body this collider moves with (on its own object or the nearest ancestor); null when it is
    // moved only by its transform, or out of the world.
    RigidBody* attachedRigidBody() const;
    // In the physics world now: enabled, on an active object, with a PhysicsWorld in the engine.
    bool inWorld() const { return proxy_ != nullptr; }

    // The shape where the object's transform puts it now.
    WorldShape worldShape() const;
    Bounds bounds() const;
    bool ContainsPoint(const glm::vec3& point) const;

    // The shape of this collider on an object at this world pose and scale.
    virtual WorldShape MakeWorldShape(const glm::vec3& position, const glm::quat& rotation,
                                      const glm::vec3& scale) const = 0;

    // Bumped by every setting change, so the world rebuilds the shape at its next sync.
    uint32_t revision() const { return revision_; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    void MarkChanged() { ++revision_; }

private:
    friend class detail::BulletScene;
    friend class detail::ContactTracker;
    NotCopied<PhysicsWorld*> world_;
    NotCopied<detail::ColliderProxy*> proxy_;
    bool trigger_ = false;
    NotCopied<uint32_t> revision_;
};

}  // namespace engine
