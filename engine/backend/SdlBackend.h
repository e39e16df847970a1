// The desktop backend: an SDL window with a GL 3.3 core context, its events turned into input events.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/FramePacer.h"
#include "engine/core/Backend.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct SdlBackendConfig {
    std::string title = "Runner";
    int width = 540;  // portrait, like a phone held upright
    int height = 960;
    bool vsync = true;
    // With vsync off, refused, or not really waiting, frames sleep to hold this rate; 0 runs unpaced.
    double targetFps = 60.0;
};

class SdlBackend : public Backend {
public:
    // Opens the window and makes its GL context current; null with a reason when that fails.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendConfig& config, std::string& error);
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    bool IsHeadless() const override { return false; }
    void PollEvents(std::vector<InputEvent>& out) override;
    double NextFrameSeconds() override;
    double WallSeconds() override;
    glm::vec2 ScreenSize() const override;
    // A desktop window takes the size as its own; it stays a window, never full screen.
    void SetResolution(glm::ivec2 size) override;
    void Present() override;

    // Turns the display sync on or off; false when the driver refuses.
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; }
    // Frames are paced by a sleep to this rate when vsync does not hold them to it; 0 runs unpaced (for measurements).
    void SetTargetFps(double fps) { pacer_.SetTargetFps(fps); }
    const FramePacer& pacer() const { return pacer_; }

    // Translation of one SDL event, apart from the window for tests; `height` flips y to bottom-left.
    static void Translate(const SDL_Event& event, int width, int height, std::map<int64_t, int>& fingers,
                          std::vector<InputEvent>& out);

private:
    SdlBackend() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::map<int64_t, int> fingers_;  // SDL finger ids to our small pointer ids
    uint64_t counterStart_ = 0;
    double frequency_ = 1.0;
    double lastFrame_ = -1.0;
    FramePacer pacer_;
    bool vsync_ = false;
};

}  // namespace engine
