// The cost of the frame loop itself: a fixed set of running objects beside a growing number of hidden ones.
#include <benchmark/benchmark.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"

namespace {

class EmptyUpdate : public engine::ComponentOf<EmptyUpdate> {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

constexpr int kActiveObjects = 1000;

// One frame over 1,000 active objects whose per-frame call does nothing, with the argument's count of inactive
// objects (each with the same component) beside them: a hidden object should add nothing to a frame.
void BM_FrameEmptyObjects(benchmark::State& state) {
    const int inactive = static_cast<int>(state.range(0));
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    for (int i = 0; i < kActiveObjects; ++i) engine.CreateObject("o")->AddComponent<EmptyUpdate>();
    for (int i = 0; i < inactive; ++i) {
        engine::GameObject* hidden = engine.CreateObject("h");
        hidden->AddComponent<EmptyUpdate>();
        hidden->SetActive(false);
    }
    engine.StepFrame();
    for (auto _ : state) engine.StepFrame();
    state.counters["inactive"] = inactive;
    state.counters["walked"] = static_cast<double>(engine.tree().lastWalkLength(engine::FramePhase::Update));
}
BENCHMARK(BM_FrameEmptyObjects)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Destroying a pool-like tree of the argument's count of objects, each with a component, and freeing it at the
// frame's end: the cost per object should not grow with the tree.
void BM_TreeTeardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* pool = engine.CreateObject("pool");
        for (int i = 0; i < count; ++i) engine.CreateObject("o", pool)->AddComponent<EmptyUpdate>();
        engine.StepFrame();
        state.ResumeTiming();
        engine.Destroy(pool);
        engine.StepFrame();
    }
    state.counters["per_object"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TreeTeardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
