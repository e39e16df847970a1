// Role: the balloon ride, started when the hero takes a balloon pickup.
#pragma once

#include <string_view>

class BalloonRide {
public:
    static constexpr std::string_view kRoleName = "balloon ride";
    virtual ~BalloonRide() = default;

    // The hero, holding the balloon copy (HeroController::myHotAirBalloon), rises into the balloon ride; pointX is
    // the pickup's x, whose lane the ride takes.
    virtual void UseBalloon(float pointX) = 0;
};
