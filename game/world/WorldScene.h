// Puts the terrain stream on screen: the chunk pool from the shipped templates, the stream on the main camera,
// sky, fog, light and the curved world.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

class CreatePoolTerrains;
class TerrainController;

class WorldScene {
public:
    WorldScene() = delete;

    static constexpr const char* kSceneName = "World";

    struct Parts {
        CreatePoolTerrains* pool = nullptr;
        TerrainController* stream = nullptr;
    };

    // The folder with scenes.json: content/terrain beside the working folder or above the program; empty if none.
    static std::filesystem::path FindContent();
    // Builds the persistent pool from the folder (or package file) and the stream with its look. A set that is
    // refused leaves the pool empty and logs why; the stream then has nothing to lay.
    static Parts Build(engine::Engine& engine, const std::filesystem::path& content);
    // The test scene: the shipped track streaming towards an empty hero spot at run speed.
    static void BuildScene(engine::Engine& engine);
};
