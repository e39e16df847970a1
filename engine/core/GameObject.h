// A node of the object tree: name, tag, layer, active flags, transform, children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace engine {

// Holds one node of a tree in which each object owns its children and components through
// unique_ptr, while parent_ is a plain back pointer that owns nothing. Component lookups search
// components_ by dynamic_cast and pass over those marked destroyed; the parent and children
// variants repeat that search up or down the tree. activeInHierarchy_ is the stored effective
// state that the downward searches and Component::IsActiveAndEnabled read. The Component members
// at the end are defined here because they need the complete GameObject.
class Component;
class SceneTree;
class Engine;

class GameObject : public Tracked {
public:
    GameObject(SceneTree& tree, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Returns false for a name that is no layer.
    bool SetLayer(std::string_view layerName);
    uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // A direct child by name.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by name, depth first in child order.
    GameObject* FindDescendant(std::string_view name) const;
    // Moves this object under another one (nullptr: to the roots); the world pose stays when asked.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t siblingIndex() const;
    bool IsDescendantOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Set while T is still the static type: once moved into AttachComponent the object is seen
        // only as a Component, and its overridden steps can no longer be derived from T.
        component->phases_ = PhasesOverriddenBy<T, Component>();
        // Taken before the move, which leaves component null.
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // One attached here without its type known takes part in every step.
    Component* AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        // A base class works as T too, and the first match in components_ order wins.
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object's, else the nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const {
        // Active flags are not looked at, so a component on an inactive ancestor is found as well.
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Returning before the loop drops the whole branch below an inactive object, not just the
        // object itself.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to out without clearing it, which the recursion relies on and which lets a caller
    // gather several roots in one vector.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    SceneTree& tree() const { return tree_; }
    Engine& engine() const;
    bool persistent() const { return persistent_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class SceneTree;
    friend class Transform;
    void RefreshActiveInHierarchy();

    SceneTree& tree_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint64_t id_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroyed_ = false;
    // Built before parent_, children_ and components_ because of its place here, so the Transform
    // constructor must not read those through the reference it is given.
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    // Declared last and therefore destroyed first: components still held here go while children_
    // and transform_ exist.
    std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::IsActiveAndEnabled() const {
    // owner_ is tested before it is followed, so a component without an owner reads as inactive.
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
