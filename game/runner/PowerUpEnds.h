// Role: the hero's ends of its power-ups, as the timer panels call them at expiry.
#pragma once

#include <string_view>

#include "game/core/TypeItems.h"

class PowerUpEnds {
public:
    static constexpr std::string_view kRoleName = "power-up ends";
    virtual ~PowerUpEnds() = default;

    // The timer panel of this kind ran out: sneaker, magnet, xpoint and doubleCoin end the power-up; the flights
    // (jetpack, hoverbike, jetball) end when the hero falls from the top, so their expiry only lets it fall.
    virtual void EndTimedPowerUp(TypeItems codeItem) = 0;
};
