// How many likes one network address may send: a fixed number per minute, counted in bounded memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class LikeLimiter {
public:
    // The addresses remembered at once; when all are taken, windows that have ended are forgotten first, and a
    // flood of new addresses beyond that is refused until they end.
    static constexpr size_t kMaxAddresses = 100000;

    explicit LikeLimiter(int perMinute) : perMinute_(perMinute) {}
    // True when the address may like once more at this time (seconds), and counts it.
    bool Allow(const std::string& address, int64_t now);

private:
    struct Window {
        int64_t start = 0;
        int count = 0;
    };
    void ForgetEnded(int64_t now);

    int perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace server
