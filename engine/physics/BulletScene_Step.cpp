// One physics step: a plan of sub-steps fine enough that nothing moving skips past a body, the sub-steps
// themselves, the contacts they show, and the body poses written back to their objects.
#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine::detail {

namespace {

// A sub-step may move a collider past a body by this share of their combined thickness, which keeps the
// deepest overlap below half of it, so the push still points back the way the collider came.
constexpr float kShareOfWidth = 0.25f;
// Colliders this close to a body's path join Bullet's work; well beyond Bullet's contact distances.
constexpr float kNearMargin = 0.5f;

// Zero doubles as "no width yet", so an empty list gives 0, which PlanBody takes as no reason to
// cut the step.
float ThinnestAlong(const std::vector<const WorldShape*>& shapes, const glm::vec3& dir) {
    float w = 0.0f;
    for (const WorldShape* s : shapes) {
        const float x = shapes::WidthAlong(*s, dir);
        w = w == 0.0f ? x : std::min(w, x);
    }
    return w;
}

// Sub-steps that keep a relative motion within the share of the combined thickness along the approach and along
// every face normal of a box among the shapes: a long thin slab carried along its length is wide along the
// approach, yet a body dropping onto it crosses its thin side.
int SubstepsToCross(const WorldShape& collider, const std::vector<const WorldShape*>& bodyShapes,
                    const glm::vec3& rel) {
    int substeps = 1;
    auto against = [&](const glm::vec3& axis) {
        const float along = std::fabs(glm::dot(rel, axis));
        const float width = shapes::WidthAlong(collider, axis) + ThinnestAlong(bodyShapes, axis);
        if (along > 0.0f && width > 0.0f)
            substeps = std::max(substeps, static_cast<int>(std::ceil(along / (kShareOfWidth * width))));
    };
    auto faces = [&](const WorldShape& s) {
        if (s.kind != ShapeKind::Box) return;
        const glm::mat3 m = glm::mat3_cast(s.rotation);
        for (int i = 0; i < 3; ++i) against(m[i]);
    };
    against(glm::normalize(rel));
    faces(collider);
    for (const WorldShape* s : bodyShapes) faces(*s);
    return substeps;
}

}  // namespace

// The order matters. Sync brings in game code's changes, the plan then picks what is swept, and
// WriteBack must store the final poses before CloseStep makes them the start of the next step.
void BulletScene::Step(float seconds) {
    lastStepSeconds_ = seconds;
    Sync();
    const int substeps = PlanSubsteps(seconds);
    lastSubsteps_ = substeps;
    const float dt = seconds / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i) {
        // The fraction ends at exactly 1: with four sub-steps it runs 0.25, 0.5, 0.75, 1, so swept
        // things finish where their transforms put them.
        PlaceSwept(static_cast<float>(i + 1) / static_cast<float>(substeps));
        // Zero as the sub-step limit makes Bullet advance once by dt instead of splitting the time
        // by its own clock.
        world_->stepSimulation(dt, 0, dt);
        FollowBodies();
        // Read after every sub-step, so a touch that is over before the step ends is still
        // reported.
        ObserveContacts();
    }
    WriteBack();
    CloseStep();
}

int BulletScene::PlanSubsteps(float seconds) {
    // the sweeps keep their shape lists from step to step, so planning does not allocate in steady play
    size_t sweepCount = 0;
    int substeps = 1;
    for (auto& b : bodies_) {
        if (sweepCount == sweeps_.size()) sweeps_.emplace_back();
        BodySweep& s = sweeps_[sweepCount];
        s.body = b.get();
        s.motion = glm::vec3(0.0f);
        s.shapes.clear();
        if (b->motion == Motion::Kinematic) s.motion = b->moved ? b->position - b->stepPosition : glm::vec3(0.0f);
        else if (!IsSleeping(*b)) s.motion = LinearVelocity(*b) * seconds;
        bool first = true;
        for (const auto* list : {&b->solids, &b->triggers})
            for (const ColliderProxy* p : *list) {
                s.shapes.push_back(&p->shape);
                Bounds at = shapes::WorldBounds(p->shape).Expanded(kNearMargin);
                Bounds then{at.min + s.motion, at.max + s.motion};
                at.Encapsulate(then);
                if (first) s.reach = at;
                else s.reach.Encapsulate(at);
                first = false;
            }
        if (first) continue;  // a body without colliders meets nothing
        // a kinematic body moved far by its transform in one step is cut finer against what stands still
        if (b->motion == Motion::Kinematic) PlanBody(*b, ThinnestAlong(s.shapes, s.motion), substeps);
        ++sweepCount;
    }
    const std::span<const BodySweep> sweeps(sweeps_.data(), sweepCount);
    const float maxJump = kMaxSweepSpeed * seconds;
    for (auto& owned : colliders_) {
        ColliderProxy* p = owned.get();
        if (p->body || !p->object) continue;
        const bool moved = p->movedIndex >= 0;
        const glm::vec3 motion = moved ? p->shape.center - p->stepShape.center : glm::vec3(0.0f);
        const bool jumped = glm::length(motion) > maxJump;
        Bounds path = shapes::WorldBounds(p->shape);
        if (moved && !jumped) path.Encapsulate(shapes::WorldBounds(p->stepShape));
        bool near = false, swept = false;
        for (const BodySweep& s : sweeps) {
            if (!path.Intersects(s.reach)) continue;
            near = true;
            // the approach counts whoever moves: the collider by its transform, the body by its speed
            const glm::vec3 rel = motion - s.motion;
            if (jumped || glm::length(rel) <= 0.0f) continue;
            swept = swept || moved;
            substeps = std::max(substeps, SubstepsToCross(p->shape, s.shapes, rel));
        }
        // only what a body may meet this step takes part in Bullet's work
        if (!near) {
            SetInBullet(*p, false);
            continue;
        }
        if (swept) swept_.push_back(p);
        if (!p->inBullet || moved) PlaceOwnObject(*p, swept ? p->stepShape : p->shape);
        SetInBullet(*p, true);
    }
    return std::clamp(substeps, 1, maxSubsteps_);
}

// The same rule as for free colliders, as if the body met something as thick as itself: moving 3
// units with a thickness of 1 asks for 3 / (2 * 0.25 * 1) = 6 sub-steps.
void BulletScene::PlanBody(const BodyProxy& b, float reach, int& substeps) const {
    const float len = glm::length(b.position - b.stepPosition);
    if (reach > 0.0f && len > 0.0f)
        substeps = std::max(substeps, static_cast<int>(std::ceil(len / (2.0f * kShareOfWidth * reach))));
}

// Must run before each simulation call. Poses are computed from the start of the step and not from
// the previous sub-step, so rounding does not build up.
void BulletScene::PlaceSwept(float fraction) {
    for (ColliderProxy* p : swept_) PlaceOwnObject(*p, shapes::Interpolate(p->stepShape, p->shape, fraction));
    for (auto& b : bodies_) {
        if (b->motion != Motion::Kinematic || !b->moved) continue;
        const glm::vec3 position = b->stepPosition + (b->position - b->stepPosition) * fraction;
        const glm::quat rotation = glm::slerp(b->stepRotation, b->rotation, fraction);
        b->rb->setWorldTransform(ToBt(position, rotation));
        world_->updateSingleAabb(b->rb.get());
    }
}

// A body's triggers are objects of their own, outside its compound shape, so Bullet does not carry
// them along. They are moved after the simulation call, so the new place counts from the next one
// on.
void BulletScene::FollowBodies() {
    for (auto& b : bodies_) {
        if (b->triggers.empty()) continue;
        const btTransform& t = b->rb->getWorldTransform();
        for (ColliderProxy* p : b->triggers) {
            p->shape = FromBodySpace(p->local, t);
            PlaceOwnObject(*p, p->shape);
        }
    }
}

// Maps a Bullet object back to a collider. A body has one object for all its solids, so the child
// index picks among them; without a usable index only a body with a single solid is unambiguous,
// and otherwise the null result makes ObserveContacts drop the point.
ColliderProxy* BulletScene::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
        if (childIndex >= 0 && static_cast<size_t>(childIndex) < body->solids.size())
            return body->solids[static_cast<size_t>(childIndex)];
        return body->solids.size() == 1 ? body->solids.front() : nullptr;
    }
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderProxy*>(object->getUserPointer());
    return nullptr;
}

ContactTracker::Side BulletScene::SideOf(const ColliderProxy& p) const {
    ContactTracker::Side side;
    side.collider = Handle<Collider>(p.collider);
    side.object = Handle<GameObject>(p.owner);
    if (p.body) side.bodyOwner = Handle<GameObject>(p.body->owner);
    side.objectId = p.owner->id();
    side.serial = p.serial;
    return side;
}

void BulletScene::ObserveContacts() {
    std::vector<ContactGroup>& groups = contactGroups_;
    const int count = dispatcher_->getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        groups.clear();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = manifold->getContactPoint(j);
            ColliderProxy* a = ColliderOf(manifold->getBody0(), pt.m_index0);
            ColliderProxy* b = ColliderOf(manifold->getBody1(), pt.m_index1);
            if (!a || !b || !PairAllowed(*a, *b)) continue;
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const ContactGroup& g) { return g.a == a && g.b == b; });
            if (it == groups.end()) {
                groups.push_back(ContactGroup{a, b});
                it = groups.end() - 1;
            }
            const glm::vec3 mid = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
            const float distance = static_cast<float>(pt.getDistance());
            (distance <= ContactTracker::kTouchDistance ? it->touching : it->near).push_back(mid);
            it->normal += ToGlm(pt.m_normalWorldOnB);
            it->closest = std::min(it->closest, distance);
        }
        for (const ContactGroup& g : groups) {
            const float len = glm::length(g.normal);
            const glm::vec3 normal = len > 0.0f ? g.normal / len : glm::vec3(0.0f);
            // the points of the touching region; near misses only when nothing touches yet
            const ContactPoints& where = g.touching.empty() ? g.near : g.touching;
            contacts_.Observe(SideOf(*g.a), SideOf(*g.b), g.a->trigger || g.b->trigger, where, normal, g.closest);
        }
    }
}

void BulletScene::WriteBack() {
    for (auto& b : bodies_) {
        if (b->motion != Motion::Dynamic) continue;
        const btTransform& t = b->rb->getWorldTransform();
        const glm::vec3 position = ToGlm(t.getOrigin());
        const glm::quat rotation = glm::normalize(ToGlm(t.getRotation()));
        Transform& tr = b->owner->transform();
        glm::vec3 nowPosition;
        glm::quat nowRotation;
        BodyPoseNow(*b, nowPosition, nowRotation);
        const bool movedPosition = glm::length(position - nowPosition) > 1e-6f;
        // A quaternion and its negation are the same rotation, so the dot product is compared by
        // its absolute value.
        const bool turned = std::fabs(std::fabs(glm::dot(rotation, nowRotation)) - 1.0f) > 1e-7f;
        if (movedPosition) tr.SetPosition(position);
        if (turned && !b->body->freezeRotation()) tr.SetRotation(rotation);
        b->position = b->stepPosition = position;
        b->rotation = b->stepRotation = rotation;
        // Taken after the writes above, so the next Sync does not mistake them for a move by game
        // code and place the body anew.
        b->seenChange = tr.changeCount();
        if (!movedPosition && !turned) continue;
        // its colliders moved with it; they are where the body says, not moved by game code
        for (const auto* list : {&b->solids, &b->triggers})
            for (ColliderProxy* p : *list) {
                // Derived from the simulated pose through the stored local shape, and marked as
                // seen so that SyncCollider skips it.
                p->shape = FromBodySpace(p->local, t);
                p->seenChange = p->owner->transform().changeCount();
            }
    }
}

// Makes the present poses the starting point of the next step's sweeps; anything still marked as
// moved would be swept again.
void BulletScene::CloseStep() {
    for (ColliderProxy* p : moved_) {
        p->stepShape = p->shape;
        p->movedIndex = -1;
    }
    moved_.clear();
    swept_.clear();
    for (auto& b : bodies_) {
        b->stepPosition = b->position;
        b->stepRotation = b->rotation;
        b->moved = false;
    }
}

}  // namespace engine::detail
