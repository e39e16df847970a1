// Bringing the Bullet objects up to the transforms and settings that game code changed since the last step.
#include "engine/physics/BulletScene.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine::detail {

WorldShape BulletScene::ShapeNow(const ColliderProxy& p) const { return p.collider->worldShape(); }

WorldShape BulletScene::QueryShape(const ColliderProxy& p) const {
    const bool stale = p.owner->transform().changeCount() != p.seenChange || p.collider->revision() != p.seenRevision;
    return stale ? ShapeNow(p) : p.shape;
}

void BulletScene::BodyPoseNow(const BodyProxy& b, glm::vec3& position, glm::quat& rotation) const {
    glm::vec3 scale;
    shapes::Decompose(b.owner->transform().localToWorld(), position, rotation, scale);
}

WorldShape BulletScene::ToBodySpace(const WorldShape& s, const BodyProxy& b) const {
    glm::vec3 position;
    glm::quat rotation;
    BodyPoseNow(b, position, rotation);
    const glm::quat inv = glm::conjugate(rotation);
    WorldShape local = s;
    local.center = inv * (s.center - position);
    local.rotation = glm::normalize(inv * s.rotation);
    return local;
}

WorldShape BulletScene::FromBodySpace(const WorldShape& local, const btTransform& body) const {
    const glm::vec3 position = ToGlm(body.getOrigin());
    const glm::quat rotation = ToGlm(body.getRotation());
    WorldShape s = local;
    s.center = position + rotation * local.center;
    s.rotation = glm::normalize(rotation * local.rotation);
    return s;
}

void BulletScene::Sync() {
    for (auto& b : bodies_) SyncBody(*b);
    // a rebind may reorder nothing here: it keeps the proxy in place
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    for (auto& b : bodies_)
        if (b->compoundDirty) RebuildCompound(*b);
}

void BulletScene::SyncBody(BodyProxy& b) {
    if (b.body->revision() != b.seenRevision) ApplyBodySettings(b);
    const uint64_t change = b.owner->transform().changeCount();
    if (change == b.seenChange) return;
    b.seenChange = change;
    glm::vec3 position;
    glm::quat rotation;
    BodyPoseNow(b, position, rotation);
    const float jump = glm::length(position - b.stepPosition);
    if (b.motion == Motion::Kinematic && jump <= kMaxSweepSpeed * lastStepSeconds_) {
        // a kinematic move is a motion: the step carries the body there, so what it pushes gets its speed
        b.position = position;
        b.rotation = rotation;
        b.moved = true;
        return;
    }
    // a dynamic body written by game code (or a kinematic one jumping far) is simply there
    b.position = b.stepPosition = position;
    b.rotation = b.stepRotation = rotation;
    b.moved = false;
    const btTransform t = ToBt(position, rotation);
    b.rb->setWorldTransform(t);
    b.rb->setInterpolationWorldTransform(t);
    if (b.motion == Motion::Kinematic) {
        b.rb->setLinearVelocity(btVector3(0, 0, 0));
        b.rb->setAngularVelocity(btVector3(0, 0, 0));
    }
    world_->updateSingleAabb(b.rb.get());
}

void BulletScene::SyncCollider(ColliderProxy& p) {
    const uint64_t change = p.owner->transform().changeCount();
    const uint32_t revision = p.collider->revision();
    if (change == p.seenChange && revision == p.seenRevision) return;
    p.seenChange = change;
    p.seenRevision = revision;
    // a new role: trigger turned solid or back, or moved under another body
    if (p.collider->isTrigger() != p.trigger || FindBody(*p.owner) != p.body) {
        Rebind(p);
        return;
    }
    const WorldShape shape = ShapeNow(p);
    if (p.body) {
        const WorldShape local = ToBodySpace(shape, *p.body);
        const bool same = local.SameDimensions(p.local) && local.SamePlacement(p.local);
        p.local = local;
        p.shape = shape;
        if (same) return;
        if (!p.trigger) {
            p.body->compoundDirty = true;
            return;
        }
        PlaceOwnObject(p, shape);
        return;
    }
    p.shape = shape;
    if (!shape.SameDimensions(p.built)) PlaceOwnObject(p, shape);
    // the placement waits for the step's plan: swept through its sub-steps or placed at once
    MarkMoved(p);
}

void BulletScene::PlaceOwnObject(ColliderProxy& p, const WorldShape& s) {
    if (!p.object) return;
    if (!s.SameDimensions(p.built)) {
        // a resized collider: a new shape, and its pairs are made afresh for it
        std::unique_ptr<btCollisionShape> shape = MakeBulletShape(s);
        p.object->setCollisionShape(shape.get());
        if (btBroadphaseProxy* proxy = p.object->getBroadphaseHandle())
            world_->getPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
        p.btShape = std::move(shape);
        p.built = s;
    }
    p.object->setWorldTransform(ToBt(s.center, s.rotation));
    if (p.inBullet) world_->updateSingleAabb(p.object.get());
}

void BulletScene::RebuildCompound(BodyProxy& b) {
    b.compoundDirty = false;
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    b.childShapes.clear();
    for (ColliderProxy* p : b.solids) {
        std::unique_ptr<btCollisionShape> shape = MakeBulletShape(p->local);
        b.compound->addChildShape(ToBt(p->local.center, p->local.rotation), shape.get());
        b.childShapes.push_back(std::move(shape));
        p->built = p->local;
    }
    b.compound->recalculateLocalAabb();
    UpdateMassProps(b);
    // its pairs were filtered by the colliders it had; filter them again for the new ones
    ReAdd(b);
    world_->updateSingleAabb(b.rb.get());
}

}  // namespace engine::detail
