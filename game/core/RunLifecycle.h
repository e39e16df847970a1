// Role: the run's course as the rest of the game asks for it: the end of a run and the coins a trap takes.
#pragma once

#include <string_view>

class RunLifecycle {
public:
    static constexpr std::string_view kRoleName = "run lifecycle";
    virtual ~RunLifecycle() = default;

    // The run has ended (statusGame is over): a fatal crash or a fall out of the world.
    virtual void GameOver() = 0;
    // An exploding trap takes numDeduction coins from the run, never below none.
    virtual void ExploTrapBoom(int numDeduction) = 0;
};
