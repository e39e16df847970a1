// Role: the hoverboard ride, started by a double tap, the space key or the hoverboard button, and the boat.
#pragma once

#include <string_view>

class HoverboardRide {
public:
    static constexpr std::string_view kRoleName = "hoverboard";
    virtual ~HoverboardRide() = default;

    virtual void UseHoverboard() = 0;
    // Ends the hoverboard or the boat; setAni brings the run clip back, finish runs the board's finish handling.
    virtual void RemoveSkisItem(bool setAni, bool finish) = 0;
    // The board's sparks on the side of the wall it rides.
    virtual void ShowWallSparks(bool left) = 0;
};
