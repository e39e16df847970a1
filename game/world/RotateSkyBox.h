// Turns the sky slowly with the game clock.
#pragma once

#include "engine/core/Component.h"

class RotateSkyBox : public engine::ComponentOf<RotateSkyBox> {
public:
    float speed = 1;
    // The rotation last given to the sky, in degrees.
    float rotation = 0;

    void Update() override;
};
