// Poses the test track's runner: a stride on the ground, a tuck in the air, a crouch in a roll, a lean sideways.
#include "game/showcase/HeroFixtureFigure.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/runner/HeroController.h"

namespace {

void Swing(const engine::Handle<engine::GameObject>& joint, float degrees) {
    if (engine::GameObject* j = joint.Get()) j->transform().SetLocalEulerAngles({degrees, 0.0f, 0.0f});
}

}

void HeroFixtureFigure::Update() {
    const HeroController* h = hero.Get();
    engine::GameObject* b = body.Get();
    if (!h || !b) return;
    const bool inAir = h->mesStartJump || h->checkFalling;
    phase_ += engine().time().deltaTime * stridesPerSecond * 6.2831853f * (inAir ? 0.3f : 1.0f);
    const float stride = std::sin(phase_);
    if (inAir) {
        // knees up, arms out: a tuck that reads at a glance
        Swing(leftHip, -55.0f + 10.0f * stride);
        Swing(rightHip, -35.0f - 10.0f * stride);
        Swing(leftShoulder, -120.0f);
        Swing(rightShoulder, -120.0f);
    } else {
        Swing(leftHip, 40.0f * stride);
        Swing(rightHip, -40.0f * stride);
        Swing(leftShoulder, -45.0f * stride);
        Swing(rightShoulder, 45.0f * stride);
    }
    const float lean = h->mesStartMove ? -14.0f * static_cast<float>(h->sightCheckMove) : 0.0f;
    const float pitch = h->isDown ? 35.0f : 8.0f;
    b->transform().SetLocalEulerAngles({pitch, 0.0f, lean});
    b->transform().SetLocalScale({1.0f, h->isDown ? 0.55f : 1.0f, 1.0f});
}

void HeroFixtureFigure::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hero);
    for (auto* joint : {&body, &leftHip, &rightHip, &leftShoulder, &rightShoulder}) map.Remap(*joint);
}
