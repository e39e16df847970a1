// A box collider: a unit box by default, so that the object's scale gives its size.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f))
        : size_(size), center_(center) {}
    static const FieldTable<BoxCollider>& Fields();

    // Size and centre are in the object's local units (scaled by the object).
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    WorldShape MakeWorldShape(const glm::vec3& position, const glm::quat& rotation,
                              const glm::vec3& scale) const override;

private:
    glm::vec3 size_;
    glm::vec3 center_;
};

}  // namespace engine
