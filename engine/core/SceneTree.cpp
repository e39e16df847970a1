// Object ownership and lifecycle order: Awake and OnEnable on activation, Start before the first step,
// OnDisable and OnDestroy on destruction, memory freed only at the end of the frame.
#include "engine/core/SceneTree.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Owns the scene's objects and takes their components through Awake, OnEnable, Start, OnDisable
// and OnDestroy. Objects are owned by roots_ or by their parent's child list, while components_ is
// a flat list of plain pointers across all of them. Destroying runs the callbacks and empties
// handles at once but parks the memory until FreeDestroyed, so raw pointers held by a walk in
// progress stay valid. Clone builds its copy inactive, remaps references and only then activates
// it.
SceneTree::SceneTree(Engine& engine) : engine_(engine) {}

// Each Destroy takes its root out of roots_, which ends the loop, and objects created by an
// OnDestroy are caught as well. Retiring components uses the engine's timers and routines, so both
// must outlive the tree.
SceneTree::~SceneTree() {
    while (!roots_.empty()) Destroy(roots_.back().get());
    FreeDestroyed();
}

void SceneTree::Register(GameObject& object) {
    registry_.Add(object);
    object.id_ = nextObjectId_++;
}

GameObject* SceneTree::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    Register(*raw);
    roots_.push_back(std::move(object));
    if (parent) raw->SetParent(parent, false);
    raw->RefreshActiveInHierarchy();
    return raw;
}

void SceneTree::AddComponent(Component& component) {
    if (component.owner_->destroyed_) {
        // an object on its way out takes no new component: it is never woken and goes with its object
        component.destroyed_ = true;
        return;
    }
    registry_.Add(component);
    component.attachSerial_ = nextAttachSerial_++;
    ++liveComponents_;
    if (component.owner_->activeInHierarchy()) Activate(component);
}

void SceneTree::Activate(Component& c) {
    // a call made while the object was being shown may have hidden it again
    if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
    if (!c.IsActiveAndEnabled()) return;
    if (c.started_) JoinSteps(c);
    else QueueStart(c);
}

void SceneTree::Deactivate(Component& c) {
    // a call made while the object was being hidden may have shown it again
    if (c.destroyed_ || c.owner_->activeInHierarchy()) return;
    LeaveSteps(c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    // routines stop with their object; timers keep their time, as operations called by name do
    engine_.routines().StopAll(&c);
}

void SceneTree::EnableComponent(Component& c) {
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.IsActiveAndEnabled()) return;
    if (c.started_) JoinSteps(c);
    else if (c.awoken_) QueueStart(c);
}

void SceneTree::DisableComponent(Component& c) {
    LeaveSteps(c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
}

void SceneTree::Reorder(Component& c) {
    if (List(FramePhase::Late).Contains(c)) List(FramePhase::Late).MarkUnsorted();
}

void SceneTree::JoinSteps(Component& c) {
    for (int p = 0; p < kFramePhaseCount; ++p) {
        const auto phase = static_cast<FramePhase>(p);
        if (c.phases_ & PhaseBit(phase)) List(phase).Join(c);
    }
}

void SceneTree::LeaveSteps(Component& c) {
    for (PhaseList& list : steps_) list.Leave(c);
}

void SceneTree::QueueStart(Component& c) {
    // The queued flag prevents a second entry when a component is switched off and on again before
    // the next step.
    if (c.started_ || c.destroyed_ || c.queuedToStart_) return;
    c.queuedToStart_ = true;
    pendingStart_.push_back(&c);
}

void SceneTree::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Starts may queue more components; those wait for the next call. A component that is inactive or disabled
    // now leaves the queue and is queued again when it is activated or enabled. The batch has its own buffer, so
    // a Start that runs pending starts itself does not upset this walk.
    SnapshotLease batch(*this);
    batch.components.assign(pendingStart_.begin(), pendingStart_.end());
    pendingStart_.clear();
    for (Component* c : batch.components) {
        c->queuedToStart_ = false;
        if (c->destroyed_ || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
        if (c->IsActiveAndEnabled()) JoinSteps(*c);
    }
}

// Hands out the buffers of the current depth and adds a level the first time walks nest that deep.
// Leases must end in reverse order of creation, as scoped locals do, because the destructor only
// steps the depth back.
SceneTree::SnapshotLevel& SceneTree::EnterSnapshotLevel() {
    if (snapshotDepth_ == snapshotLevels_.size()) snapshotLevels_.emplace_back();
    return snapshotLevels_[snapshotDepth_++];
}

SceneTree::SnapshotLease::~SnapshotLease() {
    components.clear();
    objects.clear();
    --tree_.snapshotDepth_;
}

void SceneTree::RetireComponent(Component& c) {
    if (c.destroyed_) return;
    LeaveSteps(c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    LeaveSteps(c);  // in case its last calls showed it again
    engine_.timers().CancelAll(&c);
    engine_.routines().StopAll(&c);
    registry_.Remove(c);
    --liveComponents_;
    if (c.queuedToStart_) pendingStartHasDestroyed_ = true;
}

void SceneTree::DestroySubtree(GameObject& object) {
    if (object.destroyed_) return;
    // children first go quiet with their parent, then every component hears OnDestroy
    SnapshotLease snapshot(*this);
    for (auto& c : object.components_) snapshot.components.push_back(c.get());
    for (auto& k : object.children_) snapshot.objects.push_back(k.get());
    for (Component* c : snapshot.components) RetireComponent(*c);
    for (GameObject* k : snapshot.objects) DestroySubtree(*k);
    object.destroyed_ = true;
    object.activeInHierarchy_ = false;
    registry_.Remove(object);
}

std::unique_ptr<GameObject> SceneTree::Detach(GameObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    // searched from the back: a tree torn down last child first finds each at once
    auto it = std::find_if(list.rbegin(), list.rend(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.rend()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(std::next(it).base());
    object.parent_ = nullptr;
    return owned;
}

void SceneTree::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    DestroySubtree(*object);
    std::unique_ptr<GameObject> owned = Detach(*object);
    // Only the top object is parked; its descendants and their components are still attached and
    // are freed with it.
    if (owned) deadObjects_.push_back(std::move(owned));
}

void SceneTree::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    RetireComponent(*component);
    auto& list = component->owner_->components_;
    // Searched only after the callbacks have run, since they may have changed the owner's list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

void SceneTree::MarkPersistent(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    // The mark goes on the root because DestroyNonPersistent looks at roots only, so the whole
    // tree around the object survives.
    object->persistent_ = true;
}

void SceneTree::DestroyNonPersistent() {
    SnapshotLease doomed(*this);
    for (auto& r : roots_)
        if (!r->persistent_) doomed.objects.push_back(r.get());
    for (GameObject* r : doomed.objects) {
        if (r->destroyed_) continue;
        DestroySubtree(*r);
        // one moved under another object meanwhile leaves that object's children
        if (r->parent_)
            if (std::unique_ptr<GameObject> owned = Detach(*r)) deadObjects_.push_back(std::move(owned));
    }
    // the roots leave in one pass, so a scene of many roots goes in linear time
    size_t kept = 0;
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i]->destroyed_) deadObjects_.push_back(std::move(roots_[i]));
        else if (kept++ != i) roots_[kept - 1] = std::move(roots_[i]);
    }
    roots_.resize(kept);
}

GameObject* SceneTree::Find(std::string_view name) const {
    std::vector<const GameObject*> stack;
    // Pushed in reverse so that the first root is popped first: with roots A and B and a child C
    // under A, the order is A, C, B. An inactive object hides its whole subtree from the search.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (o->name() == name) return const_cast<GameObject*>(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void SceneTree::FreeDestroyed() {
    if (pendingStartHasDestroyed_) {
        std::erase_if(pendingStart_, [](const Component* c) { return c->destroyed_; });
        pendingStartHasDestroyed_ = false;
    }
    deadComponents_.clear();
    // freeing may run destructors that touch the tree; swap first
    std::vector<std::unique_ptr<GameObject>> dead;
    dead.swap(deadObjects_);
    dead.clear();
}

GameObject* SceneTree::Clone(const GameObject& original, GameObject* parent) {
    std::vector<std::pair<const Tracked*, Tracked*>> map;
    GameObject* copy = CloneNode(original, nullptr, map);

    struct Map : ReferenceMap {
        const std::vector<std::pair<const Tracked*, Tracked*>>& pairs;
        explicit Map(const std::vector<std::pair<const Tracked*, Tracked*>>& p) : pairs(p) {}
        Tracked* Find(const Tracked* original) const override {
            for (const auto& [from, to] : pairs)
                if (from == original) return to;
            // Null tells the component that the target lies outside the cloned subtree.
            return nullptr;
        }
    } remap(map);
    // Remapping waits until the whole subtree is copied, because a component may refer to one
    // further down that had no copy yet. The map also holds the objects, which the cast filters
    // out.
    for (auto& [from, to] : map)
        if (auto* c = dynamic_cast<Component*>(to)) c->RemapReferences(remap);

    // built inactive, so that Awake sees a finished copy with its references set
    const bool active = original.activeSelf_;
    if (parent) copy->SetParent(parent, false);
    copy->activeSelf_ = active;
    copy->RefreshActiveInHierarchy();
    return copy;
}

GameObject* SceneTree::CloneNode(const GameObject& original, GameObject* parent,
                                 std::vector<std::pair<const Tracked*, Tracked*>>& map) {
    auto object = std::make_unique<GameObject>(*this, original.name_);
    GameObject* copy = object.get();
    Register(*copy);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = parent ? original.activeSelf_ : false;
    copy->transform_.SetLocal(original.transform_.localPosition(), original.transform_.localRotation(),
                              original.transform_.localScale());
    copy->parent_ = parent;
    if (parent) parent->children_.push_back(std::move(object));
    else roots_.push_back(std::move(object));
    map.emplace_back(&original, copy);

    for (const auto& c : original.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> cc = c->Clone();
        Component* raw = cc.get();
        // a copy is of the original's class and keeps its place among late steps
        raw->phases_ = c->phases_;
        raw->lateOrder_ = c->lateOrder_;
        copy->AttachComponent(std::move(cc));
        map.emplace_back(c.get(), raw);
    }
    for (const auto& child : original.children_) CloneNode(*child, copy, map);
    return copy;
}

}  // namespace engine
