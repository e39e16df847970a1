// The components that take one step of the frame, in walk order; changes made during a walk wait for the next one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/FramePhase.h"

namespace engine {

class Component;

class PhaseList {
public:
    explicit PhaseList(FramePhase phase) : phase_(phase) {}
    PhaseList(const PhaseList&) = delete;
    PhaseList& operator=(const PhaseList&) = delete;

    // Both may be repeated and called during a walk: a joiner waits for the next walk, a leaver is not called again.
    void Join(Component& component);
    void Leave(Component& component);
    // A member's order key changed; the next walk puts the list back in order.
    void MarkUnsorted() { unsorted_ = true; }
    bool Contains(const Component& component) const;

    size_t size() const { return members_; }
    // Places the last walk stepped over, left ones included: what a walk costs.
    size_t lastWalkLength() const { return lastWalkLength_; }

    // Calls every member in order: attach order, and for the late step lower late orders first.
    template <class F>
    void Walk(F&& call) {
        if (walkDepth_ == 0) Settle();
        WalkDepth depth(walkDepth_);
        const size_t end = entries_.size();  // joiners land past the end
        lastWalkLength_ = end;
        for (size_t i = 0; i < end; ++i)
            if (Component* c = entries_[i]) call(*c);
    }

private:
    struct WalkDepth {
        explicit WalkDepth(int& depth) : depth_(depth) { ++depth_; }
        WalkDepth(const WalkDepth&) = delete;
        WalkDepth& operator=(const WalkDepth&) = delete;
        ~WalkDepth() { --depth_; }
        int& depth_;
    };
    // Drops the places left empty, merges the joiners in order and tells every member its new place.
    void Settle();
    void DropEmptyPlaces();
    bool Before(const Component* a, const Component* b) const;
    int32_t& PlaceOf(Component& component) const;

    FramePhase phase_;
    std::vector<Component*> entries_;  // in order up to sortedEnd_, joiners after it; null where one left
    std::vector<Component*> merged_;   // kept between settles, so a steady frame allocates nothing
    size_t sortedEnd_ = 0;
    size_t members_ = 0;
    size_t emptyPlaces_ = 0;
    size_t lastWalkLength_ = 0;
    int walkDepth_ = 0;  // the list is only reordered when no walk is under way
    bool unsorted_ = false;
};

}  // namespace engine
