// Walk lists of one frame step: joining and leaving in constant time, reordering only between walks.
#include "engine/core/PhaseList.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Component.h"

namespace engine {

// Keeps component pointers sorted up to sortedEnd_, with joiners behind them and null where a
// member left. Each component stores its own index for this phase, so joining and leaving need no
// search. Entries move only in Settle, which Walk calls when no other walk is running, so indices
// stay valid during a walk.
int32_t& PhaseList::PlaceOf(Component& component) const {
    return component.phaseSlots_[static_cast<size_t>(phase_)];
}

bool PhaseList::Contains(const Component& component) const {
    return component.phaseSlots_[static_cast<size_t>(phase_)] >= 0;
}

void PhaseList::Join(Component& component) {
    int32_t& place = PlaceOf(component);
    if (place >= 0) return;
    place = static_cast<int32_t>(entries_.size());
    entries_.push_back(&component);
    ++members_;
}

void PhaseList::Leave(Component& component) {
    int32_t& place = PlaceOf(component);
    if (place < 0) return;
    // Nulled rather than erased, because erasing would shift the others away from their stored
    // places.
    entries_[static_cast<size_t>(place)] = nullptr;
    place = -1;
    --members_;
    ++emptyPlaces_;
}

bool PhaseList::Before(const Component* a, const Component* b) const {
    if (phase_ == FramePhase::Late && a->lateOrder_ != b->lateOrder_) return a->lateOrder_ < b->lateOrder_;
    return a->attachSerial_ < b->attachSerial_;
}

void PhaseList::DropEmptyPlaces() {
    if (emptyPlaces_ == 0) return;
    const auto joiners = entries_.begin() + static_cast<std::ptrdiff_t>(sortedEnd_);
    const auto sortedEnd = std::remove(entries_.begin(), joiners, nullptr);
    auto end = std::remove(joiners, entries_.end(), nullptr);
    // Closes the gap between the two parts: A, null, B with joiners C, null, D and sortedEnd_ 3
    // becomes A, B, C, D with sortedEnd_ 2.
    if (sortedEnd != joiners) end = std::move(joiners, end, sortedEnd);
    sortedEnd_ = static_cast<size_t>(sortedEnd - entries_.begin());
    entries_.erase(end, entries_.end());
    emptyPlaces_ = 0;
}

void PhaseList::Settle() {
    if (emptyPlaces_ == 0 && !unsorted_ && sortedEnd_ == entries_.size()) return;
    DropEmptyPlaces();
    const auto before = [this](const Component* a, const Component* b) { return Before(a, b); };
    const auto begin = entries_.begin();
    const auto joiners = begin + static_cast<std::ptrdiff_t>(sortedEnd_);
    if (unsorted_) {
        std::sort(begin, entries_.end(), before);
    } else {
        // Only the joiners need sorting; a merge follows just when the first of them belongs
        // before the last sorted entry.
        std::sort(joiners, entries_.end(), before);
        // often the joiners already come last, as newly attached components do
        if (joiners != begin && joiners != entries_.end() && before(*joiners, *(joiners - 1))) {
            merged_.clear();
            std::merge(begin, joiners, joiners, entries_.end(), std::back_inserter(merged_), before);
            entries_.swap(merged_);
        }
    }
    // Entries have moved, so stored places are rewritten; no nulls remain to be followed here.
    for (size_t i = 0; i < entries_.size(); ++i) PlaceOf(*entries_[i]) = static_cast<int32_t>(i);
    sortedEnd_ = entries_.size();
    unsorted_ = false;
}

}  // namespace engine
