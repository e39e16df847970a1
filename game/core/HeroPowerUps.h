// Role: the hero's power-ups as the HUD starts and ends them: the bought items, the guide's double coins and the
// ends of timed power-ups whose timer panel ran out.
#pragma once

#include <string_view>

#include "game/core/TypeItems.h"

class HeroPowerUps {
public:
    static constexpr std::string_view kRoleName = "hero power-ups";
    virtual ~HeroPowerUps() = default;

    // Starts an item on the hero at this x, bought (head start, score booster) or picked up.
    virtual void RunFunctionItem(TypeItems item, float pointX, bool useBuy) = 0;
    // The double-coin effect (the guide's reward for its head-start tap).
    virtual void UseDoubleCoin() = 0;
    // The ends of the timed power-ups.
    virtual void RemovePowerItem() = 0;
    virtual void RemoveMagnetItem(bool removePanel) = 0;
    virtual void RemoveXPointItem() = 0;
    virtual void RemoveDoubleCoinItem(bool removePanel) = 0;
};
