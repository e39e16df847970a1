// Puts the terrain stream on screen: the chunk pool from the shipped templates, the stream on the main camera,
// sky, fog, light and the curved world.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

class ContentPaths;

class CreatePoolTerrains;
struct TerrainSet;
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

    // The template set of a terrain folder (or a package file), read and validated; or why it was refused.
    struct Terrain {
        std::shared_ptr<const TerrainSet> set;
        std::string refused;
    };
    static Terrain ReadTerrain(const std::filesystem::path& terrain);
    // The persistent pool (Modules::poolTerrains) with a set taken, its instances not built yet. A set that is
    // refused leaves the pool empty and says why in `refused`.
    static Parts BuildPool(engine::Engine& engine, std::shared_ptr<const TerrainSet> set);
    // The stream with its look over the pool the loading screen built, or over a new pool from the terrain folder
    // when there is none yet (whose building has then started). A refused set leaves the stream nothing to lay.
    static Parts Build(engine::Engine& engine, const std::filesystem::path& terrain);
    // The test scene: the shipped track streaming towards an empty hero spot at run speed. Returns why the
    // content was refused, or nothing.
    static std::string BuildScene(engine::Engine& engine, const ContentPaths& content);
};
