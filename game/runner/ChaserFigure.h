// The chaser's look: a jointed police officer posed each frame from the clip its controller plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EnemyController;

class ChaserFigure : public engine::ComponentOf<ChaserFigure> {
public:
    engine::Handle<EnemyController> chaser;
    engine::Handle<engine::GameObject> body, leftHip, rightHip, leftShoulder, rightShoulder;

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
