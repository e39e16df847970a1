// Sphere collider settings and its shape in the world.
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps a radius and a centre in the object's local space, marks the collider changed whenever a
// setter stores either, and builds the world sphere from them for a given pose.
const FieldTable<SphereCollider>& SphereCollider::Fields() {
    static const FieldTable<SphereCollider> table = FieldTable<SphereCollider>("SphereCollider")
        .Inherit(Collider::Fields())
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius)
        .Property("center", &SphereCollider::center, &SphereCollider::SetCenter);
    return table;
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkChanged();
}

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkChanged();
}

WorldShape SphereCollider::MakeWorldShape(const glm::vec3& position, const glm::quat& rotation,
                                          const glm::vec3& scale) const {
    const glm::vec3 s3 = glm::abs(scale);
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    // The signed scale is applied before the rotation, so a negative factor mirrors the offset:
    // centre (1, 0, 0) under scale (-2, 1, 1) lies at (-2, 0, 0) before rotating.
    s.center = position + rotation * (center_ * scale);
    s.rotation = rotation;
    // Absolute values keep the radius from going negative: 0.5 under scale (1, -3, 2) gives 1.5.
    s.radius = std::fabs(radius_) * std::max({s3.x, s3.y, s3.z});
    return s;
}

}  // namespace engine
