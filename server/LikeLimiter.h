// The likes one network address sent in its current minute, counted in bounded memory (a store of one server).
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

    // Counts one like of the address at this time (seconds) and answers how many it sent in its minute so far,
    // this one included; more than any limit when the address cannot be remembered.
    int Count(const std::string& address, int64_t now);

private:
    struct Window {
        int64_t start = 0;
        int count = 0;
    };
    void ForgetEnded(int64_t now);

    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace server
