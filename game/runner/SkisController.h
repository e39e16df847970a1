// The data of a hoverboard model: its code, its speed bonus, whether it rides like a hoverbike.
#pragma once

#include <string>

#include "engine/core/Component.h"

class SkisController : public engine::ComponentOf<SkisController> {
public:
    std::string idSkis = "003";
    // Added to the run's speed factor while the board runs (a fraction).
    float speedPercent = 0.0f;
    bool isHoverbike = false;
    // The board has swipe sounds of its own.
    bool haveSwipe = false;
};
