// Component helpers: enable switching, late order, timers and routines that belong to this component.
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneTree.h"

namespace engine {

// Passes a component's requests on to its owner's tree and to the engine's timers and routines,
// with this as the key under which they are later cancelled together. Whatever goes through
// engine() needs an attached component, as owner_ is dereferenced there.
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; the tree is not told, so nothing is switched on
    // or off now.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) owner_->tree().EnableComponent(*this);
    else owner_->tree().DisableComponent(*this);
}

void Component::SetLateOrder(int order) {
    if (order == lateOrder_) return;
    lateOrder_ = order;
    // Without an owner there is no tree to tell, so the order is only stored.
    if (owner_) owner_->tree().Reorder(*this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    engine().timers().Once(this, name, delay, std::move(call));
}
void Component::InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> call) {
    engine().timers().Repeat(this, name, delay, interval, std::move(call));
}
void Component::CancelInvoke(const std::string& name) { engine().timers().Cancel(this, name); }
void Component::CancelInvoke() { engine().timers().CancelAll(this); }
bool Component::IsInvoking(const std::string& name) const { return engine().timers().IsPending(this, name); }

RoutineId Component::StartRoutine(Routine routine) {
    // a routine of a destroyed or inactive component never runs
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return 0;
    return engine().routines().Start(this, std::move(routine));
}
// Goes by the id alone, while StopAllRoutines names this component as the owner.
void Component::StopRoutine(RoutineId id) { engine().routines().Stop(id); }
void Component::StopAllRoutines() { engine().routines().StopAll(this); }

}  // namespace engine
