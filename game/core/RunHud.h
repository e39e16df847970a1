// Role: the in-run HUD as the runner asks for it: the head-start lock.
#pragma once

#include <string_view>

class RunHud {
public:
    static constexpr std::string_view kRoleName = "run HUD";
    virtual ~RunHud() = default;

    // The head-start lock: whether the hoverbike may be started now.
    virtual void SetAllowHoverbike(bool valueSet) = 0;
};
