// Slot table that gives every scene object, component and asset a stable id that can go stale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Registry;

// Base of everything a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}             // a copy gets its own id when registered
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    uint32_t TrackedIndex() const { return index_; }
    uint32_t TrackedGeneration() const { return generation_; }
    Registry* TrackedRegistry() const { return registry_; }
    bool IsRegistered() const { return registry_ != nullptr; }

private:
    friend class Registry;
    Registry* registry_ = nullptr;
    uint32_t index_ = 0;  // index starts at one so that zero can mean no object
    uint32_t generation_ = 0;
};

class Registry {
public:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    void Add(Tracked& item);
    // Makes every handle to the item read as empty; the item itself stays where it is.
    void Remove(Tracked& item);
    Tracked* Resolve(uint32_t index, uint32_t generation) const {
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.item : nullptr;
    }
    size_t LiveCount() const { return live_; }

private:
    struct Slot {
        Tracked* item = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace engine
