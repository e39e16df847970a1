// A sphere collider; the largest of the object's scale factors scales its radius.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f))
        : radius_(radius), center_(center) {}
    static const FieldTable<SphereCollider>& Fields();

    float radius() const { return radius_; }
    void SetRadius(float radius);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    WorldShape MakeWorldShape(const glm::vec3& position, const glm::quat& rotation,
                              const glm::vec3& scale) const override;

private:
    float radius_;
    glm::vec3 center_;
};

}  // namespace engine
