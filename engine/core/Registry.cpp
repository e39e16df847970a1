// Slot table behind handles: an index plus a generation, reused slots bump the generation.
#include "engine/core/Registry.h"

namespace engine {

// Ties the lifetimes of items and table together: a dying item leaves its slot, and a dying
// registry clears the back pointers of the items still in it, so neither calls into the other
// afterwards.
Tracked::~Tracked() {
    if (registry_) registry_->Remove(*this);
}

// Slot 0 is a dummy that is not handed out, because Resolve reads index 0 as no object.
Registry::Registry() { slots_.emplace_back(); }

Registry::~Registry() {
    for (Slot& s : slots_)
        if (s.item) s.item->registry_ = nullptr;
}

void Registry::Add(Tracked& item) {
    if (item.registry_) return;
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.item = &item;
    item.registry_ = this;
    item.index_ = index;
    item.generation_ = s.generation;
    ++live_;
}

void Registry::Remove(Tracked& item) {
    if (item.registry_ != this) return;
    Slot& s = slots_[item.index_];
    if (s.item == &item) {
        s.item = nullptr;
        // A handle with index 5 and generation 1 stops resolving once this makes it 2, even after
        // slot 5 holds another item.
        ++s.generation;
        free_.push_back(item.index_);
        --live_;
    }
    item.registry_ = nullptr;
}

}  // namespace engine
