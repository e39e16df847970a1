// The list of enabled components of one kind (renderers, cameras, lights), held by handles.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// Kept by each listed component; a copy (a cloned component) starts outside every list.
struct ListMembership {
    bool listed = false;  // enabled: wants to be in the list
    bool stored = false;  // has an entry in the list's storage
    ListMembership() = default;
    ListMembership(const ListMembership&) {}
    ListMembership& operator=(const ListMembership&) { return *this; }
};

// Components join on enable and leave on disable; entries of destroyed components read empty and
// are dropped on the next walk, so no raw pointer outlives its component.
template <class T>
class RenderList {
public:
    void Add(T& item) {
        ListMembership& m = item.membership();
        m.listed = true;
        if (m.stored) return;
        m.stored = true;
        entries_.push_back(Handle<T>(&item));
        if (entries_.size() >= nextCompact_) Compact();
    }
    void Remove(T& item) { item.membership().listed = false; }

    // Calls `visit` for each listed item in the order they joined.
    template <class F>
    void ForEach(F&& visit) {
        Compact();
        for (const Handle<T>& h : entries_) visit(*h.Get());
    }
    size_t size() {
        Compact();
        return entries_.size();
    }
    T* First() {
        Compact();
        return entries_.empty() ? nullptr : entries_.front().Get();
    }

private:
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            T* t = entries_[i].Get();
            if (!t) continue;
            if (!t->membership().listed) {
                t->membership().stored = false;
                continue;
            }
            entries_[kept++] = entries_[i];
        }
        entries_.resize(kept);
        nextCompact_ = std::max<size_t>(64, entries_.size() * 2);
    }

    std::vector<Handle<T>> entries_;
    size_t nextCompact_ = 64;
};

}  // namespace engine
