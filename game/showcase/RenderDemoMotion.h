// Moves the render demo's world: segments stream toward the runner and wrap round, the sky turns,
// the world's bend sways, coins spin and the runner picks up those in its lane.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RenderDemoMotion : public engine::ComponentOf<RenderDemoMotion> {
public:
    float speed = 14.0f;  // units a second, near a runner's start speed
    float segmentLength = 20.0f;
    std::vector<engine::Handle<engine::GameObject>> segments;
    std::vector<engine::Handle<engine::GameObject>> coins;
    engine::Handle<engine::GameObject> runner;  // picks up the coins it runs through

    void Update() override;

private:
    float swayTime_ = 0.0f;
};
