// Puts the program together: engine and backend, scenes, the frame loop and the closing summary line.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/LaunchOptions.h"

namespace engine {
class Engine;
class Renderer;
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
    void AddRenderSystems();
    // The scene a run starts with: a test scene by flag, else the game's.
    std::string FirstScene() const;
    // Where F12 pictures go: --data-dir, else the user's data folder.
    std::filesystem::path DataDirectory() const;
    bool WriteScreenshot(const std::string& path);

    struct TestScene {
        const char* name;
        bool LaunchOptions::*flag;
        void (*build)(engine::Engine&);
    };
    static const std::vector<TestScene>& TestScenes();

    LaunchOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    std::string startError_;
};
