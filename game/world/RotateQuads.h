// Spins a decoration about its z axis, optionally pulsing its scale.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

class RotateQuads : public engine::ComponentOf<RotateQuads> {
public:
    static const engine::FieldTable<RotateQuads>& Fields();

    float speedRotate = 100;
    bool scaleEffect = false;
    float speedScale = 10;
    glm::vec3 originScale{1.0f};

    void Update() override;

private:
    float pulse_ = 0;
    float pulseDirection_ = 1;
};
