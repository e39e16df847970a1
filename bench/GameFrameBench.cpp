// One whole headless frame of the game scene in steady play with the bot steering (every component, physics, the
// world step, the HUD), its heap allocations per frame, and the program's start-up to its first frame.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderWorld.h"
#include "game/app/MainGameScene.h"
#include "game/core/ContentPaths.h"
#include "game/core/Modules.h"
#include "game/core/StatusGame.h"
#include "game/ui/MainGameRun.h"

namespace {

ContentPaths BenchContent() {
    return ContentPaths(std::filesystem::path(RUNNER_SOURCE_DIR) / "content",
                        std::filesystem::path(RUNNER_BINARY_DIR) / "content");
}

struct BenchGame {
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    MainGameScene::Parts parts;

    BenchGame() {
        Modules::ResetAll();
        engine.AddSystem<engine::RenderWorld>(engine);
        engine::AudioConfig audio;
        audio.openDevice = false;
        audio.clipFolder = BenchContent().Sounds().string();
        engine.AddSystem<engine::AudioSystem>(engine, audio);
        engine.AddSystem<engine::Haptics>(&engine.log());
        parts = MainGameScene::Build(engine, BenchContent(), true, false);
    }
    // A run that has ended starts again, so the measured frames are frames of play.
    void KeepPlaying() {
        if (Modules::statusGame == StatusGame::over && parts.run) parts.run->StartRun();
    }
};

void BM_Frame(benchmark::State& state) {
    BenchGame game;
    if (!game.parts.refused.empty()) {
        state.SkipWithError(game.parts.refused.c_str());
        return;
    }
    // past the first recycles of the pool, so that one-time wake-ups are behind us
    for (int i = 0; i < 1200; ++i) {
        game.engine.StepFrame();
        game.KeepPlaying();
    }
    uint64_t allocations = 0;
    int64_t restarts = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        game.engine.StepFrame();
        allocations += AllocationCount() - before;
        if (Modules::statusGame == StatusGame::over) {
            state.PauseTiming();
            game.KeepPlaying();
            ++restarts;
            state.ResumeTiming();
        }
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame of the game scene, the pool built.
void BM_Startup(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        game.engine.StepFrame();
        benchmark::DoNotOptimize(game.parts.hero);
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

}  // namespace
