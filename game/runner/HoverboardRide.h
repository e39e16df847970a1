// Role: the hoverboard ride, started by a double tap, the space key or the hoverboard button.
#pragma once

#include <string_view>

class HoverboardRide {
public:
    static constexpr std::string_view kRoleName = "hoverboard";
    virtual ~HoverboardRide() = default;

    virtual void UseHoverboard() = 0;
};
