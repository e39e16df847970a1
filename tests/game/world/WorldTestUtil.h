// A headless world for stream and content tests: the chunk pool built from a small set, and the stream on a camera,
// on the shared game fixture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Modules.h"
#include "game/core/TaskData.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "game/world/TerrainSet.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RoleRecorders.h"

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

// The record at its start values, then the world's quiet, playing state.
inline void ResetRecord() {
    gametest::ResetGameRecord();
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    Modules::speedGame = 1.0f;
}

// The sounds and task reports of the game, the hero's ground and the run's end as recorders.
struct WorldRoles {
    gametest::FixedGround ground;
    gametest::RecordingRun run;
    gametest::RecordingRewards rewards;
    void Provide(gametest::HeadlessGame& game) {
        game.ProvideCoreRoles();
        game.engine->roles().Provide<HeroGround>(ground);
        game.engine->roles().Provide<RunLifecycle>(run);
        game.engine->roles().Provide<RewardRoutine>(rewards);
    }
};

struct World : gametest::HeadlessGame {
    CreatePoolTerrains* pool = nullptr;
    TerrainController* stream = nullptr;
    std::vector<std::string> problems;
    WorldRoles roles;

    explicit World(const TerrainSet& set, uint64_t seed = 7) : HeadlessGame({480.0f, 800.0f}, seed) {
        ResetRecord();
        roles.Provide(*this);
        engine::GameObject* poolObject = engine->CreateObject("PoolTerrains");
        Modules::poolTerrains.Reset(poolObject);
        pool = poolObject->AddComponent<CreatePoolTerrains>();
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
