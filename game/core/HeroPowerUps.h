// Role: the hero's power-ups as the HUD's item buttons start them: the bought items and the guide's double coins.
// Their ends at a timer panel's expiry go through the hero's "power-up ends".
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
};
