// One routine at a time in one place of a component: starting it again stops the one before, so restarts never
// stack chains of waits.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

class RoutineSlot {
public:
    RoutineSlot() = default;
    // A copy (a cloned component's) starts empty: the routine belongs to the original.
    RoutineSlot(const RoutineSlot&) {}
    RoutineSlot& operator=(const RoutineSlot&) = delete;

    void Start(Component& owner, Routine routine) {
        Stop(owner);
        id_ = owner.StartRoutine(std::move(routine));
    }
    void Stop(Component& owner) {
        if (id_) owner.StopRoutine(id_);
        id_ = 0;
    }
    bool IsRunning(const Component& owner) const { return id_ && owner.engine().routines().IsRunning(id_); }

private:
    RoutineId id_ = 0;
};

}  // namespace engine
