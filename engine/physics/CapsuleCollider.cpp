// Capsule collider settings and its shape in the world.
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Publishes the capsule's settings as named properties and turns them into a world shape. Each
// setter ends in MarkChanged, whose new revision tells the scene, at its next sync or at a query
// before it, that the stored shape is out of date.
const FieldTable<CapsuleCollider>& CapsuleCollider::Fields() {
    static const FieldTable<CapsuleCollider> table = FieldTable<CapsuleCollider>("CapsuleCollider")
        .Inherit(Collider::Fields())
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .ChoiceProperty("axis", &CapsuleCollider::axis, &CapsuleCollider::SetAxis, {"X", "Y", "Z"})
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter);
    return table;
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkChanged();
}

void CapsuleCollider::SetAxis(Axis axis) {
    axis_ = axis;
    MarkChanged();
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkChanged();
}

WorldShape CapsuleCollider::MakeWorldShape(const glm::vec3& position, const glm::quat& rotation,
                                           const glm::vec3& scale) const {
    const int a = static_cast<int>(axis_);
    const glm::vec3 s3 = glm::abs(scale);
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.axis = a;
    // The offset takes the signed scale, so a mirrored object mirrors it, while the sizes use
    // absolute values.
    s.center = position + rotation * (center_ * scale);
    s.rotation = rotation;
    // The larger scale across the capsule sets its radius. With axis Y, radius 0.5, height 2 and
    // scale (2, 3, 1), the radius is 0.5 * max(1, 2) = 1 and the half segment 0.5 * 2 * 3 - 1 = 2.
    s.radius = std::fabs(radius_) * std::max(s3[(a + 1) % 3], s3[(a + 2) % 3]);
    // a capsule too short for its radius is a sphere
    s.halfSegment = std::max(0.0f, 0.5f * std::fabs(height_) * s3[a] - s.radius);
    return s;
}

}  // namespace engine
