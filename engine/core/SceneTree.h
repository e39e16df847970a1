// Owns every object of the running game, drives component lifecycles and frees destroyed objects.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/core/PhaseList.h"
#include "engine/core/Registry.h"

namespace engine {

class Engine;
class GameObject;
class Component;

class SceneTree {
public:
    explicit SceneTree(Engine& engine);
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;
    ~SceneTree();

    Engine& engine() const { return engine_; }
    Registry& registry() { return registry_; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies a subtree with its components; handles inside it are pointed at the copies.
    GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);
    // Detached and silenced at once, freed at the end of the frame; its handles read empty from now.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // A root marked so survives scene loads.
    void MarkPersistent(GameObject* object);
    void DestroyNonPersistent();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // First active object with the name, depth first over the roots in order.
    GameObject* Find(std::string_view name) const;
    // Attached components that are not destroyed, shown or not.
    size_t componentCount() const { return liveComponents_; }

    // Frame phases. Start runs before a component's first step. A step walks only the started, active and enabled
    // components whose class overrides it; one that joins during a walk waits for the next walk, one that leaves
    // is not called again.
    void RunPendingStarts();
    template <class F>
    void Walk(FramePhase phase, F&& call) {
        List(phase).Walk(call);
    }
    // Components in a step's walk list, and the places its last walk stepped over: for tests and benchmarks.
    size_t runningCount(FramePhase phase) const { return List(phase).size(); }
    size_t lastWalkLength(FramePhase phase) const { return List(phase).lastWalkLength(); }
    void FreeDestroyed();

    // Snapshot buffers for walks that tolerate changes made by the calls they make. One pair per nesting level,
    // reused, so such walks do not allocate once warm.
    struct SnapshotLevel {
        std::vector<Component*> components;
        std::vector<GameObject*> objects;
    };
    class SnapshotLease {
    public:
        explicit SnapshotLease(SceneTree& tree) : SnapshotLease(tree, tree.EnterSnapshotLevel()) {}
        SnapshotLease(const SnapshotLease&) = delete;
        SnapshotLease& operator=(const SnapshotLease&) = delete;
        ~SnapshotLease();
        std::vector<Component*>& components;
        std::vector<GameObject*>& objects;

    private:
        SnapshotLease(SceneTree& tree, SnapshotLevel& level)
            : components(level.components), objects(level.objects), tree_(tree) {}
        SceneTree& tree_;
    };

private:
    friend class GameObject;
    friend class Component;
    SnapshotLevel& EnterSnapshotLevel();
    // Queues a component for Start at the next step; one that is inactive then is queued again when it wakes.
    void QueueStart(Component& component);
    void Register(GameObject& object);
    void AddComponent(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Reorder(Component& component);
    void JoinSteps(Component& component);
    void LeaveSteps(Component& component);
    PhaseList& List(FramePhase phase) { return steps_[static_cast<size_t>(phase)]; }
    const PhaseList& List(FramePhase phase) const { return steps_[static_cast<size_t>(phase)]; }
    void DestroySubtree(GameObject& object);
    void RetireComponent(Component& component);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    GameObject* CloneNode(const GameObject& original, GameObject* parent,
                          std::vector<std::pair<const Tracked*, Tracked*>>& map);

    Engine& engine_;
    Registry registry_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    PhaseList steps_[kFramePhaseCount] = {PhaseList(FramePhase::Fixed), PhaseList(FramePhase::Update),
                                          PhaseList(FramePhase::Late)};
    std::vector<Component*> pendingStart_;
    std::deque<SnapshotLevel> snapshotLevels_;  // a deque keeps each level in place as deeper ones are added
    size_t snapshotDepth_ = 0;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    uint64_t nextObjectId_ = 1;
    uint64_t nextAttachSerial_ = 1;
    size_t liveComponents_ = 0;
    bool pendingStartHasDestroyed_ = false;  // destroyed ones leave the queue before they are freed
};

}  // namespace engine
