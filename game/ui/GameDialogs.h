// Role: the dialogs the main page opens from its keys, and whether one is showing (it then takes the back key).
#pragma once

#include <string_view>

class GameDialogs {
public:
    static constexpr std::string_view kRoleName = "dialogs";
    virtual ~GameDialogs() = default;

    virtual bool AnyDialogShowing() const = 0;
    virtual void PauseGame() = 0;
    virtual void OpenSettings() = 0;
    // The buy-more dialog of score boosters, from the in-run booster button with none left.
    virtual void BuyScoreBooster() = 0;
};
