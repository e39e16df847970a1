// Counting likes per address and minute.
#include "server/LikeLimiter.h"

#include <limits>

namespace server {

namespace {

constexpr int64_t kMinute = 60;

}  // namespace

int LikeLimiter::Count(const std::string& address, int64_t now) {
    std::lock_guard lock(mutex_);
    auto it = windows_.find(address);
    if (it == windows_.end()) {
        // The sweep walks the whole map, so it runs only for a new address at the cap.
        if (windows_.size() >= kMaxAddresses) ForgetEnded(now);
        if (windows_.size() >= kMaxAddresses) return std::numeric_limits<int>::max();
        it = windows_.emplace(address, Window{now, 0}).first;
    }
    Window& window = it->second;
    // A window started at 100 still counts at 159 and restarts at 160. A clock set back restarts
    // it too, rather than leaving it open until time catches up.
    if (now - window.start >= kMinute || now < window.start) window = Window{now, 0};
    if (window.count < std::numeric_limits<int>::max()) ++window.count;
    return window.count;
}

void LikeLimiter::ForgetEnded(int64_t now) {
    // erase returns the next valid entry, so only the other branch advances.
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (now - it->second.start >= kMinute) it = windows_.erase(it);
        else ++it;
    }
}

}  // namespace server
