// What the engine needs from a platform: events, a frame clock, a screen; SDL and headless implement it.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Seconds the coming frame stands for: measured in a window, fixed when headless.
    virtual double NextFrameSeconds() = 0;
    // Seconds on the wall clock, for statistics only; game code reads the engine's Time.
    virtual double WallSeconds() = 0;
    virtual glm::vec2 ScreenSize() const = 0;
    // Asks for another screen resolution in pixels; the next ScreenSize reports what the platform gave.
    virtual void SetResolution(glm::ivec2 size) = 0;
    // Shows the rendered frame (a buffer swap); nothing when headless.
    virtual void Present() {}
};

}  // namespace engine
