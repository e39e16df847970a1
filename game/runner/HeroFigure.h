// The hero's look in a run: a jointed low-poly runner posed from the hero's state each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class GameObject;
}

class HeroController;

class HeroFigure : public engine::ComponentOf<HeroFigure> {
public:
    float stridesPerSecond = 1.6f;
    // How far the body leans into a lane change, in degrees.
    float leanDegrees = 16.0f;
    engine::Handle<HeroController> hero;
    engine::Handle<engine::GameObject> body, leftHip, rightHip, leftShoulder, rightShoulder, shadow;

    // Builds the figure's joints and meshes under the hero object and adds the component that poses them.
    static HeroFigure* Build(engine::Engine& engine, engine::GameObject& heroObject, HeroController& controller);

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // Puts the shadow on whatever is below the hero; returns the height of the feet above it.
    float PlaceShadow();
    float phase_ = 0.0f;
    // Eases the roll crouch in and out, so the body never snaps between heights.
    float crouch_ = 0.0f;
};
