// The data of a boat model: its speed bonus.
#pragma once

#include "engine/core/Component.h"

class BoatController : public engine::ComponentOf<BoatController> {
public:
    // Added to the run's speed factor while the boat runs (a fraction).
    float speedPercent = 0.0f;
};
