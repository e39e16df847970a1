// What there is to draw: the asset store, scene-wide settings and the lists of enabled render components.
#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/render/Assets.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Engine;
class MeshRenderer;
class Camera;
class Light;
class ParticleSystem;

// Added to every engine that has render components, with or without a window: under the headless
// backend it keeps the same state and nothing is drawn.
class RenderWorld : public EngineSystem {
public:
    explicit RenderWorld(Engine& engine);
    ~RenderWorld() override;

    // The engine's render world, or null when none was added.
    static RenderWorld* Find(Engine& engine);

    Assets& assets() { return *assets_; }
    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }
    FogSettings& fog() { return settings_.fog; }
    CurveSettings& curve() { return settings_.curve; }

    RenderList<MeshRenderer>& renderers() { return renderers_; }
    RenderList<Camera>& cameras() { return cameras_; }
    RenderList<Light>& lights() { return lights_; }
    RenderList<ParticleSystem>& particleSystems() { return particles_; }
    // The directional light: the first enabled one.
    Light* mainLight();

private:
    std::unique_ptr<Assets> assets_;
    RenderSettings settings_;
    RenderList<MeshRenderer> renderers_;
    RenderList<Camera> cameras_;
    RenderList<Light> lights_;
    RenderList<ParticleSystem> particles_;
};

}  // namespace engine
