// The terrain stream's world step in steady play (time and heap allocations per frame), and building the pool.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"
#include "game/core/CoreRoles.h"
#include "game/core/Modules.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainSet.h"

namespace {

// The shipped set when there is one, else the test fixture set.
TerrainSet BenchSet() {
    const std::filesystem::path shipped = std::filesystem::path(RUNNER_SOURCE_DIR) / "content/terrain";
    TerrainLoadResult loaded = std::filesystem::exists(shipped / "scenes.json")
                                   ? TerrainLoader::LoadDirectory(shipped)
                                   : TerrainLoader::LoadDirectory(std::filesystem::path(RUNNER_SOURCE_DIR) / "tests/fixtures/terrain");
    return loaded.set ? *loaded.set : TerrainSet{};
}

struct BenchWorld {
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    CreatePoolTerrains* pool = nullptr;
    TerrainController* stream = nullptr;

    explicit BenchWorld(const TerrainSet& set) {
        engine.AddSystem<engine::RenderWorld>(engine);
        engine::GameObject* poolObject = engine.CreateObject("PoolTerrains");
        Modules::poolTerrains.Reset(poolObject);
        pool = poolObject->AddComponent<CreatePoolTerrains>();
        pool->TakeTemplateSet(set);
        pool->StartLoading();
        pool->BuildAll();
    }
    ~BenchWorld() { Modules::poolTerrains.Reset(); }
};

// One frame of steady play with a full window: chunks move, recycle and restart, content runs.
void BM_WorldStep(benchmark::State& state) {
    BenchWorld world(BenchSet());
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    Modules::speedGame = 1.5f;
    Modules::maxSpeedGame = 1.58f;
    engine::GameObject* camera = world.engine.CreateObject("MainCamera");
    world.stream = camera->AddComponent<TerrainController>();
    world.stream->numEditSpeed = 20;
    world.stream->listIndexScenesNormal = world.pool->listIndexScenesNormal;
    // the content's sounds and the score's task reports, as in the game
    engine::AudioConfig audio;
    audio.openDevice = false;
    audio.clipFolder = (std::filesystem::path(RUNNER_BINARY_DIR) / "content" / "sounds").string();
    world.engine.AddSystem<engine::AudioSystem>(world.engine, audio);
    CoreRoles::Provide(world.engine, *world.engine.CreateObject("CoreRoles"));
    world.stream->ResetTerrain();
    // warm up past the first recycles of every instance, so that one-time wake-ups are behind us
    world.engine.StepFrames(3000);
    const uint64_t before = AllocationCount();
    for (auto _ : state) world.engine.StepFrame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / frames;
    state.counters["window"] = static_cast<double>(world.stream->listShowTerrain.size());
    // every component in the tree, shown or not, against the places the last frame's step walks stepped over
    const engine::SceneTree& tree = world.engine.tree();
    state.counters["components"] = static_cast<double>(tree.componentCount());
    state.counters["walked"] = static_cast<double>(tree.lastWalkLength(engine::FramePhase::Fixed) +
                                                   tree.lastWalkLength(engine::FramePhase::Update) +
                                                   tree.lastWalkLength(engine::FramePhase::Late));
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

// Building every instance of every scene from the templates.
void BM_PoolBuild(benchmark::State& state) {
    const TerrainSet set = BenchSet();
    int instances = 0;
    for (auto _ : state) {
        BenchWorld world(set);
        instances = world.pool->runTime;
        benchmark::DoNotOptimize(world.pool);
    }
    state.counters["templates"] = static_cast<double>(set.templates.size());
    state.counters["instances"] = instances;
}
BENCHMARK(BM_PoolBuild)->Unit(benchmark::kMillisecond);

}  // namespace
