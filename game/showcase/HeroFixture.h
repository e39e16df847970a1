// The hero's test track: still pieces from a fixture file, the hero from its template, and the main page
// that reads input for it. Tests drive it headless; `--fixture` shows it in the window.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
class GameObject;
}

class ContentPaths;
class EnemyController;
class HeroController;
class MainGameRun;
class PageMainGame;

class HeroFixture {
public:
    static constexpr const char* kSceneName = "HeroFixture";

    engine::GameObject* hero = nullptr;
    HeroController* controller = nullptr;
    PageMainGame* page = nullptr;
    MainGameRun* run = nullptr;
    EnemyController* chaser = nullptr;

    // Builds into the engine (adding a physics world when it has none): the track of trackFile, the hero of
    // heroFile with the clips of clipsFile, and the main page. On a refused file sets error and returns false.
    bool Build(engine::Engine& engine, const std::string& trackFile, const std::string& heroFile,
               const std::string& clipsFile, std::string& error);
    // Builds from the run's content: its test track, hero and clips.
    bool Build(engine::Engine& engine, const ContentPaths& content, std::string& error);
    // A track piece by name, or null.
    engine::GameObject* Find(const std::string& name) const;
    // Starts a run the way the main page does: play state, then the hero's restart.
    void StartRun();

    // The window scene: the track and a jointed figure drawn, a light and a following camera, a run started.
    // Returns why the content was refused, or nothing.
    static std::string BuildScene(engine::Engine& engine, const ContentPaths& content);
    // Gives the pieces and the hero something to draw.
    void BuildLook(engine::Engine& engine);

private:
    bool BuildTrack(engine::Engine& engine, const std::string& trackFile, std::string& error);
    bool BuildPieces(engine::Engine& engine, const nlohmann::json& objects, std::string& error);
    std::map<std::string, engine::GameObject*> pieces_;
};
