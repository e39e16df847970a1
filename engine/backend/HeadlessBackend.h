// The backend for tests, bots and benchmarks: no window, a fixed frame time, events that tests inject.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0, glm::vec2 screen = {540.0f, 960.0f})
        : frameSeconds_(frameSeconds), screen_(screen) {}

    bool IsHeadless() const override { return true; }
    void PollEvents(std::vector<InputEvent>& out) override;
    double NextFrameSeconds() override;
    double WallSeconds() override;
    glm::vec2 ScreenSize() const override { return screen_; }
    void SetResolution(glm::ivec2 size) override { screen_ = glm::vec2(size); }

    // Delivered with the next frame.
    void Inject(const InputEvent& e) { pending_.push_back(e); }
    // Delivered with the frame that comes after `framesFromNow` more frames.
    void InjectLater(int framesFromNow, const InputEvent& e);
    void SetFrameSeconds(double s) { frameSeconds_ = s; }
    double frameSeconds() const { return frameSeconds_; }
    // The wall clock read by statistics; tests may drive it by hand.
    void SetWallClock(double seconds) {
        manualClock_ = true;
        wall_ = seconds;
    }

private:
    double frameSeconds_;
    glm::vec2 screen_;
    std::vector<InputEvent> pending_;
    std::deque<std::vector<InputEvent>> later_;
    bool manualClock_ = false;
    double wall_ = 0;
};

}  // namespace engine
