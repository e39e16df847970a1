// The hero on its test track, headless: build, start a run, step frames, read the state.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/showcase/HeroFixture.h"
#include "game/ui/PageMainGame.h"
#include "tests/game/core/BuildContent.h"

struct HeroTrack {
    engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<engine::Engine> engine;
    HeroFixture fixture;

    explicit HeroTrack(glm::vec2 screen = {480.0f, 800.0f}) {
        ResetRecord();
        auto owned = std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, screen);
        backend = owned.get();
        engine = std::make_unique<engine::Engine>(std::move(owned));
        std::string error;
        if (!fixture.Build(*engine, BuildContent(), error)) ADD_FAILURE() << error;
    }

    // The global record outlives a track, so each case of a table starts from the run's defaults.
    static void ResetRecord() {
        Modules::statusGame = StatusGame::menu;
        Modules::lockControll = Modules::runCrossroads = Modules::moveCrossroads = Modules::leftCrossroads = false;
        Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = Modules::useJumper = false;
        Modules::useCable = Modules::useJetBall = Modules::useBonus = Modules::useTemple = Modules::useBoat = false;
        Modules::underBridge = Modules::startBonusRoad = Modules::flyCamCatch = false;
        Modules::speedSneakerJump = Modules::speedBoatUp = 0.0f;
        Modules::speedAddMoreUse = 1.0f;
        Modules::speedGame = 0.75f;
        Modules::valueSensitivity = 92;
        Modules::gameGuide = "YES";
        Modules::stepGuide = 0;
    }

    HeroController& hero() { return *fixture.controller; }
    PageMainGame& page() { return *fixture.page; }
    glm::vec3 position() { return fixture.hero->transform().position(); }
    engine::GameObject& piece(const std::string& name) { return *fixture.Find(name); }

    // Starts a run and lets the hero settle on the ground.
    void StartRun() {
        fixture.StartRun();
        engine->StepFrames(5);
    }
    void Step(int frames = 1) { engine->StepFrames(frames); }
    // Steps until the condition holds; returns the frames it took, or -1 after the limit.
    template <class Condition>
    int StepUntil(Condition done, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine->StepFrame();
            if (done()) return frame;
        }
        return -1;
    }
    // Steps through a whole lane change, if one runs.
    int FinishLaneChange() {
        return StepUntil([&] { return hero().doneMoveLeftRight; });
    }
    // Steps through a jump until the hero stands on the ground again; returns the frames in the air.
    int FinishJump() {
        return StepUntil([&] { return hero().doneJumpHero && !hero().checkFalling && !hero().mesStartJump; });
    }
};
