// Runs the routines of all components: starts them, resumes the due ones once per frame, stops them with their owner.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
struct Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns 0 when it finished at once.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    // The flag a routine sets when it ends, for WaitDone.
    std::shared_ptr<bool> DoneFlag(RoutineId id) const;

    // Resumes every routine whose wait is over.
    void ResumeDue();
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        double wakeAt = 0;     // for timed waits, on the clock the wait names
        bool running = false;  // resumed right now: its frame is freed only after it suspends
        bool stopped = false;
    };
    void Arm(Entry& e);
    bool IsDue(const Entry& e) const;
    // Resumes once; false when the routine has ended or was stopped meanwhile.
    bool Resume(RoutineId id);
    Entry* Find(RoutineId id);
    void Sweep();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
