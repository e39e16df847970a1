// The chaser's look: a jointed police officer posed each frame from the clip its controller plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EnemyController;

class ChaserFigure : public engine::ComponentOf<ChaserFigure> {
public:
    engine::Handle<EnemyController> chaser;
    engine::Handle<engine::GameObject> body, leftHip, rightHip, leftShoulder, rightShoulder;
    // Strides per run cycle of the clip: a cycle is two steps.
    float stridesPerCycle = 1.0f;

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void Pose(float bodyY, float pitch, float leftHip, float rightHip, float leftArm, float rightArm,
              float armSpread = 0.0f);
};
