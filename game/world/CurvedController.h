// Walks the curved world's bend and bias at random while the run goes on.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class CurvedController : public engine::ComponentOf<CurvedController> {
public:
    // Ranges: the track sways gently to both sides and always bends down, away from the camera.
    float minXBend = -2.5f, maxXBend = 2.5f;
    float minYBend = -2.0f, maxYBend = -0.5f;
    float minXBias = 0, maxXBias = 12;
    float minYBias = 0, maxYBias = 8;
    // Rate ranges per physics step, multiplied by speedGame when a rate is drawn.
    glm::vec2 speedXBend{-0.01f, 0.01f};
    glm::vec2 speedYBend{-0.01f, 0.01f};
    glm::vec2 speedXBias{-0.01f, 0.01f};
    glm::vec2 speedYBias{-0.01f, 0.01f};

    // One walked parameter; a rate of zero with running false means a new rate is drawn next step.
    struct Walk {
        float value = 0;
        float rate = 0;
        bool running = false;
    };
    Walk bendX, bendY, biasX, biasY;

    void Start() override;
    void FixedUpdate() override;

private:
    void Step(Walk& walk, float lo, float hi, const glm::vec2& rates);
    void Apply();
};
