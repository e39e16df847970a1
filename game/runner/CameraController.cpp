// The follow camera's step, its base height and its tilt.
#include "game/runner/CameraController.h"

#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"

void CameraController::Snap() {
    const engine::GameObject* t = objectFollow.Get();
    const glm::vec3 at = t ? t->transform().position() : glm::vec3(0.0f);
    transform().SetPosition({at.x + offset.x, at.y + offset.y, offset.z});
    transform().SetEulerAngles(angles);
}

void CameraController::LateUpdate() {
    const engine::GameObject* t = objectFollow.Get();
    if (!t) return;
    const glm::vec3 at = t->transform().position();
    const float follow = timeFollow > 0.0f ? engine::Clamp01(engine().time().deltaTime / timeFollow) : 1.0f;
    glm::vec3 p = transform().position();
    p.x = engine::Lerp(p.x, at.x + offset.x, follow);
    p.y = engine::Lerp(p.y, at.y + offset.y, follow);
    // the hero never moves along the track, so neither does the camera
    p.z = offset.z;
    transform().SetPosition(p);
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
