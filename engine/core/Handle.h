// A reference to a scene object, component or asset that reads as empty once its target is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Registry.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* item) { Reset(item); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : registry_(other.RawRegistry()), index_(other.RawIndex()), generation_(other.RawGeneration()) {}

    void Reset(T* item = nullptr) {
        const Tracked* t = item;
        if (t && t->IsRegistered()) {
            registry_ = t->TrackedRegistry();
            index_ = t->TrackedIndex();
            generation_ = t->TrackedGeneration();
        } else {
            registry_ = nullptr;
            index_ = generation_ = 0;
        }
    }

    T* Get() const {
        if (!registry_) return nullptr;
        return static_cast<T*>(registry_->Resolve(index_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }

    // Same target, compared by id: two empty handles are equal even when they once pointed elsewhere.
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    Registry* RawRegistry() const { return registry_; }
    uint32_t RawIndex() const { return index_; }
    uint32_t RawGeneration() const { return generation_; }

private:
    Registry* registry_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
