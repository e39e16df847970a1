// Scene-wide render values: ambient light, linear fog, the curved world and the sky material.
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Material;

struct FogSettings {
    bool enabled = false;
    glm::vec4 color{0.75f, 0.85f, 0.95f, 1.0f};
    float start = 70.0f;  // distance from the camera where fog begins
    float end = 130.0f;   // distance where everything is fog colour

    // 1 where nothing is fogged, 0 where all is fog.
    float Visibility(float distance) const {
        if (!enabled) return 1.0f;
        if (end <= start) return distance < start ? 1.0f : 0.0f;
        return std::clamp((end - distance) / (end - start), 0.0f, 1.0f);
    }
};

// The world bends away with distance ahead of the camera: a point d units further along z than the
// camera moves sideways by bendX * max(d - biasX, 0)^2 / 1000 and up by bendY * max(d - biasY, 0)^2 / 1000.
// So bend 1 moves a point 100 units ahead by 10 units; bias keeps the near part straight.
struct CurveSettings {
    bool enabled = true;
    float bendX = 0.0f;
    float bendY = 0.0f;
    float biasX = 0.0f;
    float biasY = 0.0f;

    static constexpr float kScale = 0.001f;
    glm::vec3 Offset(const glm::vec3& world, const glm::vec3& cameraPosition) const {
        if (!enabled) return glm::vec3(0.0f);
        float d = world.z - cameraPosition.z;
        float dx = std::max(d - biasX, 0.0f), dy = std::max(d - biasY, 0.0f);
        return {bendX * dx * dx * kScale, bendY * dy * dy * kScale, 0.0f};
    }
};

struct RenderSettings {
    // Ambient light from above and from below; faces between get a blend.
    glm::vec3 ambientSky{0.55f, 0.6f, 0.7f};
    glm::vec3 ambientGround{0.35f, 0.33f, 0.3f};
    FogSettings fog;
    CurveSettings curve;
    // Drawn behind everything by cameras that clear to the sky.
    Handle<Material> sky;
    // The 3D scene's size against the window's (0.25 to 1): below 1 the cameras draw into a smaller target
    // that is scaled up to the window with filtering; the overlays (the interface) always draw at the window's size.
    float renderScale = 1.0f;

    void SetAmbient(const glm::vec3& c) { ambientSky = ambientGround = c; }
};

}  // namespace engine
