// A coin on its way to a coin pull's target: it leaves its chunk, flies to the target and is counted on arrival.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/runner/TypeMagnet.h"

class MoveToMagnet : public engine::ComponentOf<MoveToMagnet> {
public:
    engine::Handle<engine::GameObject> myMagnet;
    float speedMove = 30.0f;
    float radiusEnd = 1.0f;
    engine::Handle<engine::GameObject> oldParent;
    // Which pull drew the coin: the magnet's own tasks count only its coins.
    TypeMagnet typeMagnet = TypeMagnet::magnet;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // Back under its chunk where it was authored, collider on, hidden; the component leaves.
    void Finish();
    void Arrive();
    glm::vec3 oldLocalPoint_{0.0f};
    glm::quat oldLocalRotation_{1, 0, 0, 0};
    bool finished_ = false;
};
