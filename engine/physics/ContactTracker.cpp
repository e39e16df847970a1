// Begin and end events from the pairs seen in each step, and their delivery to both objects' components.
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/BulletScene.h"
#include "engine/physics/Contact.h"

namespace engine::detail {

// Turns sightings of collider pairs into begin and end events and hands them to components.
// Observe and ColliderLeft gather changes during a step, FinishStep compares the pairs seen with
// those touching before, and Deliver calls the handlers on both sides. Pairs are keyed by ordered
// serials, so it does not matter which side is named first.
void ContactTracker::Observe(const Side& a, const Side& b, bool trigger, std::vector<glm::vec3>&& points,
                             glm::vec3 normal, float closestDistance) {
    const Key key = MakeKey(a.serial, b.serial);
    if (seen_.count(key)) return;
    const bool wasTouching = current_.count(key) != 0;
    // a trigger needs a real overlap; a solid pair may be a hair apart
    const float reach = trigger ? 0.0f : kTouchDistance;
    // A solid pair 0.02 apart does not begin, but one already touching goes on at that distance. A
    // refused sighting is not stored, so a later sub-step can still begin the pair.
    if (!wasTouching && closestDistance > reach) return;
    Pair pair;
    const bool swap = a.serial > b.serial;
    pair.sides[0] = swap ? b : a;
    pair.sides[1] = swap ? a : b;
    pair.trigger = trigger;
    pair.points = std::move(points);
    // The normal must point from sides[1] to sides[0], so it turns round when the sides trade
    // places.
    pair.normal = swap ? -normal : normal;
    seen_.emplace(key, std::move(pair));
}

void ContactTracker::ColliderLeft(uint64_t serial) {
    for (auto it = current_.begin(); it != current_.end();) {
        if (it->first.first == serial || it->first.second == serial) {
            // Kept aside because the pair must still report its end although it is no longer in
            // current_.
            departed_.push_back(std::move(it->second));
            it = current_.erase(it);
        } else {
            ++it;
        }
    }
    // Sightings from this step go too, or FinishStep would begin a contact with a collider that
    // has left.
    std::erase_if(seen_, [&](const auto& kv) { return kv.first.first == serial || kv.first.second == serial; });
}

std::vector<ContactTracker::Event> ContactTracker::FinishStep() {
    std::vector<Event> events;
    for (Pair& p : departed_) events.push_back({false, std::move(p)});
    departed_.clear();
    for (auto& [key, pair] : current_)
        if (!seen_.count(key)) events.push_back({false, std::move(pair)});
    // Copied, not moved, because seen_ becomes current_ just below.
    for (auto& [key, pair] : seen_)
        if (!current_.count(key)) events.push_back({true, pair});
    current_ = std::move(seen_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    seen_.clear();
    return events;
}

void ContactTracker::Deliver(const std::vector<Event>& events) {
    for (const Event& e : events) {
        DeliverTo(e, 0);
        DeliverTo(e, 1);
    }
}

namespace {

// The receiving side still takes part: the same membership in the world, on an active object.
bool Receives(const ContactTracker::Side& side) {
    const Collider* c = side.collider.Get();
    return c && c->inWorld() && BulletScene::SerialOf(*c) == side.serial && c->gameObject().activeInHierarchy();
}

template <class Call>
void CallComponents(GameObject* object, Call&& call) {
    if (!object || !object->activeInHierarchy()) return;
    // a snapshot: a handler may add, remove or destroy components; freed memory waits for the frame's end
    std::vector<Component*> snapshot;
    snapshot.reserve(object->components().size());
    for (const auto& c : object->components()) snapshot.push_back(c.get());
    for (Component* c : snapshot)
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) call(*c);
}

}  // namespace

void ContactTracker::DeliverTo(const Event& e, int index) {
    const Side& me = e.pair.sides[index];
    const Side& other = e.pair.sides[1 - index];
    if (!Receives(me)) return;
    GameObject* recipients[2] = {me.object.Get(), me.bodyOwner.Get()};
    // With the body on the collider's own object, each handler must be called once, not twice.
    if (recipients[1] == recipients[0]) recipients[1] = nullptr;

    if (e.pair.trigger) {
        Collider* otherCollider = other.collider.Get();
        if (!otherCollider) return;  // destroyed: there is nothing left to name
        for (GameObject* r : recipients)
            CallComponents(r, [&](Component& c) {
                if (e.begin) c.OnTriggerEnter(*otherCollider);
                else c.OnTriggerExit(*otherCollider);
            });
        return;
    }
    Contact contact;
    contact.collider = other.collider.Get();
    contact.gameObject = other.object.Get();
    contact.gameObjectId = other.objectId;
    contact.thisCollider = me.collider.Get();
    if (e.begin) {
        contact.points = e.pair.points;
        // Flipped for the second side, so each receiver gets a normal pointing towards itself.
        contact.normal = index == 0 ? e.pair.normal : -e.pair.normal;
    }
    for (GameObject* r : recipients)
        CallComponents(r, [&](Component& c) {
            if (e.begin) c.OnContactBegin(contact);
            else c.OnContactEnd(contact);
        });
}

}  // namespace engine::detail
