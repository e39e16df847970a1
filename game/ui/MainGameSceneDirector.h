// Keeps the main game scene's run together: owns the hero's services and measures the distance run.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HeroController;
class MainGameSceneServices;
class TerrainController;
class TerrainInformation;

class MainGameSceneDirector : public engine::ComponentOf<MainGameSceneDirector> {
public:
    // The hero keeps a plain pointer to these, so they live as long as the scene.
    std::shared_ptr<MainGameSceneServices> services;
    engine::Handle<TerrainController> stream;
    engine::Handle<HeroController> hero;
    // World units the track has come towards the hero in this run.
    float distance = 0.0f;

    // Measured on the chunks themselves, so whatever moves the world (speed, boosts, pauses) counts as it is.
    void LateUpdate() override;
    // Until barriers stop or stumble the hero, a solid one it runs into would shove it back along the track;
    // the hero never moves along the track, so its depth is held at 0 around every physics step.
    void FixedUpdate() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void HoldHeroDepth();
    engine::Handle<TerrainInformation> tracked_;
    float trackedZ_ = 0.0f;
};
