// The run's follow camera: its intro, the follow step behind and above the hero with height damping under roofs,
// and the parked shot.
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
    // The camera's place and angles at the start of a run, the hero standing at the origin; they become the
    // follow offset when the intro ends.
    glm::vec3 originPoint{0.0f, 6.4f, -9.6f};
    glm::vec3 originAngle{13.0f, 0.0f, 0.0f};
    // The standard follow offsets, and those in force.
    glm::vec3 originDeltaPoint{0.0f};
    glm::vec3 originDeltaAngle{0.0f};
    glm::vec3 deltaPoint{0.0f};
    glm::vec3 deltaAngle{0.0f};
    bool mesStartFollow = false;
    engine::Handle<engine::GameObject> objectFollow;
    // Reference heights: below heightBasic the followed object is under the track (a tunnel, the bonus rewind).
    float heightBasic = -1.0f;
    float heightUnder = -20.7f;
    // Under a roof the camera rises only (1 - 1 / numConver) less than the hero, up to heightMaxAllow above the base.
    float numConver = 3.5f;
    float heightMaxAllow = 15.0f;
    bool allowFollow = true;
    // The intro's end: the camera's own animator reaching this state (a camera without one has no intro move).
    static constexpr const char* kIntroDoneState = "CameraMenuRun";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // At every run reset: back to the start shot, then following once the intro has ended.
    void CallStart();
    // The menu's shot: the camera still where the run's follow will start, until the next run starts.
    void ParkAtMenu();
    // Polls every 0.1 s until the intro has ended, then starts following the run's hero.
    void CheckDoneAnimation();
    float GetOriginTimeFollow() const { return originTimeFollow; }
    // The follow step's interpolation factor: 1 for a delay of 0 or less, else dt / delay within 0..1.
    static float FollowFactor(float dt, float delay);
    // The follow offset with the height damping applied for a hero at heroY.
    glm::vec3 FollowOffset(float heroY) const;

    void SetTimeFollow(float seconds) override { timeFollow = seconds; }
    void ResetTimeFollow() override { timeFollow = originTimeFollow; }
    void ResetDeltaPoint() override;
    void UpdateDeltaPoint(const glm::vec3& addPoint, const glm::vec3& addAngle) override;
    void SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay,
                       float newTimeFollow) override;
    void StopAllowFollow() override { allowFollow = false; }
    void StartAllowFollow() override { allowFollow = true; }
    float GetHeightBasicNow() const override;
    void TiltDown(float amount) override;
    void SetCameraX(float x) override;
    void Shake(float seconds, float strength) override;

private:
    bool IntroDone() const;
    void StartFollow();
    // The shake's offset added on top of the follow, taken off again before the next follow step.
    glm::vec3 StepShake(float dt);
    engine::NotCopied<glm::vec3> shakeOffset_;
    engine::NotCopied<float> shakeLeft_;
    engine::NotCopied<float> shakeSeconds_;
    engine::NotCopied<float> shakeStrength_;
};
