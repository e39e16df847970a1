// A collider's shape placed in the world, and the exact tests the queries run on it.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Bounds.h"

namespace engine {

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere and capsule
    float halfSegment = 0.0f;     // capsule: half the distance between the centres of its caps
    int axis = 1;                 // capsule: local axis of the segment (0 x, 1 y, 2 z)

    // Same kind and dimensions (placement aside), within a small tolerance.
    bool SameDimensions(const WorldShape& o) const;
    bool SamePlacement(const WorldShape& o) const;
};

struct ShapeRayHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

namespace shapes {

// Pulls rotation, scale and position out of a world matrix built from translation, rotation and scale.
void Decompose(const glm::mat4& world, glm::vec3& position, glm::quat& rotation, glm::vec3& scale);

Bounds WorldBounds(const WorldShape& s);
// Strictly inside: a point on the surface is not contained.
bool Contains(const WorldShape& s, const glm::vec3& point);
// The first entry of a ray into the shape; none when the origin is inside or the shape lies beyond maxDistance.
std::optional<ShapeRayHit> Raycast(const WorldShape& s, const glm::vec3& origin, const glm::vec3& unitDirection,
                                   float maxDistance);
bool OverlapsSphere(const WorldShape& s, const glm::vec3& centre, float radius);
// Thickness of the shape measured along a unit direction.
float WidthAlong(const WorldShape& s, const glm::vec3& unitDirection);
// Placement between two poses of one shape (dimensions from b).
WorldShape Interpolate(const WorldShape& a, const WorldShape& b, float t);

}  // namespace shapes
}  // namespace engine
