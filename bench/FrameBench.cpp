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
}
BENCHMARK(BM_FrameEmptyObjects)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
