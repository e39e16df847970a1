// Internal to engine/physics, the one place that includes Bullet: the Bullet world behind PhysicsWorld and
// the records that tie each collider and body to its Bullet objects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
class Collider;
class PhysicsWorld;
class RigidBody;
}  // namespace engine

namespace engine::detail {

struct BodyProxy;

// A collider moved faster than this by its transform was teleported there, not carried: no sweep, no push.
inline constexpr float kMaxSweepSpeed = 200.0f;

enum class Motion : uint8_t { Static, Kinematic, Dynamic };

// What a Bullet object's user pointer is, kept in its user index.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderProxy {
    Collider* collider = nullptr;
    GameObject* owner = nullptr;
    uint64_t serial = 0;
    size_t index = 0;  // in the scene's list
    bool trigger = false;
    BodyProxy* body = nullptr;  // the body it moves with; a solid one is a child of the body's compound
    WorldShape shape;           // at the last sync
    WorldShape stepShape;       // at the end of the last step: where this step's sweep starts
    WorldShape local;           // in the body's space, when attached
    WorldShape built;           // what the Bullet shape was made from
    uint64_t seenChange = 0;
    uint32_t seenRevision = 0;
    int movedIndex = -1;  // in the scene's list of colliders moved since the last step
    bool inBullet = false;  // its own object is in the Bullet world: only while a body is near
    // an object of its own: every collider but a body's solid ones
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object;

    Motion motion() const;
    int layer() const { return owner->layer(); }
};

struct BodyProxy {
    RigidBody* body = nullptr;
    GameObject* owner = nullptr;
    size_t index = 0;
    Motion motion = Motion::Dynamic;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<ColliderProxy*> solids;  // the compound's children, in order
    std::vector<ColliderProxy*> triggers;
    bool compoundDirty = true;
    uint64_t seenChange = 0;
    uint32_t seenRevision = 0;
    glm::vec3 position{0.0f}, stepPosition{0.0f};
    glm::quat rotation{1, 0, 0, 0}, stepRotation{1, 0, 0, 0};
    bool moved = false;  // by its transform since the last step
};

class BulletScene {
public:
    explicit BulletScene(const CollisionMatrix& matrix);
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;
    ~BulletScene();

    void AddCollider(Collider& collider, PhysicsWorld& world);
    void RemoveCollider(Collider& collider);
    void AddBody(RigidBody& body, PhysicsWorld& world);
    void RemoveBody(RigidBody& body);
    static uint64_t SerialOf(const Collider& collider);
    static BodyProxy* ProxyOf(const RigidBody& body);
    static ColliderProxy* ProxyOf(const Collider& collider);

    // Takes the body's kind, gravity, rotation lock and mass as they are set now.
    void ApplyBodySettings(BodyProxy& b);
    // Body state that game code reads and writes between steps.
    glm::vec3 LinearVelocity(const BodyProxy& b) const;
    void SetLinearVelocity(BodyProxy& b, const glm::vec3& v);
    glm::vec3 AngularVelocity(const BodyProxy& b) const;
    void SetAngularVelocity(BodyProxy& b, const glm::vec3& v);
    void Sleep(BodyProxy& b);
    void Wake(BodyProxy& b);
    bool IsSleeping(const BodyProxy& b) const;

    // Brings every moved or changed collider and body up to its object's transform and settings.
    void Sync();
    // Sync, then one step in as many sub-steps as the fastest approach needs; events wait in contacts().
    void Step(float seconds);
    ContactTracker& contacts() { return contacts_; }

    // Every hit along the ray, nearest first.
    std::vector<RayHit> RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                unsigned layerMask, QueryTriggers triggers);
    // The nearest hit only, without allocating: the per-frame queries of the game use it.
    std::optional<RayHit> RayCastNearest(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                         unsigned layerMask, QueryTriggers triggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, unsigned layerMask,
                                         QueryTriggers triggers);

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& g);
    void SetMaxSubsteps(int count) { maxSubsteps_ = count < 1 ? 1 : count; }
    int maxSubsteps() const { return maxSubsteps_; }
    int lastSubsteps() const { return lastSubsteps_; }
    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

    // May these two colliders touch: not one body, layers that collide, and at least one mover.
    bool PairAllowed(const ColliderProxy& a, const ColliderProxy& b) const;
    // The same for two Bullet objects, by the colliders they hold; layers only when asked.
    bool ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b, bool checkLayers) const;

private:
    // membership and roles (BulletScene.cpp)
    BodyProxy* FindBody(const GameObject& object) const;
    void SetUpRole(ColliderProxy& p);
    void TearDownRole(ColliderProxy& p);
    void Rebind(ColliderProxy& p);
    void SetInBullet(ColliderProxy& p, bool in);
    void RebindSubtree(GameObject& root);
    void ReAdd(BodyProxy& b);
    void MarkMoved(ColliderProxy& p);
    void Unmark(ColliderProxy& p);

    // sync (BulletScene_Sync.cpp)
    void SyncBody(BodyProxy& b);
    void SyncCollider(ColliderProxy& p);
    void PlaceOwnObject(ColliderProxy& p, const WorldShape& s);
    void RebuildCompound(BodyProxy& b);
    void UpdateMassProps(BodyProxy& b);
    WorldShape ShapeNow(const ColliderProxy& p) const;
    // The shape as queries see it: where the object stands now, even between steps.
    WorldShape QueryShape(const ColliderProxy& p) const;
    void BodyPoseNow(const BodyProxy& b, glm::vec3& position, glm::quat& rotation) const;
    WorldShape ToBodySpace(const WorldShape& s, const BodyProxy& b) const;
    WorldShape FromBodySpace(const WorldShape& local, const btTransform& body) const;

    // stepping (BulletScene_Step.cpp)
    int PlanSubsteps(float seconds);
    // Sub-steps a kinematic body needs so that no sub-step moves it further than its own thickness allows.
    void PlanBody(const BodyProxy& b, float reach, int& substeps) const;
    void PlaceSwept(float fraction);
    void FollowBodies();
    void ObserveContacts();
    void WriteBack();
    void CloseStep();
    ColliderProxy* ColliderOf(const btCollisionObject* object, int childIndex) const;
    ContactTracker::Side SideOf(const ColliderProxy& p) const;

    // A body's reach in the step being planned.
    struct BodySweep {
        BodyProxy* body = nullptr;
        glm::vec3 motion{0.0f};
        Bounds reach;
        std::vector<const WorldShape*> shapes;
    };
    // The points one manifold gives one pair of colliders.
    struct ContactGroup {
        ColliderProxy* a = nullptr;
        ColliderProxy* b = nullptr;
        ContactPoints touching;
        ContactPoints near;
        glm::vec3 normal{0.0f};
        float closest = 1e30f;
    };

    const CollisionMatrix& matrix_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    int maxSubsteps_ = 16;
    float lastStepSeconds_ = 0.02f;
    int lastSubsteps_ = 1;
    uint64_t nextSerial_ = 1;

    struct PairFilter : btOverlapFilterCallback {
        const BulletScene* scene = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    struct Dispatcher : btCollisionDispatcher {
        const BulletScene* scene;
        Dispatcher(btCollisionConfiguration* config, const BulletScene* s) : btCollisionDispatcher(config), scene(s) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    PairFilter pairFilter_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<ColliderProxy*> moved_;  // objects of their own moved since the last step
    std::vector<ColliderProxy*> swept_;  // interpolated across this step's sub-steps
    ContactTracker contacts_;
    // working lists of a step, kept for their room
    std::vector<BodySweep> sweeps_;
    std::vector<ContactGroup> contactGroups_;
};

// Conversions between glm and Bullet.
inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// A Bullet shape of the given dimensions, centred on its own origin.
std::unique_ptr<btCollisionShape> MakeBulletShape(const WorldShape& s);

}  // namespace engine::detail
