// The GL renderer: draws every camera of the render world in depth order (at the render scale), then the overlay passes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/render/GlSceneDrawer.h"
#include "engine/render/GlSceneTarget.h"

namespace engine {

class Camera;
class Engine;
class RenderWorld;

// What an overlay pass gets: the engine, the renderer (for its GL resources and manual cameras)
// and the screen in pixels. GL state on entry: the viewport is the whole screen, depth test and
// back-face culling on (fronts wind clockwise), blending and scissor off, no program or vertex array bound.
struct OverlayContext {
    Engine& engine;
    class Renderer& renderer;
    glm::ivec2 screen;
};

// Needs a current GL 3.3 (or ES 3.0) context from Init on; headless runs add only the RenderWorld.
class Renderer : public EngineSystem {
public:
    using OverlayDrawer = std::function<void(const OverlayContext&)>;

    explicit Renderer(RenderWorld& world);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    // Builds the shaders; false with the driver's message when they do not compile.
    bool Init(std::string& error);
    void OnRender(Engine& engine) override;

    // A pass drawn after every camera's opaque and transparent passes (the 2D interface), in rising
    // order; the same order keeps the order of adding. Returns an id for RemoveOverlay.
    int AddOverlay(OverlayDrawer draw, int order = 0);
    void RemoveOverlay(int id);

    // Draws one camera now, into its viewport rect clipped to `clip` (pixels: x, y from the
    // bottom-left, width, height) when given; for manual cameras drawn from an overlay pass.
    void DrawCamera(const Camera& camera, const glm::ivec4* clip = nullptr);

    // The pixels of the current back buffer, four bytes each, rows top first (as pictures store them).
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;

    glm::ivec2 screen() const { return screen_; }
    // The size the cameras drew at last frame: the screen's, or smaller under a render scale below 1.
    glm::ivec2 sceneSize() const { return sceneSize_; }
    const DrawCounts& lastCounts() const { return counts_; }
    GlResources& resources() { return drawer_.resources(); }
    RenderWorld& world() { return world_; }

private:
    struct Overlay {
        int id;
        int order;
        OverlayDrawer draw;
    };

    RenderWorld& world_;
    GlSceneDrawer drawer_;
    std::vector<Overlay> overlays_;
    std::vector<Overlay> overlaysDrawing_;
    std::vector<Camera*> cameraOrder_;
    GlSceneTarget sceneTarget_;
    glm::ivec2 screen_{0};
    glm::ivec2 sceneSize_{0};
    DrawCounts counts_;
    int nextOverlayId_ = 1;
    bool ready_ = false;
};

}  // namespace engine
