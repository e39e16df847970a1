// Hooks the widgets into a renderer: every frame, after the 3D cameras, all canvases are drawn on top.
#pragma once

#include <string>

namespace engine {

class Engine;
class Renderer;
class UiSystem;

class UiOverlay {
public:
    // The engine's widget system, added if missing, and drawn by the engine's renderer when it has one
    // (a headless run has none: widgets still lay out and take the pointer).
    static UiSystem& Install(Engine& engine);
    // Adds the overlay pass; false with the driver's message when its shader does not build.
    static bool Attach(Renderer& renderer, UiSystem& ui, std::string& error, int order = 100);
};

}  // namespace engine
