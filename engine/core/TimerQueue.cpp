// Due timers run in due order; a timer may re-arm or cancel timers, its own included, while it runs.
#include "engine/core/TimerQueue.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void TimerQueue::Once(const Component* owner, const std::string& name, float delay, std::function<void()> call) {
    timers_.push_back({nextSerial_++, owner, name, time_.time + std::max(0.0f, delay), 0.0f, std::move(call)});
}

void TimerQueue::Repeat(const Component* owner, const std::string& name, float delay, float interval,
                        std::function<void()> call) {
    // an interval of zero or less would fire forever within one frame; once per frame is the most
    float every = interval > 0 ? interval : 0.0f;
    timers_.push_back({nextSerial_++, owner, name, time_.time + std::max(0.0f, delay), every, std::move(call)});
    if (every == 0) timers_.back().interval = -1;
}

void TimerQueue::Cancel(const Component* owner, const std::string& name) {
    std::erase_if(timers_, [&](const Timer& t) { return t.owner == owner && t.name == name; });
}

void TimerQueue::CancelAll(const Component* owner) {
    std::erase_if(timers_, [&](const Timer& t) { return t.owner == owner; });
}

bool TimerQueue::IsPending(const Component* owner, const std::string& name) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.owner == owner && t.name == name; });
}

void TimerQueue::RunDue() {
    const double now = time_.time;
    for (;;) {
        // the earliest due timer, by due time then by arming order
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->dueAt <= now && (due == timers_.end() || it->dueAt < due->dueAt ||
                                     (it->dueAt == due->dueAt && it->serial < due->serial)))
                due = it;
        if (due == timers_.end()) return;

        std::function<void()> call;
        if (due->interval == 0) {
            call = std::move(due->call);
            timers_.erase(due);
        } else {
            call = due->call;
            // a timer that repeats every frame is pushed past now so it runs once in this frame
            due->dueAt = due->interval > 0 ? due->dueAt + due->interval : now + 1e-9;
            due->serial = nextSerial_++;
        }
        if (call) call();
    }
}

}  // namespace engine
