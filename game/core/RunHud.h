// Role: the in-run HUD as the rest of the run asks for it: the head-start lock and the item buttons made again.
#pragma once

#include <string_view>

class RunHud {
public:
    static constexpr std::string_view kRoleName = "run HUD";
    virtual ~RunHud() = default;

    // The head-start lock: whether the hoverbike may be started now.
    virtual void SetAllowHoverbike(bool valueSet) = 0;
    // The in-run item buttons made again (a reward or a purchase added head starts or score boosters).
    virtual void ReCreateButtonItemBuys() = 0;
    // The coin count shows the run's coins again, with a "+amount" effect in the middle of the screen.
    virtual void ShowCoinGain(int amount) = 0;
};
