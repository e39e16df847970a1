// Role: the hand-off to the scratch-card page once the reward panel that paid a card has closed.
#pragma once

#include <string_view>

class ScratchCardHandOff {
public:
    static constexpr std::string_view kRoleName = "scratch-card hand-off";
    virtual ~ScratchCardHandOff() = default;

    // Opens the scratch-card page from the menu when a card was paid with the card effect and one is owned.
    virtual void ShowScratchCardPage() = 0;
};
