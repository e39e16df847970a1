// Role: the HUD's timer panels of the running power-ups, as the runner starts and asks about them.
#pragma once

#include <string_view>

#include "game/core/TypeItems.h"

class PowerUpPanels {
public:
    static constexpr std::string_view kRoleName = "power-up panels";
    virtual ~PowerUpPanels() = default;

    // Shows (or restarts) the timer panel of this power-up; it drains over the power-up's drawn duration.
    virtual void ShowPanel(TypeItems codeItem) = 0;
    // Ends the power-up's running panel early; with handleContent the power-up ends on the hero too.
    virtual void RemovePanel(TypeItems codeItem, bool handleContent) = 0;
    // Whether this power-up has a timer panel that has not expired yet.
    virtual bool PanelRunning(TypeItems codeItem) const = 0;
    // Whether the running timer panel of a flight (jetpack, hoverbike, jet ball) still keeps the hero up.
    virtual bool FlightPanelRunning() const = 0;
    // Ends the hoverboard early when its timer panel is in its last stretch.
    virtual void EndHoverboardInLastStretch() = 0;
    // Removes every running hoverboard timer panel, which ends the hoverboard.
    virtual void RemoveHoverboardPanels() = 0;
};
