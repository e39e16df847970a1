// Routine bookkeeping: waits are checked once per frame, frames are freed only when no routine is running.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

// Steps coroutines and owns their frames from Start until Sweep or this destructor destroys them.
// Start and ResumeDue both go through Resume, which runs one routine to its next suspension and
// then arms the new wait or marks the entry stopped. Stopping only sets a flag; depth_ counts
// nested resumes, and flagged entries are freed once it is back at zero or when ResumeDue ends.
RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    // Release left routine empty, so its destructor frees nothing. Id 0 can mean "not running"
    // because nextId_ starts at 1.
    if (!h) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = h;
    RoutineId id = entry->id;
    entries_.push_back(std::move(entry));
    return Resume(id) ? id : 0;
}

bool RoutineScheduler::Resume(RoutineId id) {
    Entry* e = Find(id);
    if (!e || e->stopped) return false;
    e->running = true;
    e->handle.promise().hasWait = false;
    ++depth_;
    e->handle.resume();
    --depth_;
    e = Find(id);  // the vector may have grown meanwhile; the entry itself stays put
    // The running flag kept Sweep away from this entry during the resume, so Find cannot return
    // null here.
    e->running = false;
    if (e->handle.done() || e->stopped) {
        e->stopped = true;
        if (depth_ == 0) Sweep();
        return false;
    }
    Arm(*e);
    return true;
}

void RoutineScheduler::Arm(Entry& e) {
    const RoutineWait& w = e.handle.promise().wait;
    // The duration counts from the suspension: a wait of 0.5 reached at time 10 is due at the
    // first check with time at 10.5 or later.
    if (w.kind == RoutineWait::Kind::GameSeconds) e.wakeAt = time_.time + w.seconds;
    if (w.kind == RoutineWait::Kind::UnscaledSeconds) e.wakeAt = time_.unscaledTime + w.seconds;
}

bool RoutineScheduler::IsDue(const Entry& e) const {
    const RoutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameSeconds: return time_.time >= e.wakeAt;
        case RoutineWait::Kind::UnscaledSeconds: return time_.unscaledTime >= e.wakeAt;
        // A missing condition, like a missing child flag below, counts as met, so the wait ends
        // instead of hanging.
        case RoutineWait::Kind::Until: return !w.condition || w.condition();
        case RoutineWait::Kind::Child: return !w.childDone || *w.childDone;
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    // a snapshot of ids: routines started while resuming wait for the next frame
    std::vector<RoutineId> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_)
        if (!e->stopped) ids.push_back(e->id);
    for (RoutineId id : ids) {
        // Looked up again by id because an earlier resume in this loop may have stopped this
        // routine and freed its entry.
        Entry* e = Find(id);
        if (e && !e->stopped && IsDue(*e)) Resume(id);
    }
    Sweep();
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* e = Find(id)) e->stopped = true;
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    if (depth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (auto& e : entries_)
        if (e->id == id) return !e->stopped;
    return false;
}

std::shared_ptr<bool> RoutineScheduler::DoneFlag(RoutineId id) const {
    for (auto& e : entries_)
        if (e->id == id) return e->handle.promise().done;
    // An unknown id, including the 0 from Start, counts as ended, so a wait on it passes at the
    // next check.
    return std::make_shared<bool>(true);
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

void RoutineScheduler::Sweep() {
    // Routines stopped early get their done flag set too, so that those waiting on them go on. A
    // running entry is kept because its frame is still executing.
    auto it = std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
        if (!e->stopped || e->running) return false;
        *e->handle.promise().done = true;
        e->handle.destroy();
        return true;
    });
    entries_.erase(it, entries_.end());
}

}  // namespace engine
