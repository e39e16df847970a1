// Role: the run's course as the rest of the game asks for it: the save-me offer after a crash, the end of a run and
// the coins a trap takes.
#pragma once

#include <string_view>

class RunLifecycle {
public:
    static constexpr std::string_view kRoleName = "run lifecycle";
    virtual ~RunLifecycle() = default;

    // A fatal crash has been seen for its moment (statusGame is over): the player is offered a revival.
    virtual void ShowSaveMe() = 0;
    // The run has ended (statusGame is over): an offer declined or run out, or a fall out of the world.
    virtual void GameOver() = 0;
    // An exploding trap takes numDeduction coins from the run, never below none.
    virtual void ExploTrapBoom(int numDeduction) = 0;
};
