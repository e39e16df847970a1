// Runs the test track in the window: keeps the camera behind the hero, scrolls the lane dashes so the
// still track reads as running, and plays a scripted sequence of moves until the player presses anything.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HeroFixture;

class HeroFixtureDirector : public engine::ComponentOf<HeroFixtureDirector> {
public:
    // Owns the fixture, whose scene objects the hero and its roles use.
    std::shared_ptr<HeroFixture> fixture;
    engine::Handle<engine::GameObject> camera;
    std::vector<engine::Handle<engine::GameObject>> dashes;
    // How far a dash moves back once it has passed behind the camera.
    float wrapLength = 144.0f;
    float runSpeed = 15.0f;

    void Update() override;
    void LateUpdate() override;

private:
    void Autopilot();
    bool playerTookOver_ = false;
    int nextMove_ = 0;
    double nextMoveAt_ = 0.6;
};
