// Swings the joints of the demo's runner through a running stride, and lets keys and swipes steer it:
// left and right change lanes, up or space jumps, the back key ends the demo.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

class RenderDemoFigure : public engine::ComponentOf<RenderDemoFigure> {
public:
    float stridesPerSecond = 1.5f;
    engine::Handle<engine::GameObject> body, leftHip, rightHip, leftKnee, rightKnee, leftShoulder, rightShoulder,
        leftElbow, rightElbow;

    engine::Handle<engine::GameObject> cameraRig;
    float laneWidth = 2.5f;

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void Steer();
    int lane_ = 0;
    float jumpTime_ = -1.0f;  // seconds into the current jump; negative on the ground
    bool swiping_ = false;
    glm::vec2 swipeStart_{0.0f};
};
