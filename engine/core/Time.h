// The engine's clock, read by game code instead of any system clock so that runs repeat.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kFixedStep = 0.02f;

    float deltaTime = 0;          // game seconds of this frame (scaled)
    float unscaledDeltaTime = 0;  // real seconds of this frame, after the clamp
    float fixedDeltaTime = kFixedStep;
    double time = 0;              // game seconds since start; stops while timeScale is 0
    double unscaledTime = 0;      // seconds since start, whatever the time scale
    double fixedTime = 0;         // game time of the latest physics step
    float timeScale = 1;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
