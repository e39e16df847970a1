// Internal to engine/physics: turns the touching pairs seen in each step into begin and end events, and
// delivers them to the components of both objects.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoints.h"

namespace engine::detail {

class ContactTracker {
public:
    // One collider of a pair, held by handles so that a handler that destroys it leaves no dangling pointer.
    struct Side {
        Handle<Collider> collider;
        Handle<GameObject> object;
        Handle<GameObject> bodyOwner;  // the object of the body the collider moves with, if any
        uint64_t objectId = 0;
        uint64_t serial = 0;  // the collider's membership in the world
    };
    struct Pair {
        Side sides[2];  // in order of serial
        bool trigger = false;
        ContactPoints points;
        glm::vec3 normal{0.0f};  // from sides[1] towards sides[0]
    };
    struct Event {
        bool begin = false;
        Pair pair;
    };

    // Solid pairs begin touching within this distance; once touching they end when the simulation drops
    // the last point, so a resting contact does not flicker.
    static constexpr float kTouchDistance = 0.005f;

    bool IsTouching(uint64_t serialA, uint64_t serialB) const { return Find(current_, MakeKey(serialA, serialB)); }
    // A pair seen in a sub-step; the first sighting in a step keeps its points. The normal points from b to a.
    void Observe(const Side& a, const Side& b, bool trigger, const ContactPoints& points, glm::vec3 normal,
                 float closestDistance);
    // The collider left the world: its pairs end, told to the other side at the next delivery.
    void ColliderLeft(uint64_t serial);
    // Closes a step: ends (of pairs no longer seen, and of departed colliders) first, then begins. The events stay
    // valid until the next FinishStep.
    const std::vector<Event>& FinishStep();
    static void Deliver(const std::vector<Event>& events);
    size_t touchingCount() const { return current_.size(); }

private:
    using Key = std::pair<uint64_t, uint64_t>;
    static Key MakeKey(uint64_t a, uint64_t b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); }
    static void DeliverTo(const Event& e, int side);

    struct Entry {
        Key key;
        Pair pair;
    };
    // Sorted by key; the vectors keep their room from step to step, so steady play does not allocate.
    using Entries = std::vector<Entry>;
    static const Entry* Find(const Entries& entries, const Key& key);
    Entries current_;  // touching at the end of the last step
    Entries seen_;     // touching in this step
    std::vector<Pair> departed_;
    std::vector<Event> events_;
};

}  // namespace engine::detail
