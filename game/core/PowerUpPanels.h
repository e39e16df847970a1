// Role: the HUD's timer panels of the running power-ups, as the runner asks about them.
#pragma once

#include <string_view>

#include "game/core/Modules.h"
#include "game/core/TypeItems.h"

class PowerUpPanels {
public:
    static constexpr std::string_view kRoleName = "power-up panels";
    virtual ~PowerUpPanels() = default;

    // Whether the running timer panel of a flight (jetpack, hoverbike, jet ball) still keeps the hero up.
    virtual bool FlightPanelRunning() const = 0;
    // Ends the hoverboard early when its timer panel is in its last stretch.
    virtual void EndHoverboardInLastStretch() = 0;
    // Removes every running hoverboard timer panel, which ends the hoverboard.
    virtual void RemoveHoverboardPanels() = 0;
    // Shows the timer panel of a power-up kind with its icon, or restarts it with a fresh duration when it runs.
    virtual void SetPanelShowItem(TypeItems codeItem, const Modules::SpriteRef& icon) = 0;
    // Every timer panel of that kind expires at its next physics step; handleContent also ends the power-up.
    virtual void RemoveProgress(TypeItems codeItem, bool handleContent) = 0;
};
