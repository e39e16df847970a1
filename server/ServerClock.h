// The server's clock: the system's UTC time, or a time a test has set and moves by hand.
#pragma once

#include <atomic>
#include <cstdint>

namespace server {

class ServerClock {
public:
    // Seconds since 1970-01-01 00:00 UTC.
    int64_t Now() const;
    // From now on the clock stands at this time until it is moved or released.
    void Set(int64_t unixSeconds);
    // Moves a set clock on; a running clock is set first, at the present moment.
    void Advance(int64_t seconds);
    // Back to the system's time.
    void Release();

private:
    static constexpr int64_t kRunning = INT64_MIN;
    std::atomic<int64_t> fixed_{kRunning};
};

}  // namespace server
