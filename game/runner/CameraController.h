// The run's follow camera: behind and above the hero, following it smoothly sideways and up and down.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"
#include "game/runner/RunCamera.h"

class CameraController : public engine::ComponentOf<CameraController>, public RunCamera {
public:
    // Each frame the camera moves the fraction frame time / timeFollow of the way to its target.
    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    // The camera's place and angles with the hero standing at the origin.
    glm::vec3 offset{0.0f, 6.4f, -9.6f};
    glm::vec3 angles{13.0f, 0.0f, 0.0f};
    engine::Handle<engine::GameObject> objectFollow;
    // Reference heights: below heightBasic the followed object is under the track (a tunnel, the bonus rewind).
    float heightBasic = -1.0f;
    float heightUnder = -20.7f;

    // Puts the camera at its place behind the target at once.
    void Snap();
    void LateUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    void SetTimeFollow(float seconds) override { timeFollow = seconds; }
    void ResetTimeFollow() override { timeFollow = originTimeFollow; }
    float GetOriginTimeFollow() const { return originTimeFollow; }
    float GetHeightBasicNow() const override;
    void TiltDown(float amount) override;
    void Shake(float seconds, float strength) override;
    void StopAllowFollow() override { allowFollow = false; }
    void StartAllowFollow() override { allowFollow = true; }
    // Cleared while a bonus-road or temple exit holds the view still.
    bool allowFollow = true;

private:
    // The shake's offset added on top of the follow, taken off again before the next follow step.
    glm::vec3 StepShake(float dt);
    engine::NotCopied<glm::vec3> shakeOffset_;
    engine::NotCopied<float> shakeLeft_;
    engine::NotCopied<float> shakeSeconds_;
    engine::NotCopied<float> shakeStrength_;
};
