// Routines as C++20 coroutines: a component's long-running operation that waits across frames.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

// What a suspended routine waits for; the scheduler checks it once per frame.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, UnscaledSeconds, Until, Child };
    Kind kind = Kind::NextFrame;
    double seconds = 0;                 // duration for the timed kinds
    std::function<bool()> condition;    // for Until
    std::shared_ptr<bool> childDone;    // for Child
};

// The coroutine type: `Routine Blink() { for (;;) { ...; co_await WaitSeconds(0.5f); } }`.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool hasWait = false;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable that records a wait in the routine's promise and suspends it.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = std::move(wait);
        h.promise().hasWait = true;
    }
    void await_resume() const noexcept {}
};

inline RoutineAwait NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}, {}}}; }
inline RoutineAwait WaitSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::GameSeconds, seconds, {}, {}}};
}
inline RoutineAwait WaitSecondsUnscaled(double seconds) {
    return {RoutineWait{RoutineWait::Kind::UnscaledSeconds, seconds, {}, {}}};
}
inline RoutineAwait WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition), {}}};
}
// Waits for a routine started elsewhere (see RoutineScheduler::DoneFlag).
inline RoutineAwait WaitDone(std::shared_ptr<bool> done) {
    return {RoutineWait{RoutineWait::Kind::Child, 0, {}, std::move(done)}};
}
// Waits for work that reports its own end, such as an HTTP request (engine/platform/HttpRequest.h); the wait keeps
// the work alive until the routine moves on.
template <class Work>
    requires requires(const Work& work) {
        { work.done() } -> std::convertible_to<bool>;
    }
RoutineAwait WaitFor(std::shared_ptr<Work> work) {
    return WaitUntil([work = std::move(work)] { return !work || work->done(); });
}

}  // namespace engine
