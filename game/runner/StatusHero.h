// The hero's coarse movement state, read by the chaser, the camera and the HUD.
#pragma once

#include <cstdint>

enum class StatusHero : int32_t {
    idle = 0,
    run = 1,
    jump = 2,
    down = 3,
    left = 4,
    right = 5,
    fall = 6,
    fallA = 7,
    fallB = 8,
    fallC = 9,
};
