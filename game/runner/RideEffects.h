// Role: the rides' side of the hero's moves: the boat, the board's effects and the end of a flight power-up.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

class RideEffects {
public:
    static constexpr std::string_view kRoleName = "rides";
    virtual ~RideEffects() = default;

    // A run that starts on water starts on the boat.
    virtual void CallBoat() = 0;
    // The boat's spray off and its engine loop stopped, as the boat leaves the water.
    virtual void StopBoatSpray() = 0;
    // The boat's spray back on as it lands on the water again.
    virtual void ShowBoatSpray() = 0;
    // The grab is over: the balloon rises.
    virtual void FlyBalloon() = 0;
    // The balloon ride is over: the balloon is handed to the ground the hero landed on and the sky clears.
    virtual void LandBalloon(engine::GameObject& ground) = 0;
    // The board's flame as it speeds up after a roll.
    virtual void PlaySkisFlame() = 0;
    // The speed particles of a boat boost.
    virtual void PlaySpeedParticles() = 0;
};
