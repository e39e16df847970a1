// The cost of one physics step over a window of moving track chunks with the hero resting on the ground.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr int kChunks = 4;
constexpr int kBoxesPerChunk = 150;  // the ground slab and 149 barriers, ramps and coins
constexpr float kChunkLength = 60.0f;
constexpr float kSpeed = 40.0f;
constexpr float kStep = 0.02f;

engine::GameObject* MakeBox(engine::Engine& e, engine::GameObject* parent, glm::vec3 position, glm::vec3 scale,
                            bool trigger) {
    engine::GameObject* o = e.CreateObject("box", parent);
    o->transform().SetLocal(position, glm::quat(1, 0, 0, 0), scale);
    o->AddComponent<engine::BoxCollider>()->SetTrigger(trigger);
    return o;
}

// One physics step with 600 box colliders moving along -z (four chunks' worth), the hero resting on the ground.
void BM_PhysicsStep600(benchmark::State& state) {
    engine::Engine e(std::make_unique<engine::HeadlessBackend>());
    auto& world = e.AddSystem<engine::PhysicsWorld>();
    std::vector<engine::GameObject*> chunks;
    for (int c = 0; c < kChunks; ++c) {
        engine::GameObject* chunk = e.CreateObject("chunk");
        chunk->transform().SetLocalPosition({0, 0, static_cast<float>(c) * kChunkLength});
        MakeBox(e, chunk, {0, -0.5f, 0}, {15, 1, kChunkLength}, false);
        for (int i = 1; i < kBoxesPerChunk; ++i) {
            const float z = -kChunkLength * 0.5f + kChunkLength * static_cast<float>(i) / kBoxesPerChunk;
            // coins pass through the hero's lane, barriers stand in the lanes beside it
            if (i % 3 == 0) MakeBox(e, chunk, {0.0f, 1.0f, z}, {0.6f, 0.6f, 0.2f}, true);
            else MakeBox(e, chunk, {i % 3 == 1 ? -5.0f : 5.0f, 1.0f, z}, {2.5f, 2.0f, 0.5f}, false);
        }
        chunks.push_back(chunk);
    }
    engine::GameObject* hero = e.CreateObject("hero");
    hero->transform().SetLocalPosition({0, 0.5f, 0});
    hero->AddComponent<engine::BoxCollider>();
    hero->AddComponent<engine::RigidBody>(engine::RigidBodyDef{.freezeRotation = true});

    auto advance = [&] {
        for (engine::GameObject* chunk : chunks) {
            glm::vec3 p = chunk->transform().localPosition();
            p.z -= kSpeed * kStep;
            // the chunk behind the hero is laid again at the far end of the window
            if (p.z < -kChunkLength) p.z += kChunks * kChunkLength;
            chunk->transform().SetLocalPosition(p);
        }
        world.Step(kStep);
    };
    for (int i = 0; i < 50; ++i) advance();

    std::vector<double> micros;
    double substeps = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        advance();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        substeps += world.lastSubsteps();
    }
    state.counters["substeps"] = substeps / static_cast<double>(micros.size());
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["hero_y"] = hero->transform().position().y;
}
BENCHMARK(BM_PhysicsStep600)->Unit(benchmark::kMicrosecond);

}  // namespace
