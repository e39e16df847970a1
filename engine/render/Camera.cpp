// Camera matrices and conversions between world and screen.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// The table is built on the first call and shared by every later one. The clear mode names stand
// in the order of the ClearMode values, and revealFocus, focusPoint and focusObject are left out.
const FieldTable<Camera>& Camera::Fields() {
    static const FieldTable<Camera> table = FieldTable<Camera>("Camera")
        // a view needs some opening and less than a half turn
        .Add("fieldOfView", &Camera::fieldOfView, FieldRange::Above(0).Below(180))
        .Add("nearClip", &Camera::nearClip, FieldRange::Above(0))
        .Add("farClip", &Camera::farClip, FieldRange::Above(0))
        .Add("orthographic", &Camera::orthographic)
        .Add("orthographicSize", &Camera::orthographicSize, FieldRange::Above(0))
        .Add("viewport", &Camera::viewport, FieldRange::Between(0, 1))
        .Add("cullingMask", &Camera::cullingMask)
        .Add("depth", &Camera::depth)
        .Choice("clearMode", &Camera::clearMode, {"Sky", "Color", "DepthOnly", "Nothing"})
        .Colour("backgroundColor", &Camera::backgroundColor)
        .Add("curvedWorld", &Camera::curvedWorld)
        .Add("manualRender", &Camera::manualRender);
    return table;
}

namespace {
// The world is left-handed; mirroring z gives the right-handed space GL's projections expect.
const glm::mat4 kMirrorZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
}  // namespace

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so a scale on the transform does not stretch the
    // view.
    glm::mat4 rigid = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The inverse brings the world into the camera's frame, then the mirror turns forward from +z
    // to -z: a point 5 units ahead ends at view z -5.
    return kMirrorZ * glm::inverse(rigid);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Keeps a zero aspect from reaching the divisions inside the projections.
    aspect = std::max(aspect, 1e-4f);
    if (orthographic) {
        float h = orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::ivec4 Camera::PixelRect(glm::vec2 screen) const {
    glm::vec4 v = glm::clamp(viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    int x = static_cast<int>(std::lround(v.x * screen.x)), y = static_cast<int>(std::lround(v.y * screen.y));
    // The width is cut at the right edge of the screen: x 0.75 with width 0.5 keeps 0.25, which is
    // 200 pixels of 800.
    int w = static_cast<int>(std::lround(std::min(v.z, 1.0f - v.x) * screen.x));
    int h = static_cast<int>(std::lround(std::min(v.w, 1.0f - v.y) * screen.y));
    return {x, y, std::max(w, 0), std::max(h, 0)};
}

float Camera::Aspect(glm::vec2 screen) const {
    glm::ivec4 r = PixelRect(screen);
    // A rect without height gives 1 instead of dividing by zero.
    return r.w > 0 ? static_cast<float>(r.z) / static_cast<float>(r.w) : 1.0f;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screen) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix(Aspect(screen)) * view;
    glm::ivec4 r = PixelRect(screen);
    // Under perspective, w nears 0 for a point in the plane of the eye, where no screen position
    // exists; only the depth means anything then.
    if (std::fabs(clip.w) < 1e-6f) return {0.0f, 0.0f, -view.z};
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 onto the rect: ndc.x 0.5 in a rect starting at 100 and 400 wide gives 100 + 0.75
    // * 400 = 400.
    return {static_cast<float>(r.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(r.z),
            static_cast<float>(r.y) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(r.w), -view.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 screen) const {
    glm::ivec4 r = PixelRect(screen);
    glm::vec2 ndc((pixel.x - static_cast<float>(r.x)) / std::max(1.0f, static_cast<float>(r.z)) * 2.0f - 1.0f,
                  (pixel.y - static_cast<float>(r.y)) / std::max(1.0f, static_cast<float>(r.w)) * 2.0f - 1.0f);
    // The same aspect and matrices as in WorldToScreenPoint, inverted, so the two conversions
    // agree.
    glm::mat4 inverse = glm::inverse(ProjectionMatrix(Aspect(screen)) * ViewMatrix());
    // Unprojecting the pixel on both clip planes serves perspective and orthographic views alike.
    // The ray therefore starts on the near plane, not at the eye.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

void Camera::OnEnable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->cameras().Add(*this);
}

void Camera::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->cameras().Remove(*this);
}

}  // namespace engine
