// A running stride from a few sines: legs and arms swing opposite, knees and elbows bend, the body bobs.
#include "game/showcase/RenderDemoFigure.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
void Turn(const engine::Handle<engine::GameObject>& joint, float pitchDegrees) {
    if (engine::GameObject* o = joint.Get()) o->transform().SetLocalEulerAngles({pitchDegrees, 0.0f, 0.0f});
}
}  // namespace

void RenderDemoFigure::Update() {
    const float phase = static_cast<float>(engine().time().time) * stridesPerSecond * glm::two_pi<float>();
    const float s = std::sin(phase);
    Turn(leftHip, 40.0f * s);
    Turn(rightHip, -40.0f * s);
    // a knee bends most while its leg swings forward
    Turn(leftKnee, 55.0f * std::max(0.0f, std::sin(phase + 1.2f)) + 10.0f);
    Turn(rightKnee, 55.0f * std::max(0.0f, -std::sin(phase + 1.2f)) + 10.0f);
    Turn(leftShoulder, -45.0f * s);
    Turn(rightShoulder, 45.0f * s);
    Turn(leftElbow, -70.0f);
    Turn(rightElbow, -70.0f);
    if (engine::GameObject* b = body.Get()) {
        glm::vec3 p = b->transform().localPosition();
        p.y = 1.0f + 0.08f * std::fabs(std::cos(phase));
        b->transform().SetLocalPosition(p);
        b->transform().SetLocalEulerAngles({8.0f, 0.0f, 0.0f});
    }
}

void RenderDemoFigure::RemapReferences(const engine::ReferenceMap& map) {
    for (auto* h : {&body, &leftHip, &rightHip, &leftKnee, &rightKnee, &leftShoulder, &rightShoulder, &leftElbow,
                    &rightElbow})
        map.Remap(*h);
}
