// Base of every behaviour attached to an object, with its lifecycle calls, timers and routines.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FramePhase.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class ReferenceMap;
class Collider;
struct Contact;

class Component : public Tracked {
public:
    Component() = default;
    // A copy (used when cloning a subtree) belongs to no object until it is attached.
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Inline beside GameObject, which it reads.
    inline bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // Order among late steps: lower runs first, equal orders run in attach order. A change made during the late
    // step takes effect from the next one.
    int lateOrder() const { return lateOrder_; }
    void SetLateOrder(int order);

    // Lifecycle calls, overridden as needed.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // A copy for a cloned subtree; ComponentOf<T> writes it.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Lets a clone point its handles at the copies of objects inside the cloned subtree.
    virtual void RemapReferences(const ReferenceMap&) {}

    // Timers keyed by an operation name, on game time.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Routines run from now until their first wait; they stop with this component or its object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

private:
    friend class SceneTree;
    friend class GameObject;
    friend class PhaseList;
    GameObject* owner_ = nullptr;
    uint64_t attachSerial_ = 0;  // attach order, which every step walk keeps
    int lateOrder_ = 0;
    int32_t phaseSlots_[kFramePhaseCount] = {-1, -1, -1};  // place in each step's walk list, -1 when not in it
    uint8_t phases_ = kEveryPhase;                          // the steps this class overrides; all when not known
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not
    bool queuedToStart_ = false;  // in the tree's list of components waiting for Start
    bool destroyed_ = false;
};

// Gives a component its Clone by copying it; a component with a field table (FieldTable.h, included by its
// header) has the table's references remapped in the clone.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void RemapReferences(const ReferenceMap& map) override {
        if constexpr (requires { Derived::Fields().RemapHandles(static_cast<Derived&>(*this), map); })
            Derived::Fields().RemapHandles(static_cast<Derived&>(*this), map);
        else
            Base::RemapReferences(map);
    }
};

// Old-to-new mapping of the objects and components of a cloned subtree.
class ReferenceMap {
public:
    virtual ~ReferenceMap() = default;
    virtual Tracked* Find(const Tracked* original) const = 0;

    template <class T>
    void Remap(Handle<T>& handle) const {
        T* target = handle.Get();
        if (!target) return;
        if (Tracked* copy = Find(target)) handle.Reset(static_cast<T*>(copy));
    }
};

}  // namespace engine

// GameObject's templates need Component whole, and Component::GetComponent needs GameObject whole.
#include "engine/core/GameObject.h"
