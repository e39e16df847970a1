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
    // World units the track has come towards the hero in this run.
    float distance = 0.0f;

    // Measured on the chunks themselves, so whatever moves the world (speed, boosts, pauses) counts as it is.
    void LateUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    engine::Handle<TerrainInformation> tracked_;
    float trackedZ_ = 0.0f;
};
