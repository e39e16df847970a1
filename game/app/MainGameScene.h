// The game's own scene: the shipped track streaming towards the hero, the chaser behind it, the run camera, the
// light, the main page with its menu, dialogs and input, and the roles a run needs. The game opens at the menu.
#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}

class AutoPlayer;
class CameraController;
class ContentPaths;
class CreatePoolTerrains;
class EnemyController;
class HeroController;
class HudController;
class MainGameRun;
class MessageBuyKeys;
class MessageSaveMe;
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
        EnemyController* chaser = nullptr;
        AutoPlayer* bot = nullptr;
        MessageSaveMe* saveMe = nullptr;
        MessageBuyKeys* buyKeys = nullptr;
        HudController* hud = nullptr;
        // Why the content was refused, on one line; the other parts are then empty.
        std::string refused;
    };

    // Builds the scene from the run's content (terrain, hero and clips), with the built-in bot playing when
    // asked; its first frame shows the menu. On a refused file logs why and returns empty parts with `refused` set.
    // Online, the scene talks to the game server the record's addresses point at.
    static Parts Build(engine::Engine& engine, const ContentPaths& content, bool autoplay, bool online);
    // The scene as the program loads it; returns why its content was refused, or nothing.
    static std::string BuildScene(engine::Engine& engine, const ContentPaths& content, bool autoplay, bool online);
    // World units run in the scene's current run, and the runs that ended in a crash; 0 without the scene.
    static float DistanceRun();
    static int Crashes();
    // Runs started in the scene, and the game seconds the first one lasted (or has lasted so far); 0 without it.
    static int Runs();
    static double FirstRunSeconds();
};
