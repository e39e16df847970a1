// The hero's look in a run: a jointed low-poly runner posed each frame from the pose of the clip it plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/runner/FigurePose.h"

namespace engine {
class Engine;
class GameObject;
class Material;
}

class FigureKit;
class HeroController;

class HeroFigure : public engine::ComponentOf<HeroFigure> {
public:
    // How quickly the joints reach a new clip's pose: near at once, but never a snap in one frame.
    float poseFollowRate = 30.0f;
    engine::Handle<HeroController> hero;
    engine::Handle<engine::GameObject> body, leftHip, rightHip, leftShoulder, rightShoulder, shadow;

    // Builds the figure's joints and meshes under the hero object, the stars of a stunned hero (given to the
    // controller as its effectStunned), and adds the component that poses them.
    static HeroFigure* Build(engine::Engine& engine, engine::GameObject& heroObject, HeroController& controller);

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // The shadow's look: black, unlit, blended, soft at its rim.
    static engine::Material* ShadowMaterial(engine::Engine& engine, const FigureKit& kit);

private:
    // Puts the shadow on whatever is below the hero; returns the height of the feet above it.
    float PlaceShadow();
    FigurePose pose_;
};
