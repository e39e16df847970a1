// What a jetpack model tells the flight: its speed factor and whether it is worn as wings or ridden as a broom.
#pragma once

#include "engine/core/Component.h"

class JetpackController : public engine::ComponentOf<JetpackController> {
public:
    float speedPercent = 0.0f;
    bool isWing = false;
    bool isBroom = false;
};
