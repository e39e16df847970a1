// The cost of one guarded save: value and check copy in one durable write to the store on disk.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/platform/SettingsStore.h"
#include "game/core/SaveLoadData.h"

namespace {

void BM_GuardedSave(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("runner-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        engine::SettingsStore store(folder / "settings.db", nullptr);
        SaveLoadData::SetStore(&store);
        SaveLoadData::khoaBiMat = "3f9a0";
        int coins = 0;
        for (auto _ : state) {
            const bool saved = SaveLoadData::SaveData("SaveCoin", std::to_string(coins += 25), true);
            benchmark::DoNotOptimize(saved);
        }
        SaveLoadData::SetStore(nullptr);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GuardedSave)->Unit(benchmark::kMicrosecond);

// The start-up read of one guarded value, for comparison.
void BM_GuardedLoad(benchmark::State& state) {
    engine::SettingsStore store;
    SaveLoadData::SetStore(&store);
    SaveLoadData::khoaBiMat = "3f9a0";
    SaveLoadData::SaveData("SaveHeroTrial", "xxx;002;003;004;007", true);
    for (auto _ : state) benchmark::DoNotOptimize(SaveLoadData::LoadData("SaveHeroTrial", true));
    SaveLoadData::SetStore(nullptr);
}
BENCHMARK(BM_GuardedLoad)->Unit(benchmark::kMicrosecond);

}
