// Samples the named channels of a clip's pose (y, x, z, pitch, yaw, roll, squash, the hips, arms and spreads).
#include "game/runner/FigurePose.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "game/runner/FigureKit.h"

bool FigurePose::FromClip(const engine::Animation* player, FigurePose& pose) {
    pose = FigurePose{};
    const engine::AnimationState* state = player ? player->currentState() : nullptr;
    if (!state || !state->channels) return false;
    const float u = player->IsPlaying() ? state->normalizedTime() : 1.0f;
    auto read = [&](const char* channel, float& value) { state->SampleChannel(channel, u, value); };
    read("x", pose.bodyAt.x);
    read("y", pose.bodyAt.y);
    read("z", pose.bodyAt.z);
    read("pitch", pose.bodyAngles.x);
    read("yaw", pose.bodyAngles.y);
    read("roll", pose.bodyAngles.z);
    read("squash", pose.squash);
    read("lHip", pose.leftHip);
    read("rHip", pose.rightHip);
    read("lArm", pose.leftShoulder);
    read("rArm", pose.rightShoulder);
    read("lSpread", pose.leftSpread);
    read("rSpread", pose.rightSpread);
    return true;
}

namespace {

// The angle moved by whole turns to lie within half a turn of the target, so a somersault that starts its loop
// again (368 degrees back to 8) is no turn at all.
float NearTurn(float angle, float target) {
    return target + std::remainder(angle - target, 360.0f);
}

}  // namespace

void FigurePose::MoveTowards(const FigurePose& target, float fraction) {
    const float f = engine::Clamp01(fraction);
    bodyAt += (target.bodyAt - bodyAt) * f;
    for (int i = 0; i < 3; ++i)
        bodyAngles[i] = engine::Lerp(NearTurn(bodyAngles[i], target.bodyAngles[i]), target.bodyAngles[i], f);
    squash = engine::Lerp(squash, target.squash, f);
    leftHip = engine::Lerp(leftHip, target.leftHip, f);
    rightHip = engine::Lerp(rightHip, target.rightHip, f);
    leftShoulder = engine::Lerp(leftShoulder, target.leftShoulder, f);
    rightShoulder = engine::Lerp(rightShoulder, target.rightShoulder, f);
    leftSpread = engine::Lerp(leftSpread, target.leftSpread, f);
    rightSpread = engine::Lerp(rightSpread, target.rightSpread, f);
}

void FigurePose::Apply(const Joints& joints) const {
    if (engine::GameObject* b = joints.body.Get()) {
        b->transform().SetLocalPosition(bodyAt);
        b->transform().SetLocalEulerAngles(bodyAngles);
        b->transform().SetLocalScale({1.0f, squash, 1.0f});
    }
    FigureKit::Swing(joints.leftHip, leftHip);
    FigureKit::Swing(joints.rightHip, rightHip);
    FigureKit::Swing(joints.leftShoulder, leftShoulder, leftSpread);
    FigureKit::Swing(joints.rightShoulder, rightShoulder, rightSpread);
}
