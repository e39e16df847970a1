// Object tree nodes: parenting, lookup by name and active-state propagation.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneTree.h"

namespace engine {

// Keeps the ownership tree consistent while objects are moved, searched and switched on or off.
// Each parent owns its children, and the scene tree owns the roots. Activation and reparenting
// both end in RefreshActiveInHierarchy, which caches the combined active state and passes a change
// down to components first, then children.
GameObject::GameObject(SceneTree& tree, std::string name) : tree_(tree), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return tree_.engine(); }

bool GameObject::SetLayer(std::string_view layerName) {
    int l = Layers::NameToLayer(layerName);
    if (l < 0) return false;
    layer_ = l;
    return true;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = !destroyed_ && activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    // The children depend on this object only through the cached flag, so an unchanged value ends
    // the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // snapshots: a lifecycle call may add or remove components or children
    SceneTree::SnapshotLease snapshot(tree_);
    for (auto& c : components_) snapshot.components.push_back(c.get());
    for (auto& c : children_) snapshot.objects.push_back(c.get());
    for (Component* c : snapshot.components) {
        if (now) tree_.Activate(*c);
        else tree_.Deactivate(*c);
    }
    // A lifecycle call above may have moved a child elsewhere; SetParent has then already
    // refreshed it under its new parent.
    for (GameObject* k : snapshot.objects)
        if (k->parent_ == this) k->RefreshActiveInHierarchy();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the tree is told, because the component's own helpers go through it.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    tree_.AddComponent(*raw);
    return raw;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (c->name_ == name) return c.get();
        if (GameObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : tree_.roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (destroyed_ || newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsDescendantOf(*this)) return;  // would make a loop
    // The world pose is read while the old parent is still in place, since it depends on the
    // ancestors.
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();

    // Detach hands over ownership, which keeps the object alive until one of the lists below takes
    // it.
    std::unique_ptr<GameObject> self = tree_.Detach(*this);
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(std::move(self));
    else tree_.roots_.push_back(std::move(self));

    if (worldPositionStays) {
        glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] == 0.0f) parentScale[i] = 1.0f;  // a flattened parent keeps the child's own scale
        transform_.SetRotation(rot);
        transform_.SetPosition(pos);
        // World scale 2 under a parent of scale 4 gives local scale 0.5, which multiplies back to
        // 2.
        transform_.SetLocalScale(scale / parentScale);
    } else {
        transform_.MarkDirty();
    }
    // The new parent may differ in active state from the old one.
    RefreshActiveInHierarchy();
}

}  // namespace engine
