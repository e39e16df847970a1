// Results and options of the physics queries: ray hits and whether triggers count.
#pragma once

#include <limits>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

// Whether a query reports trigger colliders as well as solid ones.
enum class QueryTriggers { Hit, Ignore };

// A ray cast with this length has no limit.
inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // the hit surface's outward unit normal
    float distance = 0.0f;   // from the ray's origin along its direction
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
};
using RayHit = RaycastHit;

}  // namespace engine
