// Counting likes per address and minute.
#include "server/LikeLimiter.h"

namespace server {

namespace {

constexpr int64_t kMinute = 60;

}  // namespace

bool LikeLimiter::Allow(const std::string& address, int64_t now) {
    std::lock_guard lock(mutex_);
    auto it = windows_.find(address);
    if (it == windows_.end()) {
        if (windows_.size() >= kMaxAddresses) ForgetEnded(now);
        if (windows_.size() >= kMaxAddresses) return false;
        it = windows_.emplace(address, Window{now, 0}).first;
    }
    Window& window = it->second;
    if (now - window.start >= kMinute || now < window.start) window = Window{now, 0};
    if (window.count >= perMinute_) return false;
    ++window.count;
    return true;
}

void LikeLimiter::ForgetEnded(int64_t now) {
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (now - it->second.start >= kMinute) it = windows_.erase(it);
        else ++it;
    }
}

}  // namespace server
