// The directional light: it shines along its object's forward axis on the layers of its mask.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Layers.h"
#include "engine/render/RenderList.h"

namespace engine {

// Objects on layers outside the mask get the ambient light only: leaving a layer out of the mask draws it
// dimmed. The light shines on every layer until its builder sets the mask.
class Light : public ComponentOf<Light> {
public:
    static const FieldTable<Light>& Fields();

    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    unsigned cullingMask = Layers::kAll;

    // The direction light travels, in world space.
    glm::vec3 direction() const { return transform().forward(); }
    bool Lights(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }

    void OnEnable() override;
    void OnDisable() override;
    ListMembership& membership() { return membership_; }

private:
    ListMembership membership_;
};

}  // namespace engine
