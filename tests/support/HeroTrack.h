// The hero on its test track, headless: build, start a run, step frames, read the state.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/showcase/HeroFixture.h"
#include "game/ui/PageMainGame.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

struct HeroTrack : gametest::HeadlessGame {
    HeroFixture fixture;

    explicit HeroTrack(glm::vec2 screen = {480.0f, 800.0f}) : HeadlessGame(screen) {
        std::string error;
        if (!fixture.Build(*engine, BuildContent(), error)) ADD_FAILURE() << error;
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
