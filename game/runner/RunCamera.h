// Role: the follow camera as the hero asks for it: its follow delay, its base height and its tilt.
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
    // The reference height the camera damps the hero's height against.
    virtual float GetHeightBasicNow() const = 0;
    // Lowers the x component of the camera's orientation (tilts the view down while a flight climbs).
    virtual void TiltDown(float amount) = 0;
    // A short knock of the view that fades over the given seconds, its first swing this many units wide.
    virtual void Shake(float seconds, float strength) = 0;
    // The camera stops following the hero where it stands, and follows it again.
    virtual void StopAllowFollow() = 0;
    virtual void StartAllowFollow() = 0;
};
