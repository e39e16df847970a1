// Timers keyed by a component and an operation name: once after t, or every t after t0, on game time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
struct Time;

class TimerQueue {
public:
    explicit TimerQueue(const Time& time) : time_(time) {}

    void Once(const Component* owner, const std::string& name, float delay, std::function<void()> call);
    void Repeat(const Component* owner, const std::string& name, float delay, float interval,
                std::function<void()> call);
    void Cancel(const Component* owner, const std::string& name);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, const std::string& name) const;

    // Calls every timer that is due, in order of due time.
    void RunDue();
    size_t count() const { return timers_.size(); }

private:
    struct Timer {
        uint64_t serial;
        const Component* owner;
        std::string name;
        double dueAt;
        float interval;  // 0 for a one-shot timer
        std::function<void()> call;
    };
    const Time& time_;
    std::vector<Timer> timers_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
