// Spins the stars and hides them when their moment is over.
#include "game/runner/StunnedStars.h"

#include "engine/core/Engine.h"

void StunnedStars::OnEnable() {
    shown_ = 0.0f;
}

void StunnedStars::Update() {
    const float dt = engine().time().deltaTime;
    shown_ = shown_.get() + dt;
    glm::vec3 angles = transform().localEulerAngles();
    angles.y += degreesPerSecond * dt;
    transform().SetLocalEulerAngles(angles);
    if (shown_.get() >= showSeconds) gameObject().SetActive(false);
}
