// The game's own scene: the shipped track streaming towards the hero, the run camera, the light, the main page's
// input and the roles a run needs. Until the menu exists a run starts at once.
#pragma once

#include <filesystem>

namespace engine {
class Engine;
class GameObject;
}

class AutoPlayer;
class CameraController;
class CreatePoolTerrains;
class HeroController;
class MainGameRun;
class PageMainGame;
class TerrainController;

class MainGameScene {
public:
    static constexpr const char* kSceneName = "MainGame";

    struct Parts {
        engine::GameObject* hero = nullptr;
        HeroController* controller = nullptr;
        PageMainGame* page = nullptr;
        CreatePoolTerrains* pool = nullptr;
        TerrainController* stream = nullptr;
        CameraController* camera = nullptr;
        MainGameRun* run = nullptr;
        AutoPlayer* bot = nullptr;
    };

    // Builds the scene from a content folder (holding terrain/, heroes/hero.json and clips.json), with the
    // built-in bot playing when asked, and starts a run. On a refused file logs why and returns empty parts.
    static Parts Build(engine::Engine& engine, const std::filesystem::path& content, bool autoplay);
    // The content folder found beside the working folder or above the program; empty if none.
    static std::filesystem::path FindContent();
    // The scene as the program loads it.
    static void BuildScene(engine::Engine& engine, bool autoplay);
    // World units run in the scene's current run, and the runs that ended in a crash; 0 without the scene.
    static float DistanceRun();
    static int Crashes();
};
