// What a contact handler learns about one touching pair: the other side, and where the two touch.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/ContactPoints.h"

namespace engine {

class Collider;
class GameObject;

struct Contact {
    // The other side. Both are null in an end event when the other collider has been destroyed.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    // The other object's id, kept even when the object is gone, so handlers can match begin and end.
    uint64_t gameObjectId = 0;
    // The receiving side's collider that touched (a child's collider when the body sits on a parent).
    Collider* thisCollider = nullptr;
    // World points of the touching region when the contact began; empty in an end event.
    ContactPoints points;
    // Unit normal pointing from the other collider towards this one; zero in an end event.
    glm::vec3 normal{0.0f};

    bool HasPoints() const { return !points.empty(); }
    glm::vec3 AveragePoint() const {
        glm::vec3 sum(0.0f);
        for (const glm::vec3& p : points) sum += p;
        return points.empty() ? sum : sum / static_cast<float>(points.size());
    }
};

}  // namespace engine
