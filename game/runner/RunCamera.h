// Role: the follow camera as the runner asks for it: its follow delay and offsets, the parked shot, its base height
// and its tilt.
#pragma once

#include <string_view>

#include <glm/vec3.hpp>

class RunCamera {
public:
    static constexpr std::string_view kRoleName = "run camera";
    virtual ~RunCamera() = default;

    // Each frame the camera moves the fraction frame time / seconds of the way to its target.
    virtual void SetTimeFollow(float seconds) = 0;
    // Back to the configured follow delay.
    virtual void ResetTimeFollow() = 0;
    // The follow offset and angle offset back to the standard ones.
    virtual void ResetDeltaPoint() = 0;
    // Shifts the follow offset and angle offset (gates, the balloon, the fly-cam ride).
    virtual void UpdateDeltaPoint(const glm::vec3& addPoint, const glm::vec3& addAngle) = 0;
    // Parks the camera at a fixed shot and follows again timeStay seconds later with this follow delay.
    virtual void SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay,
                               float newTimeFollow) = 0;
    // Following switched off and on (the bonus and temple exits).
    virtual void StopAllowFollow() = 0;
    virtual void StartAllowFollow() = 0;
    // The reference height the camera damps the hero's height against.
    virtual float GetHeightBasicNow() const = 0;
    // Lowers the x component of the camera's orientation (tilts the view down while a flight climbs).
    virtual void TiltDown(float amount) = 0;
    // Puts the camera at this x at once (the hero moved to the middle lane by a scene change).
    virtual void SetCameraX(float x) = 0;
    // A short knock of the view that fades over the given seconds, its first swing this many units wide.
    virtual void Shake(float seconds, float strength) = 0;
};
