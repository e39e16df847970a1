// Fire-and-forget notices between the program's parts: published by type, delivered at once to every subscriber.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Registry.h"

namespace engine {

class EventChannel {
public:
    using SubscriptionId = uint64_t;

    EventChannel() = default;
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    // Calls handler for every E published from now on, in subscription order. With an owner (a registered object
    // or component), the subscription ends when the owner is destroyed, so a handler never runs for what is gone.
    template <class E>
    SubscriptionId Subscribe(std::function<void(const E&)> handler, const Tracked* owner = nullptr) {
        Subscriber s;
        s.id = nextId_++;
        s.owner = owner;
        s.ownerHandle = Handle<Tracked>(const_cast<Tracked*>(owner));
        s.call = std::make_shared<const std::function<void(const void*)>>(
            [h = std::move(handler)](const void* event) { h(*static_cast<const E*>(event)); });
        subscribers_[std::type_index(typeid(E))].push_back(std::move(s));
        return subscribers_[std::type_index(typeid(E))].back().id;
    }

    void Unsubscribe(SubscriptionId id);

    // Delivered now; a handler may publish, subscribe or unsubscribe. Subscribers added during a delivery hear
    // the next notice, not this one.
    template <class E>
    void Publish(const E& event) {
        Deliver(std::type_index(typeid(E)), &event);
    }

    size_t SubscriberCount() const;

private:
    struct Subscriber {
        SubscriptionId id = 0;
        const Tracked* owner = nullptr;
        Handle<Tracked> ownerHandle;
        std::shared_ptr<const std::function<void(const void*)>> call;
        bool removed = false;
    };
    void Deliver(std::type_index type, const void* event);
    void Compact();

    std::unordered_map<std::type_index, std::vector<Subscriber>> subscribers_;
    SubscriptionId nextId_ = 1;
    int delivering_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
