// Delivery of notices: by index, so that handlers may add and remove subscribers while one is delivered.
#include "engine/core/EventChannel.h"

#include <algorithm>

namespace engine {

void EventChannel::Unsubscribe(SubscriptionId id) {
    for (auto& [type, list] : subscribers_)
        for (Subscriber& s : list)
            if (s.id == id) {
                s.removed = true;
                needsCompact_ = true;
            }
    if (delivering_ == 0) Compact();
}

void EventChannel::Deliver(std::type_index type, const void* event) {
    auto it = subscribers_.find(type);
    if (it == subscribers_.end()) return;
    ++delivering_;
    const size_t count = it->second.size();
    for (size_t i = 0; i < count; ++i) {
        // looked up again each time: a handler's subscription may have grown the list
        Subscriber& s = subscribers_[type][i];
        if (s.removed) continue;
        if (s.owner && !s.ownerHandle) {
            s.removed = true;
            needsCompact_ = true;
            continue;
        }
        // held while it runs, so that the handler may unsubscribe itself
        const auto call = s.call;
        (*call)(event);
    }
    if (--delivering_ == 0 && needsCompact_) Compact();
}

void EventChannel::Compact() {
    for (auto& [type, list] : subscribers_) std::erase_if(list, [](const Subscriber& s) { return s.removed; });
    needsCompact_ = false;
}

size_t EventChannel::SubscriberCount() const {
    size_t n = 0;
    for (const auto& [type, list] : subscribers_)
        n += static_cast<size_t>(std::count_if(list.begin(), list.end(), [](const Subscriber& s) { return !s.removed; }));
    return n;
}

}  // namespace engine
