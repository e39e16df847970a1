// The figure's action poses: each crash kind, the stumble and the look aside, shaped by how far the clip has run.
#include "game/runner/HeroFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace {

constexpr float kHipHeight = 1.3f;
constexpr float kPi = 3.14159265f;
// Lying on the ground the hips rest this high: half the body's thickness.
constexpr float kLyingHips = 0.32f;

// Quick at first and settling at the end, as a body falls.
float EaseOut(float u) {
    const float v = 1.0f - std::clamp(u, 0.0f, 1.0f);
    return 1.0f - v * v;
}

void FallForward(float u, HeroFigure::Pose& pose) {
    // pitched face down onto the track, arms thrown out ahead
    const float f = EaseOut(u * 1.4f);
    pose.bodyAt = {0.0f, engine::Lerp(kHipHeight, kLyingHips, f), engine::Lerp(0.0f, 0.6f, f)};
    pose.bodyAngles = {engine::Lerp(8.0f, 88.0f, f), 0.0f, 0.0f};
    pose.leftHip = pose.rightHip = engine::Lerp(0.0f, 12.0f, f);
    pose.leftShoulder = pose.rightShoulder = engine::Lerp(-40.0f, -165.0f, f);
    pose.leftSpread = -15.0f;
    pose.rightSpread = 15.0f;
}

void FallBackward(float u, HeroFigure::Pose& pose) {
    // knocked flat on the back, arms flung wide and the feet kicked up
    const float f = EaseOut(u * 1.4f);
    pose.bodyAt = {0.0f, engine::Lerp(kHipHeight, kLyingHips, f), engine::Lerp(0.0f, -0.6f, f)};
    pose.bodyAngles = {engine::Lerp(8.0f, -86.0f, f), 0.0f, 0.0f};
    pose.leftHip = pose.rightHip = engine::Lerp(0.0f, -25.0f, f);
    pose.leftShoulder = pose.rightShoulder = engine::Lerp(0.0f, -100.0f, f);
    pose.leftSpread = engine::Lerp(0.0f, -70.0f, f);
    pose.rightSpread = engine::Lerp(0.0f, 70.0f, f);
}

void ThrownOut(float u, HeroFigure::Pose& pose) {
    // thrown back over the camera's side of the track in a tumbling arc, landing on the back
    const float t = std::clamp(u, 0.0f, 1.0f);
    const float arc = std::sin(kPi * t);
    pose.bodyAt = {0.0f, engine::Lerp(kHipHeight, kLyingHips, t) + 3.2f * arc, -3.2f * EaseOut(t)};
    pose.bodyAngles = {engine::Lerp(8.0f, -446.0f, EaseOut(t)), 0.0f, 20.0f * arc};
    const float flail = std::sin(t * 7.0f * kPi);
    pose.leftHip = -30.0f + 40.0f * flail;
    pose.rightHip = -30.0f - 40.0f * flail;
    pose.leftShoulder = -150.0f + 50.0f * flail;
    pose.rightShoulder = -150.0f - 50.0f * flail;
    pose.leftSpread = -50.0f;
    pose.rightSpread = 50.0f;
}

void HandsUp(float u, HeroFigure::Pose& pose) {
    // caught: the hero stops dead and raises both hands
    const float f = EaseOut(u * 2.5f);
    pose.bodyAt = {0.0f, kHipHeight - 0.05f * f, 0.0f};
    pose.bodyAngles = {engine::Lerp(8.0f, -6.0f, f), 0.0f, 0.0f};
    pose.leftShoulder = pose.rightShoulder = engine::Lerp(0.0f, -172.0f, f);
    pose.leftSpread = engine::Lerp(0.0f, -18.0f, f);
    pose.rightSpread = engine::Lerp(0.0f, 18.0f, f);
}

void Stumble(float u, HeroFigure::Pose& pose) {
    // a trip: pitched forward and caught again, arms wheeling for balance
    const float dip = std::sin(kPi * std::clamp(u, 0.0f, 1.0f));
    pose.bodyAt = {0.0f, kHipHeight - 0.25f * dip, 0.0f};
    pose.bodyAngles = {8.0f + 38.0f * dip, 0.0f, 0.0f};
    const float wheel = std::sin(u * 4.0f * kPi);
    pose.leftHip = 35.0f * dip;
    pose.rightHip = -45.0f * dip;
    pose.leftShoulder = -90.0f + 70.0f * wheel;
    pose.rightShoulder = -90.0f - 70.0f * wheel;
    pose.leftSpread = -35.0f;
    pose.rightSpread = 35.0f;
}

void LookAside(bool right, float u, HeroFigure::Pose& pose) {
    // a flinch away from the side that was knocked, with a look back at it
    const float turn = std::sin(kPi * std::clamp(u, 0.0f, 1.0f));
    const float side = right ? 1.0f : -1.0f;
    pose.bodyAt = {0.0f, kHipHeight, 0.0f};
    pose.bodyAngles = {8.0f, 40.0f * side * turn, -12.0f * side * turn};
    pose.leftShoulder = -60.0f * turn;
    pose.rightShoulder = -60.0f * turn;
    pose.leftSpread = -30.0f * turn;
    pose.rightSpread = 30.0f * turn;
}

}  // namespace

bool HeroFigure::ActionPose(TypeAniRun kind, float u, Pose& pose) {
    pose = Pose{};
    switch (kind) {
        case TypeAniRun::dieFront: FallForward(u, pose); return true;
        case TypeAniRun::dieBack: FallBackward(u, pose); return true;
        case TypeAniRun::dieBackScene: ThrownOut(u, pose); return true;
        case TypeAniRun::dieCatch: HandsUp(u, pose); return true;
        case TypeAniRun::stumble: Stumble(u, pose); return true;
        case TypeAniRun::seeSideLeft: LookAside(false, u, pose); return true;
        case TypeAniRun::seeSideRight: LookAside(true, u, pose); return true;
        default: return false;
    }
}
