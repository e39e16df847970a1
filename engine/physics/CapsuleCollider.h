// A capsule collider: a segment along one local axis with round caps; the height includes the caps.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Holds the capsule settings unscaled, in the object's local space; MakeWorldShape combines them
// with a pose and scale on demand, so no world shape is kept here. Sizes are stored as given, and
// a negative one becomes positive only in that calculation.
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
public:
    // MakeWorldShape uses these values to index vector components, so they must stay 0, 1 and 2.
    enum class Axis { X = 0, Y = 1, Z = 2 };
    static const FieldTable<CapsuleCollider>& Fields();

    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y,
                             const glm::vec3& center = glm::vec3(0.0f))
        : radius_(radius), height_(height), axis_(axis), center_(center) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Axis axis() const { return axis_; }
    void SetAxis(Axis axis);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    WorldShape MakeWorldShape(const glm::vec3& position, const glm::quat& rotation,
                              const glm::vec3& scale) const override;

private:
    float radius_;
    float height_;
    Axis axis_;
    glm::vec3 center_;
};

}  // namespace engine
