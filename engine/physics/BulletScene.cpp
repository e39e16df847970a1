// The Bullet world's setup, pair filtering, and how colliders and bodies join, leave and change roles.
#include "engine/physics/BulletScene.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine::detail {

namespace {

// Ties colliders and bodies to one Bullet world through proxies that the scene owns; the
// components hold plain pointers back, cleared on leaving. A solid collider under a body becomes a
// child of that body's compound, while a trigger or a bodiless collider gets a collision object of
// its own. When a body joins or leaves, the colliders concerned are torn down and set up again, so
// each follows the nearest body up the hierarchy. The two Bullet filter hooks share one test of
// which colliders may meet.
constexpr float kFriction = 0.5f;

// Two kinematic bodies give false when both are solid and true as soon as either is a trigger.
bool MotionAllows(Motion a, bool triggerA, Motion b, bool triggerB) {
    // triggers need a body on either side; solid pairs need a body the simulation moves
    if (triggerA || triggerB) return a != Motion::Static || b != Motion::Static;
    return a == Motion::Dynamic || b == Motion::Dynamic;
}

}  // namespace

// A collider without a body counts as static here even while its transform moves it.
Motion ColliderProxy::motion() const { return body ? body->motion : Motion::Static; }

std::unique_ptr<btCollisionShape> MakeBulletShape(const WorldShape& s) {
    // A box flattened to zero on one axis still gets a half extent of 0.0001 there, and a zero
    // radius is raised the same way.
    constexpr float kMinSize = 1e-4f;
    switch (s.kind) {
        case ShapeKind::Box: return std::make_unique<btBoxShape>(ToBt(glm::max(s.halfExtents, glm::vec3(kMinSize))));
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, kMinSize));
        case ShapeKind::Capsule: {
            const float r = std::max(s.radius, kMinSize);
            // Bullet measures a capsule's height between the centres of its end spheres: radius
            // 0.5 and half segment 1 give h = 2 and a total length of 3.
            const float h = 2.0f * s.halfSegment;
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    return nullptr;
}

BulletScene::BulletScene(const CollisionMatrix& matrix) : matrix_(matrix) {
    pairFilter_.scene = this;
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get(), this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->setGravity(ToBt(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(&pairFilter_);
    // moved colliders get their bounds refreshed by the sync; resting ones need none
    world_->setForceUpdateAllAabbs(false);
    // penetrations are undone in full and by position alone: things moved by their transforms carry no
    // speed for the solver, so a ramp coming at a resting body lifts it without lag and without a bounce
    world_->getSolverInfo().m_erp2 = 1.0f;
    // Bullet counts an overlap as a negative distance and corrects by position those at or below
    // this value, so 0 takes in the shallowest overlap too.
    world_->getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
}

// The proxies are declared after the world and so are destroyed before it; their Bullet objects
// have to leave the world here first. Clearing the back pointers keeps components that outlive the
// scene from pointing at freed proxies.
BulletScene::~BulletScene() {
    for (auto& p : colliders_) {
        if (p->inBullet) world_->removeCollisionObject(p->object.get());
        p->collider->proxy_ = nullptr;
        p->collider->world_ = nullptr;
    }
    for (auto& b : bodies_) {
        world_->removeRigidBody(b->rb.get());
        b->body->proxy_ = nullptr;
        b->body->world_ = nullptr;
    }
}

// Serials start at 1, so 0 means the collider is not in a scene.
uint64_t BulletScene::SerialOf(const Collider& collider) { return collider.proxy_ ? collider.proxy_->serial : 0; }
BodyProxy* BulletScene::ProxyOf(const RigidBody& body) { return body.proxy_; }
ColliderProxy* BulletScene::ProxyOf(const Collider& collider) { return collider.proxy_; }

bool BulletScene::PairAllowed(const ColliderProxy& a, const ColliderProxy& b) const {
    if (a.body && a.body == b.body) return false;
    if (!matrix_.Collide(a.layer(), b.layer())) return false;
    return MotionAllows(a.motion(), a.trigger, b.motion(), b.trigger);
}

// A Bullet body stands for all its solids, so the pair passes as soon as one combination of
// colliders may meet. A body with no solids yet meets nothing.
bool BulletScene::ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b, bool checkLayers) const {
    auto colliders = [](const btCollisionObject* o, ColliderProxy* const*& first, size_t& count, ColliderProxy*& own) {
        if (o->getUserIndex() == kBodyObject) {
            const auto* body = static_cast<const BodyProxy*>(o->getUserPointer());
            first = body->solids.data();
            count = body->solids.size();
        } else {
            own = static_cast<ColliderProxy*>(o->getUserPointer());
            // own is the caller's variable, passed by reference, so this pointer stays valid after
            // the lambda returns.
            first = &own;
            count = 1;
        }
    };
    ColliderProxy *ownA = nullptr, *ownB = nullptr;
    ColliderProxy* const* listA = nullptr;
    ColliderProxy* const* listB = nullptr;
    size_t countA = 0, countB = 0;
    colliders(a, listA, countA, ownA);
    colliders(b, listB, countB, ownB);
    // the common case: two colliders moved only by their transforms never meet
    if (ownA && ownB && !ownA->body && !ownB->body) return false;
    for (size_t i = 0; i < countA; ++i)
        for (size_t j = 0; j < countB; ++j) {
            const ColliderProxy& x = *listA[i];
            const ColliderProxy& y = *listB[j];
            if (x.body && x.body == y.body) continue;
            if (checkLayers && !matrix_.Collide(x.layer(), y.layer())) continue;
            if (MotionAllows(x.motion(), x.trigger, y.motion(), y.trigger)) return true;
        }
    return false;
}

bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Layers are left out here because Bullet does not ask again while the bounds keep
    // overlapping; a pair refused for its layers would stay refused after they changed.
    // needsCollision checks them instead.
    return scene->ObjectsMayCollide(static_cast<const btCollisionObject*>(a->m_clientObject),
                                    static_cast<const btCollisionObject*>(b->m_clientObject), false);
}

bool BulletScene::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // unlike Bullet's own test, a sleeping body still looks for contacts, so it keeps them while it sleeps
    return scene->ObjectsMayCollide(a, b, true);
}

void BulletScene::SetGravity(const glm::vec3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet's own setGravity passes over sleeping bodies, so each body's gravity is set again
    // here, to zero for those that do not use it.
    for (auto& b : bodies_) ApplyBodySettings(*b);
}

// The search starts at the object itself, so its own body wins over one on a parent. Null means
// that no body carries the object.
BodyProxy* BulletScene::FindBody(const GameObject& object) const {
    if (bodies_.empty()) return nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& b : bodies_)
            if (b->owner == o) return b.get();
    return nullptr;
}

void BulletScene::AddCollider(Collider& collider, PhysicsWorld& world) {
    if (collider.proxy_) return;
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &collider;
    p->owner = &collider.gameObject();
    p->index = colliders_.size();
    // Both counters are taken as they stand, so that only later changes count as new.
    p->seenChange = p->owner->transform().changeCount();
    p->seenRevision = collider.revision();
    collider.proxy_ = p.get();
    collider.world_ = &world;
    ColliderProxy& ref = *p;
    colliders_.push_back(std::move(p));
    SetUpRole(ref);
}

void BulletScene::RemoveCollider(Collider& collider) {
    ColliderProxy* p = collider.proxy_;
    if (!p) return;
    // This must come first: the body's lists and moved_ hold raw pointers to the proxy, which is
    // destroyed by the swap or the pop below.
    TearDownRole(*p);
    const size_t i = p->index;
    if (i + 1 != colliders_.size()) {
        // The last proxy fills the gap, so removal needs no shifting but list order is not kept:
        // removing index 1 of 5 puts the proxy from index 4 at index 1.
        colliders_[i] = std::move(colliders_.back());
        colliders_[i]->index = i;
    }
    colliders_.pop_back();
    collider.proxy_ = nullptr;
    collider.world_ = nullptr;
}

// Joins the world in its current role: a child of its body's compound, or an object of its own.
void BulletScene::SetUpRole(ColliderProxy& p) {
    // Each set-up takes a new serial, so after a rebind the contact tracker does not confuse the
    // new role with the one reported as gone.
    p.serial = nextSerial_++;
    p.trigger = p.collider->isTrigger();
    p.body = FindBody(*p.owner);
    p.shape = ShapeNow(p);
    p.stepShape = p.shape;  // joining is a jump, not a sweep
    if (p.body) p.local = ToBodySpace(p.shape, *p.body);
    if (p.body && !p.trigger) {
        p.body->solids.push_back(&p);
        // No Bullet object is made for a body's solid; the flag marks the compound as out of date
        // with the solids list.
        p.body->compoundDirty = true;
        return;
    }
    if (p.body) p.body->triggers.push_back(&p);
    p.built = p.shape;
    p.btShape = MakeBulletShape(p.shape);
    p.object = std::make_unique<btCollisionObject>();
    p.object->setCollisionShape(p.btShape.get());
    p.object->setUserPointer(&p);
    p.object->setUserIndex(kColliderObject);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds contacts for such an object but does not push anything apart.
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.object->setCollisionFlags(flags);
    p.object->setFriction(kFriction);
    p.object->setWorldTransform(ToBt(p.shape.center, p.shape.rotation));
    // inactive, so Bullet leaves its bounds alone; the sync refreshes them when the collider moves
    p.object->forceActivationState(ISLAND_SLEEPING);
    // a body's trigger is always near its body; the rest join Bullet only while a body is near them
    if (p.body) SetInBullet(p, true);
}

void BulletScene::TearDownRole(ColliderProxy& p) {
    contacts_.ColliderLeft(p.serial);
    Unmark(p);
    if (p.body) {
        // p.trigger is the value saved at set-up, so it names the list the collider joined even if
        // the component's flag has changed since.
        auto& list = p.trigger ? p.body->triggers : p.body->solids;
        std::erase(list, &p);
        if (!p.trigger) p.body->compoundDirty = true;
    }
    if (p.object) {
        // The object leaves the Bullet world before it is freed, because the world keeps a raw
        // pointer to it.
        SetInBullet(p, false);
        p.object.reset();
        p.btShape.reset();
    }
    p.body = nullptr;
}

// Does nothing for a body's solid, which has no object of its own, or when the object is already
// in the wanted state.
void BulletScene::SetInBullet(ColliderProxy& p, bool in) {
    if (!p.object || p.inBullet == in) return;
    p.inBullet = in;
    if (in) {
        world_->addCollisionObject(p.object.get());
        p.object->forceActivationState(ISLAND_SLEEPING);
    } else {
        world_->removeCollisionObject(p.object.get());
    }
}

// The proxy itself and its index survive; body, trigger flag, shape and serial are taken afresh.
void BulletScene::Rebind(ColliderProxy& p) {
    TearDownRole(p);
    SetUpRole(p);
}

void BulletScene::RebindSubtree(GameObject& root) {
    std::vector<Collider*> found;
    root.GetComponentsInChildren<Collider>(found);
    // Colliders under a nearer body of their own are rebound too, and FindBody gives them that
    // same body again.
    for (Collider* c : found)
        if (c->proxy_) Rebind(*c->proxy_);
}

// movedIndex is -1 while the collider is unlisted; otherwise it is its slot in moved_, which
// prevents duplicates and lets Unmark find it without a search.
void BulletScene::MarkMoved(ColliderProxy& p) {
    if (p.movedIndex >= 0) return;
    p.movedIndex = static_cast<int>(moved_.size());
    moved_.push_back(&p);
}

void BulletScene::Unmark(ColliderProxy& p) {
    if (p.movedIndex < 0) return;
    const size_t i = static_cast<size_t>(p.movedIndex);
    moved_[i] = moved_.back();
    moved_[i]->movedIndex = static_cast<int>(i);
    moved_.pop_back();
    // This has to follow the swap: when p is itself the last entry, the swap has just written its
    // old slot back into movedIndex.
    p.movedIndex = -1;
    std::erase(swept_, &p);
}

void BulletScene::AddBody(RigidBody& body, PhysicsWorld& world) {
    if (body.proxy_) return;
    const BodyProxy* nearest = FindBody(body.gameObject());
    if (nearest && nearest->owner == &body.gameObject()) return;  // one body per object
    auto b = std::make_unique<BodyProxy>();
    b->body = &body;
    b->owner = &body.gameObject();
    b->index = bodies_.size();
    b->compound = std::make_unique<btCompoundShape>(false);
    // There is no motion state, so poses are set on the rigid body directly.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, b->compound.get());
    info.m_friction = kFriction;
    b->rb = std::make_unique<btRigidBody>(info);
    b->rb->setUserPointer(b.get());
    b->rb->setUserIndex(kBodyObject);
    // bodies sleep only when told to: a resting body must keep meeting the colliders moved at it
    b->rb->setSleepingThresholds(0.0f, 0.0f);
    glm::vec3 scale;
    // The body takes only position and rotation; the scale found here is dropped.
    shapes::Decompose(b->owner->transform().localToWorld(), b->position, b->rotation, scale);
    b->stepPosition = b->position;
    b->stepRotation = b->rotation;
    b->seenChange = b->owner->transform().changeCount();
    b->rb->setWorldTransform(ToBt(b->position, b->rotation));
    b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
    // Set before ApplyBodySettings, which then sees no change of kind and skips taking the body
    // out and back in.
    b->motion = body.isKinematic() ? Motion::Kinematic : Motion::Dynamic;
    world_->addRigidBody(b->rb.get());
    body.proxy_ = b.get();
    body.world_ = &world;
    BodyProxy& ref = *b;
    // The body must be listed before RebindSubtree runs, since FindBody searches this list.
    bodies_.push_back(std::move(b));
    ApplyBodySettings(ref);
    if (ref.motion == Motion::Dynamic) {
        // These are the values kept in the component, such as those RemoveBody saved, so a dynamic
        // body that leaves and rejoins goes on moving.
        SetLinearVelocity(ref, body.velocity_);
        SetAngularVelocity(ref, body.angularVelocity_);
    }
    // Sleep comes after the velocities because setting a nonzero one wakes the body.
    if (body.sleeping_) Sleep(ref);
    RebindSubtree(*ref.owner);
}

void BulletScene::RemoveBody(RigidBody& body) {
    BodyProxy* b = body.proxy_;
    if (!b) return;
    body.velocity_ = LinearVelocity(*b);
    body.angularVelocity_ = AngularVelocity(*b);
    body.sleeping_ = IsSleeping(*b);
    world_->removeRigidBody(b->rb.get());
    // Holds the proxy until the function ends: Rebind below still reaches it through each
    // collider's body pointer. It is already out of bodies_, so FindBody passes it by.
    std::unique_ptr<BodyProxy> owned = std::move(bodies_[b->index]);
    if (b->index + 1 != bodies_.size()) {
        bodies_[b->index] = std::move(bodies_.back());
        bodies_[b->index]->index = b->index;
    }
    bodies_.pop_back();
    body.proxy_ = nullptr;
    body.world_ = nullptr;
    // its colliders stay, moved by their transforms or by a body further up
    std::vector<ColliderProxy*> attached = b->solids;
    attached.insert(attached.end(), b->triggers.begin(), b->triggers.end());
    for (ColliderProxy* p : attached) Rebind(*p);
}

void BulletScene::ApplyBodySettings(BodyProxy& b) {
    const RigidBody& s = *b.body;
    b.seenRevision = s.revision();
    btRigidBody& rb = *b.rb;
    const Motion want = s.isKinematic() ? Motion::Kinematic : Motion::Dynamic;
    const bool rejoin = want != b.motion;
    b.motion = want;
    int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (want == Motion::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Runs before the flags are written, because Bullet's setMassProps marks a body of zero mass
    // as static; the write below leaves a kinematic body with the kinematic flag alone.
    UpdateMassProps(b);
    rb.setCollisionFlags(flags);
    const bool gravityOn = want == Motion::Dynamic && s.useGravity();
    // Without this flag, addRigidBody in ReAdd would give a dynamic body the world's gravity again
    // even with useGravity off.
    rb.setFlags(gravityOn ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force, mass times acceleration, so the mass has to be set by now.
    rb.setGravity(gravityOn ? ToBt(gravity_) : btVector3(0, 0, 0));
    rb.setAngularFactor(s.freezeRotation() || want == Motion::Kinematic ? 0.0f : 1.0f);
    const glm::bvec3& locked = s.freezePosition();
    rb.setLinearFactor(btVector3(locked.x ? 0 : 1, locked.y ? 0 : 1, locked.z ? 0 : 1));
    if (want == Motion::Dynamic && (locked.x || locked.y || locked.z)) {
        // The linear factor holds back new pushes but not speed the body already has. With x
        // locked, (3, 1, 0) becomes (0, 1, 0).
        btVector3 v = rb.getLinearVelocity();
        for (int i = 0; i < 3; ++i)
            if (locked[i]) v[i] = 0;
        rb.setLinearVelocity(v);
    }
    if (s.freezeRotation()) rb.setAngularVelocity(btVector3(0, 0, 0));
    if (rejoin) {
        // a body that changes kind finds its pairs afresh
        ReAdd(b);
        if (want == Motion::Kinematic) {
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            rb.setInterpolationWorldTransform(rb.getWorldTransform());
        }
        // ReAdd restored the old activation state, so this still tells whether the body slept.
        // Wake then picks the active state that suits the new kind.
        if (IsSleeping(b)) Sleep(b);
        else Wake(b);
    } else if (want == Motion::Kinematic && rb.getActivationState() != ISLAND_SLEEPING) {
        // Keeps an awake kinematic body from being put to sleep by Bullet; one already asleep is
        // left so.
        rb.forceActivationState(DISABLE_DEACTIVATION);
    }
}

void BulletScene::ReAdd(BodyProxy& b) {
    // the broadphase filters a pair once, when it first overlaps; taking the body out and back in
    // filters its pairs again after its kind or its colliders changed
    const int state = b.rb->getActivationState();
    world_->removeRigidBody(b.rb.get());
    world_->addRigidBody(b.rb.get());
    // Forced, because Bullet's plain setActivationState does not replace DISABLE_DEACTIVATION.
    b.rb->forceActivationState(state);
}

void BulletScene::UpdateMassProps(BodyProxy& b) {
    const RigidBody& s = *b.body;
    btVector3 inertia(0, 0, 0);
    if (b.motion == Motion::Dynamic) {
        // Bullet treats zero mass as immovable, so a dynamic body gets at least 0.0001.
        const float mass = std::max(s.mass(), 1e-4f);
        // With rotation frozen or no child shapes the inertia stays zero, which Bullet takes as a
        // body that cannot be turned.
        if (!s.freezeRotation() && b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
        b.rb->setMassProps(mass, inertia);
    } else {
        b.rb->setMassProps(0.0f, inertia);
    }
    // The world-space tensor is derived from the local inertia and the rotation, so it is
    // refreshed after either branch.
    b.rb->updateInertiaTensor();
}

glm::vec3 BulletScene::LinearVelocity(const BodyProxy& b) const { return ToGlm(b.rb->getLinearVelocity()); }
glm::vec3 BulletScene::AngularVelocity(const BodyProxy& b) const { return ToGlm(b.rb->getAngularVelocity()); }

// Ignored unless the body is dynamic. A zero velocity is stored without waking a sleeping body.
void BulletScene::SetLinearVelocity(BodyProxy& b, const glm::vec3& v) {
    if (b.motion != Motion::Dynamic) return;
    b.rb->setLinearVelocity(ToBt(v));
    if (v != glm::vec3(0.0f)) Wake(b);
}

void BulletScene::SetAngularVelocity(BodyProxy& b, const glm::vec3& v) {
    // Frozen rotation is refused here as well, since the angular factor does not stop a velocity
    // that is set directly.
    if (b.motion != Motion::Dynamic || b.body->freezeRotation()) return;
    b.rb->setAngularVelocity(ToBt(v));
    if (v != glm::vec3(0.0f)) Wake(b);
}

// A dynamic body loses its speed for good, so waking it later does not resume the motion.
void BulletScene::Sleep(BodyProxy& b) {
    if (b.motion == Motion::Dynamic) {
        b.rb->setLinearVelocity(btVector3(0, 0, 0));
        b.rb->setAngularVelocity(btVector3(0, 0, 0));
    }
    b.rb->forceActivationState(ISLAND_SLEEPING);
}

void BulletScene::Wake(BodyProxy& b) {
    b.rb->forceActivationState(b.motion == Motion::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // Restarts the count of time at rest that Bullet uses to decide when a body may sleep.
    b.rb->setDeactivationTime(0.0f);
}

bool BulletScene::IsSleeping(const BodyProxy& b) const { return b.rb->getActivationState() == ISLAND_SLEEPING; }

}  // namespace engine::detail
