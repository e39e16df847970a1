// The bodies of template nodes: box, sphere and capsule colliders, solid or trigger.
#include "game/world/TerrainBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

using nlohmann::json;

namespace {

// A node's collider entry becomes one component: the shape name picks the class, absent values
// take defaults, and the trigger flag is applied last to whichever collider was made.
glm::vec3 Vec3Or(const json& c, const char* key, const glm::vec3& fallback) {
    if (!c.contains(key)) return fallback;
    return {c[key][0].get<float>(), c[key][1].get<float>(), c[key][2].get<float>()};
}

}  // namespace

void TerrainBuilder::AddCollider(const json& c, engine::GameObject& object) {
    const std::string shape = c.value("shape", "box");
    const glm::vec3 center = Vec3Or(c, "center", glm::vec3(0.0f));
    engine::Collider* collider = nullptr;
    if (shape == "sphere") {
        collider = object.AddComponent<engine::SphereCollider>(c.value("radius", 0.5f), center);
    } else if (shape == "capsule") {
        // The capsule stands along the y axis whatever the json says, so one that should lie down
        // needs a rotated node.
        collider = object.AddComponent<engine::CapsuleCollider>(c.value("radius", 0.5f), c.value("height", 2.0f),
                                                                engine::CapsuleCollider::Axis::Y, center);
    } else {
        // Box is also the fallback for an unknown shape name, so each branch sets the collider
        // before SetTrigger uses it.
        collider = object.AddComponent<engine::BoxCollider>(Vec3Or(c, "size", glm::vec3(1.0f)), center);
    }
    collider->SetTrigger(c.value("trigger", false));
}
