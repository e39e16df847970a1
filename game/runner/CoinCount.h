// A coin counted into the run, touched or pulled: its worth added, the coin text, its task report.
#pragma once

#include "game/core/TaskEvent.h"

namespace engine {
class Engine;
}

class CoinCount {
public:
    CoinCount() = delete;

    // A coin's worth now: 4 while double coins run, else 2.
    static int Value();
    // Adds one coin's worth to coinPlayer, shows it and reports it as event (coinCollected or coinPulled);
    // returns the worth added.
    static int Add(engine::Engine& engine, TaskEvent event);
    // Writes coinPlayer into the run's coin text, when the HUD has one.
    static void ShowCoinText();
};
