// Swings the joints of the demo's runner through a running stride.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RenderDemoFigure : public engine::ComponentOf<RenderDemoFigure> {
public:
    float stridesPerSecond = 1.5f;
    engine::Handle<engine::GameObject> body, leftHip, rightHip, leftKnee, rightKnee, leftShoulder, rightShoulder,
        leftElbow, rightElbow;

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
