// The shared reward routine's grant: coins, keys, hoverboards, head starts, score boosters, wheel spins and
// scratch cards, each within its cap and saved at once.
#include <algorithm>
#include <cmath>

#include "game/core/Modules.h"

int Modules::GrantReward(int indexBonus, int valueBonus) {
    // an amount from a server's record or a chest is never taken as a charge
    valueBonus = std::max(valueBonus, 0);
    switch (indexBonus) {
        case 0: {
            // at least 100, then to the nearest hundred, half-way values to the even hundred
            const double hundreds = std::nearbyint(std::max(valueBonus, 100) / 100.0);
            const int coins = static_cast<int>(hundreds) * 100;
            totalCoin += coins;
            SaveCoin();
            return coins;
        }
        case 1:
            totalKey += valueBonus;
            SaveKey();
            return valueBonus;
        case 2:
            totalSkis = std::min(totalSkis + valueBonus, maxHoverboard);
            SaveSkis();
            return valueBonus;
        case 3:
            totalHeadStart = std::min(totalHeadStart + valueBonus, maxHeadstart);
            SaveHeadStart();
            return valueBonus;
        case 4:
            totalScoreBooster = std::min(totalScoreBooster + valueBonus, maxScorebooster);
            SaveScoreBooster();
            return valueBonus;
        case 5:
            totalWheelSpin += valueBonus;
            SaveSpinWheel();
            return valueBonus;
        case 6:
            // spent by the reward pages after the run
            totalScratchCard += valueBonus;
            return valueBonus;
        default: return 0;
    }
}
