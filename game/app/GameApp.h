// Puts the program together: engine and backend, scenes, the frame loop and the closing summary line.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/InputTape.h"
#include "game/core/ContentPaths.h"
#include "game/core/LaunchOptions.h"

namespace engine {
struct LocalDateTime;
class Engine;
class Renderer;
}
namespace server {
class GameServer;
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
    // Finds the run's one content folder (--content, the build tree or the install folder) and checks the flags
    // that depend on it; on failure sets contentError_ and the exit code Run returns.
    void ResolveContent();
    void RegisterScenes();
    void AddRenderSystems();
    // The scene a run starts with: a test scene by flag, else the game's.
    std::string FirstScene() const;
    // Where F12 pictures go: --data-dir, else the user's data folder.
    std::filesystem::path DataDirectory() const;
    // Points the record's server addresses at the game server: one started here on a loopback port (the
    // default, --server local), the one --server names, or none with --offline.
    void ConnectServer();
    bool WriteScreenshot(const std::string& path);
    // --replay: reads the tape and sets the run up from it; --record: starts writing one. On failure sets
    // contentError_.
    void PrepareReplay();
    void StartRecording();
    void FollowTapeClock(const engine::LocalDateTime& start);

    struct TestScene {
        const char* name;
        bool LaunchOptions::*flag;
        // builds the scene from the run's content; returns why the content was refused, or nothing
        std::string (*build)(engine::Engine&, const ContentPaths&);
    };
    static const std::vector<TestScene>& TestScenes();

    LaunchOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    std::string startError_;
    ContentPaths content_;
    std::string contentError_;
    int contentExitCode_ = 0;
    // Set by a scene whose content was refused: the run stops with it.
    std::string sceneError_;
    std::optional<engine::InputTape> replayTape_;
    std::filesystem::path replayFolder_;
    engine::InputTapeWriter recordTape_;
    // Last, so that it stops before anything else of the program goes.
    std::unique_ptr<server::GameServer> localServer_;
};
