// A camera: perspective or orthographic view, a layer mask, a viewport rect, a clear mode and a draw order.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Layers.h"
#include "engine/render/RenderList.h"

namespace engine {

enum class ClearMode : uint8_t {
    Sky,        // clear and draw the render world's sky (colour when there is none)
    Color,      // clear to the background colour
    DepthOnly,  // keep what earlier cameras drew, clear depth (an overlay camera)
    Nothing,
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

class Camera : public ComponentOf<Camera> {
public:
    static const FieldTable<Camera>& Fields();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in units
    // Part of the screen drawn into: x, y (from the bottom-left), width, height, each 0 to 1.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    unsigned cullingMask = Layers::kAll;
    int depth = 0;  // cameras draw in rising depth
    ClearMode clearMode = ClearMode::Sky;
    glm::vec4 backgroundColor{0.2f, 0.25f, 0.3f, 1.0f};
    bool curvedWorld = true;    // bend the world for this camera
    bool manualRender = false;  // drawn only when asked (by an overlay pass), not every frame
    // A follow camera keeps its subject in view: solids that stand between the eye and this point, or around the
    // eye, are not drawn, so a wall passing between them never fills the view.
    // The subject's own meshes are always drawn.
    bool revealFocus = false;
    glm::vec3 focusPoint{0.0f};
    Handle<GameObject> focusObject;

    // Camera space: x right, y up, looking along -z, as GL expects (the world's z is mirrored).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // The viewport rect in pixels: x, y, width, height.
    glm::ivec4 PixelRect(glm::vec2 screen) const;
    float Aspect(glm::vec2 screen) const;
    // Screen pixels from the bottom-left; z is the distance in front of the camera (negative behind).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screen) const;
    Ray ScreenPointToRay(glm::vec2 pixel, glm::vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
    ListMembership& membership() { return membership_; }

private:
    ListMembership membership_;
};

}  // namespace engine
