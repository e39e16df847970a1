// Box collider settings and its shape in the world.
#include "engine/physics/BoxCollider.h"

namespace engine {

// Stores a box's size and centre, calls MarkChanged after every set, and computes the world box on
// request from the pose and scale passed in.
const FieldTable<BoxCollider>& BoxCollider::Fields() {
    static const FieldTable<BoxCollider> table = FieldTable<BoxCollider>("BoxCollider")
        .Inherit(Collider::Fields())
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize)
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter);
    return table;
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    MarkChanged();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkChanged();
}

WorldShape BoxCollider::MakeWorldShape(const glm::vec3& position, const glm::quat& rotation,
                                       const glm::vec3& scale) const {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = position + rotation * (center_ * scale);
    s.rotation = rotation;
    // The abs keeps a mirrored box positive: size 2 at scale -3 gives -6, then 6, then a half
    // extent of 3.
    s.halfExtents = glm::abs(size_ * scale) * 0.5f;
    return s;
}

}  // namespace engine
