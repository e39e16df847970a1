// Poses the officer from the chaser's clip: the stride of the run, the tuck of a jump, the reach of a catch.
#include "game/runner/ChaserFigure.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/MathUtil.h"
#include "game/runner/EnemyController.h"
#include "game/runner/FigureKit.h"

namespace {

constexpr float kHipHeight = 1.3f;
constexpr float kPi = 3.14159265f;

}  // namespace

void ChaserFigure::Update() {
    const EnemyController* c = chaser.Get();
    const engine::Animation* player = c ? c->aniEnemy.Get() : nullptr;
    const engine::AnimationState* state = player ? player->currentState() : nullptr;
    if (!state || !body) return;
    const std::string& clip = state->name;
    // a clip that has ended holds its last pose
    const float u = player->IsPlaying() ? state->normalizedTime() : 1.0f;
    if (clip == c->aniRun || clip == c->aniRunStart) {
        const float stride = std::sin(u * 2.0f * kPi * stridesPerCycle);
        const float bob = 0.08f * std::abs(std::cos(u * 2.0f * kPi * stridesPerCycle));
        Pose(kHipHeight + bob, 12.0f, 45.0f * stride, -45.0f * stride, -55.0f * stride, 55.0f * stride);
    } else if (clip == c->aniJump) {
        Pose(kHipHeight, 6.0f, -60.0f, -30.0f, -130.0f, -130.0f, 25.0f);
    } else if (clip == c->aniFall) {
        Pose(kHipHeight, 4.0f, -15.0f, 10.0f, -150.0f, -150.0f, 35.0f);
    } else if (clip == c->aniAttack) {
        // a lunge with both arms out to grab the hero
        const float reach = std::sin(kPi * 0.5f * std::fmin(u * 2.0f, 1.0f));
        Pose(kHipHeight - 0.2f * reach, 8.0f + 30.0f * reach, 30.0f * reach, -35.0f * reach, -95.0f * reach,
             -95.0f * reach, 8.0f);
    } else if (clip == c->aniStan) {
        // standing with hands on the hips, breathing
        const float breath = 0.03f * std::sin(u * 2.0f * kPi);
        Pose(kHipHeight + breath, 0.0f, 0.0f, 0.0f, -20.0f, -20.0f, 35.0f);
    } else {
        // idle: a look down the road, weight shifting
        const float sway = std::sin(u * 2.0f * kPi);
        Pose(kHipHeight, 2.0f * sway, 4.0f * sway, -4.0f * sway, 6.0f * sway, -6.0f * sway);
    }
}

void ChaserFigure::Pose(float bodyY, float pitch, float leftHipAngle, float rightHipAngle, float leftArm,
                        float rightArm, float armSpread) {
    engine::GameObject* b = body.Get();
    b->transform().SetLocalPosition({0.0f, bodyY, 0.0f});
    b->transform().SetLocalEulerAngles({pitch, 0.0f, 0.0f});
    FigureKit::Swing(leftHip, leftHipAngle);
    FigureKit::Swing(rightHip, rightHipAngle);
    FigureKit::Swing(leftShoulder, leftArm, -armSpread);
    FigureKit::Swing(rightShoulder, rightArm, armSpread);
}

void ChaserFigure::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(chaser);
    for (auto* joint : {&body, &leftHip, &rightHip, &leftShoulder, &rightShoulder}) map.Remap(*joint);
}
