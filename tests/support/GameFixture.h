// The shared fixture of the game's tests: a headless engine with its audio record, the global record put back to
// its start, and the core roles (sounds, task reports) that every scene of a run provides.
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "game/core/CoreRoles.h"
#include "game/core/Modules.h"
#include "game/core/TaskData.h"
#include "tests/support/BuildContent.h"

namespace gametest {

// The record outlives an engine, so each case of a table starts from the game's start values.
inline void ResetGameRecord() {
    Modules::ResetAll();
    TaskData::ResetAll();
}

// A run as --play-now starts one, on a device past its first-run bonus (so that a run's end goes straight back to
// the menu): called before the game scene is built.
inline void PlayAtOnce() {
    Modules::autoTapPlay = true;
    Modules::bonusFirst = 1;
}

// Steps through the menu's tap and the intro until the run is under way, at most that many frames.
inline bool StepUntilPlaying(engine::Engine& engine, int frames = 300) {
    for (int frame = 0; frame < frames && Modules::statusGame != StatusGame::play; ++frame) engine.StepFrame();
    return Modules::statusGame == StatusGame::play;
}

// A headless engine as the game runs it: the record reset first, the audio system keeping its play record.
struct HeadlessGame {
    engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<engine::Engine> engine;

    explicit HeadlessGame(glm::vec2 screen = {480.0f, 800.0f}, uint64_t seed = 1) {
        ResetGameRecord();
        auto owned = std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, screen);
        backend = owned.get();
        engine::EngineConfig config;
        config.seed = seed;
        engine = std::make_unique<engine::Engine>(std::move(owned), config);
        engine::AudioConfig audio;
        audio.openDevice = false;
        audio.clipFolder = BuildContent().Sounds().string();
        engine->AddSystem<engine::AudioSystem>(*engine, audio);
        engine->AddSystem<engine::Haptics>(&engine->log());
    }

    engine::AudioSystem& audio() const { return *engine->GetSystem<engine::AudioSystem>(); }
    engine::Haptics& haptics() const { return *engine->GetSystem<engine::Haptics>(); }

    // The sounds and task reports of the game, for scenes that do not build a run's roles themselves.
    void ProvideCoreRoles() { CoreRoles::Provide(*engine, *engine->CreateObject("CoreRoles")); }
};

}  // namespace gametest
