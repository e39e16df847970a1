// Puts the program together: engine and backend, scenes, the frame loop and the closing summary line.
#pragma once

#include <memory>
#include <string>

#include "game/core/LaunchOptions.h"

namespace engine {
class Engine;
}

class GameApp {
public:
    explicit GameApp(LaunchOptions options);
    ~GameApp();
    // Runs until the frame or time limit, or until the window closes; returns the exit code.
    int Run();
    engine::Engine& engine() { return *engine_; }
    // The line a headless run ends with.
    std::string SummaryLine() const;

private:
    void RegisterScenes();

    LaunchOptions options_;
    std::unique_ptr<engine::Engine> engine_;
};
