// The server's clock, read by every request that needs the week or the day.
#include "server/ServerClock.h"

#include <chrono>

namespace server {

int64_t ServerClock::Now() const {
    const int64_t fixed = fixed_.load(std::memory_order_relaxed);
    if (fixed != kRunning) return fixed;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void ServerClock::Set(int64_t unixSeconds) {
    fixed_.store(unixSeconds, std::memory_order_relaxed);
}

void ServerClock::Advance(int64_t seconds) {
    Set(Now() + seconds);
}

void ServerClock::Release() {
    fixed_.store(kRunning, std::memory_order_relaxed);
}

}  // namespace server
