// The score boosters' speed floor.
#include "game/core/Modules.h"

#include <algorithm>

void Modules::UpdateSpeedScoreBooster() {
    // indexed by countScoreUse from 2; outside the table there is no floor
    static constexpr float kFloors[] = {0.8f, 0.9f, 0.95f, 1.0f, 1.05f, 1.1f, 1.15f};
    const int index = countScoreUse - 2;
    if (index < 0 || index >= static_cast<int>(std::size(kFloors))) return;
    speedGame = std::max(speedGame, kFloors[index]);
}
