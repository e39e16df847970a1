// The run's camera: behind and above the hero, following it smoothly sideways and up and down.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MainGameSceneCamera : public engine::ComponentOf<MainGameSceneCamera> {
public:
    // Each frame the camera moves the fraction frame time / timeFollow of the way to its target.
    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    // The camera's place and angles with the hero standing at the origin.
    glm::vec3 offset{0.0f, 6.4f, -9.6f};
    glm::vec3 angles{13.0f, 0.0f, 0.0f};
    engine::Handle<engine::GameObject> target;

    // Puts the camera at its place behind the target at once.
    void Snap();
    void LateUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
