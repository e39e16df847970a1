// Puts the terrain stream on screen: the chunk pool from the shipped templates, the stream on the main camera,
// sky, fog, light and the curved world.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

class ContentPaths;

class CreatePoolTerrains;
class TerrainController;

class WorldScene {
public:
    WorldScene() = delete;

    static constexpr const char* kSceneName = "World";

    struct Parts {
        CreatePoolTerrains* pool = nullptr;
        TerrainController* stream = nullptr;
        // Why the terrain content was refused, on one line; empty when the pool took it.
        std::string refused;
    };

    // The persistent pool (Modules::poolTerrains) with the set of the terrain folder (or a package file) taken,
    // its instances not built yet. A set that is refused leaves the pool empty and says why in `refused`.
    static Parts BuildPool(engine::Engine& engine, const std::filesystem::path& terrain);
    // The stream with its look over the pool the loading screen built, or over a new pool from the terrain folder
    // when there is none yet (whose building has then started). A refused set leaves the stream nothing to lay.
    static Parts Build(engine::Engine& engine, const std::filesystem::path& terrain);
    // The test scene: the shipped track streaming towards an empty hero spot at run speed. Returns why the
    // content was refused, or nothing.
    static std::string BuildScene(engine::Engine& engine, const ContentPaths& content);
};
