// The camera's fog: its distances by scene, and the fog that thins as the hero climbs during the fly-cam ride.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class ChangeHeightFog : public engine::ComponentOf<ChangeHeightFog> {
public:
    float maxHeight = 50;
    glm::vec2 fogOrigin{70, 130};
    glm::vec2 fogMinValue{0, 30};
    // The distances last applied to the renderer.
    float fogStart = 70;
    float fogEnd = 130;

    void ResetValue(bool resetColorTemple);
    void FixedUpdate() override;

private:
    void ApplyFog();
};
