// Owns every object of the running game, drives component lifecycles and frees destroyed objects.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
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
    size_t componentCount() const;

    // Frame phases: each call goes to the components that are active and enabled when it is reached.
    void RunPendingStarts();
    template <class F>
    void ForEachActive(F&& call) {
        // a snapshot, so components added or removed by a call do not upset the walk
        snapshot_.assign(components_.begin(), components_.end());
        for (Component* c : snapshot_)
            if (c && c->IsActiveAndEnabled()) call(*c);
    }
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
    void RemoveFromList(Component& component);
    void DestroySubtree(GameObject& object);
    void RetireComponent(Component& component);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    GameObject* CloneNode(const GameObject& original, GameObject* parent,
                          std::vector<std::pair<const Tracked*, Tracked*>>& map);

    Engine& engine_;
    Registry registry_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // every attached component, in order; nulls compacted at frame end
    std::vector<Component*> snapshot_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startingNow_;
    std::deque<SnapshotLevel> snapshotLevels_;  // a deque keeps each level in place as deeper ones are added
    size_t snapshotDepth_ = 0;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    uint64_t nextObjectId_ = 1;
    bool hasNulls_ = false;
};

}  // namespace engine
