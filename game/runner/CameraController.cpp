// The follow camera's step, its base height and its tilt.
#include "game/runner/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"

namespace {

// Half the hero figure's height: the point the camera keeps in view.
constexpr float kHeroMiddle = 1.6f;

}  // namespace

void CameraController::Snap() {
    const engine::GameObject* t = objectFollow.Get();
    const glm::vec3 at = t ? t->transform().position() : glm::vec3(0.0f);
    transform().SetPosition({at.x + offset.x, at.y + offset.y, offset.z});
    transform().SetEulerAngles(angles);
    shakeOffset_ = glm::vec3(0.0f);
}

void CameraController::LateUpdate() {
    const engine::GameObject* t = objectFollow.Get();
    if (!t || !allowFollow) return;
    const glm::vec3 at = t->transform().position();
    const float dt = engine().time().deltaTime;
    const float follow = timeFollow > 0.0f ? engine::Clamp01(dt / timeFollow) : 1.0f;
    glm::vec3 p = transform().position() - shakeOffset_.get();
    p.x = engine::Lerp(p.x, at.x + offset.x, follow);
    p.y = engine::Lerp(p.y, at.y + offset.y, follow);
    // the hero never moves along the track, so neither does the camera
    p.z = offset.z;
    shakeOffset_ = StepShake(dt);
    transform().SetPosition(p + shakeOffset_.get());
    // the hero stays in view: a wall that passes between it and the camera is not drawn
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->revealFocus = true;
        camera->focusPoint = at + glm::vec3(0.0f, kHeroMiddle, 0.0f);
        camera->focusObject = objectFollow;
    }
}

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
