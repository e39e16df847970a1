// A headless engine for tests, and a component that records its lifecycle calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"

namespace enginetest {

struct HeadlessEngine {
    // Does not own the backend; the engine takes ownership, so use this only while the engine
    // lives.
    engine::HeadlessBackend* backend;
    std::unique_ptr<engine::Engine> engine;
    explicit HeadlessEngine(double frameSeconds = 1.0 / 60.0, uint64_t seed = 1) {
        auto b = std::make_unique<engine::HeadlessBackend>(frameSeconds);
        // Taken before the move below, which leaves b null.
        backend = b.get();
        engine::EngineConfig config;
        config.seed = seed;
        engine = std::make_unique<engine::Engine>(std::move(b), config);
    }
    // Lets a test write e->CreateObject(...) and reach the engine directly.
    engine::Engine* operator->() { return engine.get(); }
};

class Recorder : public engine::ComponentOf<Recorder> {
public:
    // Several recorders can share one list, which then shows the order of calls between them as
    // "label:call". The list must outlive them, since OnDestroy writes to it too. When null, only
    // the counters run.
    std::vector<std::string>* calls = nullptr;
    std::string label;
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;

    void Note(const std::string& what) {
        if (calls) calls->push_back(label + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        Note("FixedUpdate");
    }
    void LateUpdate() override {
        ++lateUpdates;
        Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace enginetest
