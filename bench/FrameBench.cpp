// The cost of the frame loop itself over many objects.
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"

namespace {

class EmptyUpdate : public engine::ComponentOf<EmptyUpdate> {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// One frame over 10,000 active objects whose per-frame call does nothing.
void BM_FrameEmptyObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    for (int i = 0; i < count; ++i) engine.CreateObject("o")->AddComponent<EmptyUpdate>();
    engine.StepFrame();
    double ns = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        engine.StepFrame();
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ns_per_object"] = ns / (static_cast<double>(state.iterations()) * count);
}
BENCHMARK(BM_FrameEmptyObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
