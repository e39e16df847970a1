// The phase the game is in: menu, a run starting or in progress, its transitions and its end.
#pragma once

#include <cstdint>

enum class StatusGame : int32_t {
    menu = 0,
    start = 1,
    play = 2,
    pause = 3,  // kept for its value; pausing goes through the pause dialog instead
    flyScene = 4,
    over = 5,
    bonusEffect = 6,
    stop = 7,
};
