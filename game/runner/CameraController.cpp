// The follow camera: start of a run, the follow step with its height damping, the parked shot and the shake.
#include "game/runner/CameraController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"

namespace {

// Half the hero figure's height: the point the camera keeps in view.
constexpr float kHeroMiddle = 1.6f;

}  // namespace

// Keeps the configured timeFollow before SetTimeFollow or SetPointAngle can overwrite it, so
// ResetTimeFollow and CallStart have a value to go back to. From here on each RunStarted event
// leads to CallStart.
void CameraController::Awake() {
    originTimeFollow = timeFollow;
    allowFollow = true;
    engine().events().Subscribe<RunStarted>([this](const RunStarted&) { CallStart(); }, this);
}

void CameraController::OnEnable() {
    // Drops a poll that is still pending, so switching the camera off and on leaves one polling
    // chain and not two.
    CancelInvoke();
    Invoke("CheckDoneAnimation", 0.1f, [this] { CheckDoneAnimation(); });
}

void CameraController::OnDisable() {
    CancelInvoke();
}

void CameraController::CallStart() {
    // This also drops a StartAllowFollow still waiting from SetPointAngle, which is why
    // allowFollow is set by hand below.
    CancelInvoke();
    deltaPoint = glm::vec3(0.0f);
    deltaAngle = glm::vec3(0.0f);
    allowFollow = true;
    transform().SetPosition(originPoint);
    transform().SetEulerAngles(originAngle);
    // Cleared together with the new position: LateUpdate takes the last offset off the position,
    // so one left over from before would push the start shot aside.
    shakeOffset_ = glm::vec3(0.0f);
    shakeLeft_ = 0.0f;
    timeFollow = originTimeFollow;
    CheckDoneAnimation();
}

void CameraController::ParkAtMenu() {
    // A poll still pending would call StartFollow and set mesStartFollow again, which would end
    // the parked shot's setup.
    CancelInvoke();
    allowFollow = false;
    mesStartFollow = false;
    const engine::GameObject* hero = Modules::mainCharacter.Get();
    const glm::vec3 at = hero ? hero->transform().position() : glm::vec3(0.0f);
    transform().SetPosition(at + originPoint);
    transform().SetEulerAngles(originAngle);
    shakeOffset_ = glm::vec3(0.0f);
    shakeLeft_ = 0.0f;
}

bool CameraController::IntroDone() const {
    const auto* animator = GetComponent<engine::Animator>();
    // A disabled animator counts as done. StartFollow disables it, so on later runs CallStart gets
    // straight through to following without a wait.
    return !animator || !animator->enabled() || animator->IsInState(kIntroDoneState);
}

void CameraController::CheckDoneAnimation() {
    if (!IntroDone()) {
        Invoke("CheckDoneAnimation", 0.1f, [this] { CheckDoneAnimation(); });
        return;
    }
    StartFollow();
}

void CameraController::StartFollow() {
    objectFollow = Modules::mainCharacter;
    // the intro's animator would keep writing the camera's transform
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // Sets the standard offsets and those in force together, so anything UpdateDeltaPoint added
    // before is gone once following starts.
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originDeltaAngle = originAngle;
    mesStartFollow = true;
}

float CameraController::FollowFactor(float dt, float delay) {
    // a flight taking off near the ground asks for a delay near 0, below it a negative one
    return delay > 0.0f ? engine::Clamp01(dt / delay) : 1.0f;
}

glm::vec3 CameraController::FollowOffset(float heroY) const {
    glm::vec3 offset = deltaPoint;
    if (HeroController::FlightInUse() || Modules::statusGame == StatusGame::flyScene) return offset;
    const engine::GameObject* followed = objectFollow.Get();
    const auto* hero = followed ? followed->GetComponent<HeroController>() : nullptr;
    if (hero && hero->hideMeshBonus) return offset;
    // only under a roof, where the head-start lock is on
    if (Modules::allowUseHoverbike) return offset;
    const float base = GetHeightBasicNow();
    // With the default values and a hero at 2.5, the base is -1 and the offset 6.4 - 3.5 / 3.5 =
    // 5.4. The camera's target is then 7.9 instead of 8.9: the hero rose 3.5, the camera 2.5. From
    // base + heightMaxAllow (14) upwards the full offset applies again.
    if (heroY < base + heightMaxAllow) offset.y = deltaPoint.y - (heroY - base) / numConver;
    return offset;
}

void CameraController::LateUpdate() {
    const float dt = engine().time().deltaTime;
    const glm::vec3 shakeBefore = shakeOffset_.get();
    shakeOffset_ = StepShake(dt);
    const engine::GameObject* followed = objectFollow.Get();
    if (!mesStartFollow || !followed || !allowFollow) {
        // The shake goes on while the camera is parked or waiting: the old offset is exchanged for
        // the new one and the rest of the position stays.
        transform().SetPosition(transform().position() - shakeBefore + shakeOffset_.get());
        return;
    }
    const glm::vec3 at = followed->transform().position();
    const float t = FollowFactor(dt, timeFollow);
    const glm::vec3 target = at + FollowOffset(at.y);
    // The follow step starts from the place without the shake. Otherwise the old offset would be
    // blended into the path and add up over the frames.
    const glm::vec3 from = transform().position() - shakeBefore;
    transform().SetPosition(glm::mix(from, target, t) + shakeOffset_.get());
    const glm::quat aim = engine::Transform::FromEuler(followed->transform().eulerAngles() + deltaAngle);
    transform().SetRotation(glm::normalize(glm::slerp(transform().rotation(), aim, t)));
    // the hero stays in view: a wall that passes between it and the camera is not drawn
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->revealFocus = true;
        camera->focusPoint = at + glm::vec3(0.0f, kHeroMiddle, 0.0f);
        camera->focusObject = objectFollow;
    }
}

void CameraController::ResetDeltaPoint() {
    deltaPoint = originDeltaPoint;
    deltaAngle = originDeltaAngle;
}

// Repeated calls add up; ResetDeltaPoint goes back to the standard offsets in one step.
void CameraController::UpdateDeltaPoint(const glm::vec3& addPoint, const glm::vec3& addAngle) {
    deltaPoint += addPoint;
    deltaAngle += addAngle;
}

// newPoint is a place in the world, not an offset from the hero. After timeStay seconds the follow
// goes on with newTimeFollow, which stays in force until ResetTimeFollow, another setter or the
// next CallStart.
void CameraController::SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay,
                                     float newTimeFollow) {
    timeFollow = newTimeFollow;
    allowFollow = false;
    transform().SetPosition(newPoint);
    transform().SetEulerAngles(newAngle);
    // Only the offset is cleared. The time left is kept, so a running shake carries on around the
    // new shot.
    shakeOffset_ = glm::vec3(0.0f);
    Invoke("StartAllowFollow", timeStay, [this] { StartAllowFollow(); });
}

void CameraController::SetCameraX(float x) {
    glm::vec3 p = transform().position();
    p.x = x;
    transform().SetPosition(p);
}

// A new shake replaces the running one, with its own length and strength; the two don't add up.
void CameraController::Shake(float seconds, float strength) {
    shakeSeconds_ = seconds;
    shakeLeft_ = seconds;
    shakeStrength_ = strength;
}

glm::vec3 CameraController::StepShake(float dt) {
    if (shakeLeft_ <= 0.0f || shakeSeconds_ <= 0.0f) return glm::vec3(0.0f);
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    // two quick swings at unrelated rates, dying away linearly, read as a knock rather than a wobble
    const float fade = shakeLeft_ / shakeSeconds_;
    const float t = shakeSeconds_ - shakeLeft_;
    return glm::vec3(std::sin(t * 53.0f), 0.6f * std::sin(t * 41.0f + 1.3f), 0.0f) * (shakeStrength_ * fade);
}

float CameraController::GetHeightBasicNow() const {
    const engine::GameObject* t = objectFollow.Get();
    // Exactly at heightBasic still counts as on the track, and so does having nothing to follow.
    return t && t->transform().position().y < heightBasic ? heightUnder : heightBasic;
}

void CameraController::TiltDown(float amount) {
    glm::quat rotation = transform().rotation();
    rotation.x -= amount;
    transform().SetRotation(glm::normalize(rotation));
}

void CameraController::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(objectFollow);
}
