// Begin and end events from the pairs seen in each step, and their delivery to both objects' components.
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/physics/BulletScene.h"
#include "engine/physics/Contact.h"

namespace engine::detail {

namespace {

template <class Entries, class Key>
auto LowerBound(Entries& entries, const Key& key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto& entry, const Key& k) { return entry.key < k; });
}

}  // namespace

const ContactTracker::Entry* ContactTracker::Find(const Entries& entries, const Key& key) {
    auto it = LowerBound(entries, key);
    return it != entries.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::Observe(const Side& a, const Side& b, bool trigger, const ContactPoints& points,
                             glm::vec3 normal, float closestDistance) {
    const Key key = MakeKey(a.serial, b.serial);
    auto at = LowerBound(seen_, key);
    if (at != seen_.end() && at->key == key) return;
    const bool wasTouching = Find(current_, key) != nullptr;
    // a trigger needs a real overlap; a solid pair may be a hair apart
    const float reach = trigger ? 0.0f : kTouchDistance;
    if (!wasTouching && closestDistance > reach) return;
    Pair pair;
    const bool swap = a.serial > b.serial;
    pair.sides[0] = swap ? b : a;
    pair.sides[1] = swap ? a : b;
    pair.trigger = trigger;
    pair.points = points;
    pair.normal = swap ? -normal : normal;
    seen_.insert(at, Entry{key, pair});
}

void ContactTracker::ColliderLeft(uint64_t serial) {
    const auto involves = [&](const Entry& e) { return e.key.first == serial || e.key.second == serial; };
    for (Entry& e : current_)
        if (involves(e)) departed_.push_back(e.pair);
    std::erase_if(current_, involves);
    std::erase_if(seen_, involves);
}

const std::vector<ContactTracker::Event>& ContactTracker::FinishStep() {
    events_.clear();
    for (const Pair& p : departed_) events_.push_back({false, p});
    departed_.clear();
    for (const Entry& e : current_)
        if (!Find(seen_, e.key)) events_.push_back({false, e.pair});
    for (const Entry& e : seen_)
        if (!Find(current_, e.key)) events_.push_back({true, e.pair});
    current_.swap(seen_);
    seen_.clear();
    return events_;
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
    // a snapshot: a handler may add, remove or destroy components; freed memory waits for the frame's end. An
    // object has a few components, so the snapshot sits on the stack unless it has many.
    constexpr size_t kInPlace = 16;
    const auto& components = object->components();
    std::array<Component*, kInPlace> inPlace;
    std::vector<Component*> spilled;
    Component** snapshot = inPlace.data();
    if (components.size() > kInPlace) {
        spilled.resize(components.size());
        snapshot = spilled.data();
    }
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) snapshot[i] = components[i].get();
    for (size_t i = 0; i < count; ++i)
        if (!snapshot[i]->IsDestroyed() && snapshot[i]->IsActiveAndEnabled()) call(*snapshot[i]);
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
