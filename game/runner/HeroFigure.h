// The hero's look in a run: a jointed low-poly runner posed from the hero's state and its clip each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/runner/TypeAniRun.h"

namespace engine {
class Engine;
class GameObject;
class Material;
}

class FigureKit;
class HeroController;

class HeroFigure : public engine::ComponentOf<HeroFigure> {
public:
    float stridesPerSecond = 1.6f;
    // How far the body leans into a lane change, in degrees.
    float leanDegrees = 16.0f;
    engine::Handle<HeroController> hero;
    engine::Handle<engine::GameObject> body, leftHip, rightHip, leftShoulder, rightShoulder, shadow;

    // Builds the figure's joints and meshes under the hero object, the stars of a stunned hero (given to the
    // controller as its effectStunned), and adds the component that poses them.
    static HeroFigure* Build(engine::Engine& engine, engine::GameObject& heroObject, HeroController& controller);

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // The body's place and turn relative to the hero, and the limbs' swings, for one frame.
    struct Pose {
        glm::vec3 bodyAt{0.0f};
        glm::vec3 bodyAngles{0.0f};
        float squash = 1.0f;
        float leftHip = 0.0f, rightHip = 0.0f;
        float leftShoulder = 0.0f, rightShoulder = 0.0f;
        float leftSpread = 0.0f, rightSpread = 0.0f;
    };
    // The pose of a crash, a stumble or a look aside at clip time u (0 to 1); false for every other clip kind.
    static bool ActionPose(TypeAniRun kind, float u, Pose& pose);
    // The shadow's look: black, unlit, blended, soft at its rim.
    static engine::Material* ShadowMaterial(engine::Engine& engine, const FigureKit& kit);

private:
    // Puts the shadow on whatever is below the hero; returns the height of the feet above it.
    float PlaceShadow();
    // How far the hero's current clip has played, 0 to 1.
    float ClipProgress() const;
    void Apply(const Pose& pose);
    float phase_ = 0.0f;
    // Eases the roll crouch in and out, so the body never snaps between heights.
    float crouch_ = 0.0f;
};
