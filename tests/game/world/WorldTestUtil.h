// A headless world for stream and content tests: the chunk pool built from a small set, and the stream on a camera.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/core/TaskData.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "game/world/TerrainSet.h"

namespace worldtest {

using nlohmann::json;

// Builds terrain templates as JSON in memory and stands up an engine without a display to run
// them. Chunk makes one template, MakeSet gathers templates and scenes into a set, and World
// carries that set through the pool's load and build steps before giving the resulting scene lists
// to the stream. The pool is also published through the global Modules record, so two World
// objects alive at once would share and overwrite that state.
inline std::string FixtureDir() {
    return std::string(RUNNER_SOURCE_DIR) + "/tests/fixtures/terrain";
}

// A bare chunk template: a root with its descriptor, plus whatever children the test gives it.
inline json Chunk(const std::string& code, float length, json info = json::object(), json children = json::array()) {
    // These three keys are written after the caller's, so the arguments win over same-named
    // entries in info; other keys pass through unchanged. Both info and children are taken by
    // value, so a test can reuse its own objects.
    info["type"] = "TerrainInformation";
    info["codeTerrain"] = code;
    info["lengthTerrain"] = length;
    return {{"format", "terrain-chunk"},
            {"root", {{"id", "root"}, {"name", code}, {"components", json::array({info})}, {"children", children}}}};
}

inline TerrainSet MakeSet(std::vector<std::pair<std::string, json>> templates, std::vector<TerrainSceneDef> scenes) {
    TerrainSet set;
    for (auto& [name, doc] : templates) set.templates.push_back({name, doc});
    set.scenes = std::move(scenes);
    return set;
}

// Global record fields the world reads, put back to a quiet, playing state.
inline void ResetRecord() {
    // These fields are static and outlive a single test, so values left by one test would
    // otherwise leak into the next.
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    Modules::speedGame = 1.0f;
    Modules::maxSpeedGame = 1.58f;
    Modules::speedAddMoreUse = 1;
    Modules::xPointPlayer = 1;
    Modules::scorePlayer = 0;
    Modules::useBonus = Modules::useTemple = Modules::useSkis = Modules::useBoat = false;
    Modules::useRocket = Modules::useCable = Modules::useJetBall = Modules::useJumper = Modules::useTakeBag = false;
    Modules::indexTypeTerrain = Modules::indexRunTerrain = 0;
    Modules::pointRunTerrain = 0;
    Modules::listCodeTerrain.clear();
    Modules::reducedEffect = 1;
    TaskData::reports.clear();
}

struct World {
    // Engine owns the backend; this pointer is valid only while engine lives.
    engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<engine::Engine> engine;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* stream = nullptr;
    std::vector<std::string> problems;

    explicit World(const TerrainSet& set, uint64_t seed = 7) {
        ResetRecord();
        auto b = std::make_unique<engine::HeadlessBackend>(1.0 / 60.0);
        // The raw pointer has to be taken before the move below, which leaves b empty.
        backend = b.get();
        engine::EngineConfig config;
        config.seed = seed;
        engine = std::make_unique<engine::Engine>(std::move(b), config);
        engine::GameObject* poolObject = engine->CreateObject("PoolTerrains");
        Modules::poolTerrains.Reset(poolObject);
        pool = poolObject->AddComponent<CreatePoolTerrains>();
        // Order matters: the set goes in first, then loading starts, then the build runs, and only
        // after that are the scene lists read for the stream.
        pool->TakeTemplateSet(set, &problems);
        pool->StartLoading();
        pool->BuildAll();
        engine::GameObject* camera = engine->CreateObject("MainCamera");
        stream = camera->AddComponent<TerrainController>();
        stream->listIndexScenesNormal = pool->listIndexScenesNormal;
        stream->listIndexScenesBonus = pool->listIndexScenesBonus;
        stream->listIndexScenesTemple = pool->listIndexScenesTemple;
    }
    ~World() {
        // A destructor body runs before members are destroyed, so the global reference is dropped
        // while the engine still exists.
        Modules::poolTerrains.Reset();
    }

    std::vector<TerrainInformation*> Window() const {
        std::vector<TerrainInformation*> out;
        for (const auto& c : stream->listShowTerrain) out.push_back(c.Get());
        return out;
    }
    std::vector<std::string> WindowCodes() const {
        std::vector<std::string> out;
        // A null entry becomes "?" rather than being skipped, so positions still match Window().
        for (TerrainInformation* c : Window()) out.push_back(c ? c->codeTerrain : "?");
        return out;
    }
    // Index of a window chunk among the current scene's instances.
    int InstanceIndex(const TerrainInformation* chunk) const {
        // Chunks are matched by address, not by code, so two instances of one template get
        // different indexes. With no current scene the loop never starts and the result is -1.
        const auto* scene = stream->CurrentScene();
        for (size_t i = 0; scene && i < scene->size(); ++i)
            if ((*scene)[i].Get() == chunk) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace worldtest
