// The roles the program's parts play for one another, found by interface type; the program's assembly fills it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Handle.h"
#include "engine/core/Registry.h"

namespace engine {

class Log;

// A role interface names itself, so that a missing one can be reported by name:
//   struct SoundPlayer { static constexpr std::string_view kRoleName = "sounds"; virtual ... };
template <class R>
concept NamedRole = requires {
    { R::kRoleName } -> std::convertible_to<std::string_view>;
};

class RoleRegistry {
public:
    explicit RoleRegistry(Log& log) : log_(log) {}
    RoleRegistry(const RoleRegistry&) = delete;
    RoleRegistry& operator=(const RoleRegistry&) = delete;

    // Makes impl the one provider of role R, replacing any other. With an owner (the component that implements
    // it), the role leaves with its owner: once the owner is destroyed the role reads as missing.
    template <NamedRole R>
    void Provide(R& impl, const Tracked* owner = nullptr) {
        Entry& entry = entries_[std::type_index(typeid(R))];
        entry.impl = &impl;
        entry.owner = owner;
        entry.ownerHandle = Handle<Tracked>(const_cast<Tracked*>(owner));
    }

    // Removes impl as the provider of R; another provider stays.
    template <NamedRole R>
    void Withdraw(const R& impl) {
        auto it = entries_.find(std::type_index(typeid(R)));
        if (it != entries_.end() && it->second.impl == &impl) entries_.erase(it);
    }

    // The provider of R, or null when there is none: for callers that know what to do without it.
    template <NamedRole R>
    R* Find() {
        return static_cast<R*>(Lookup(std::type_index(typeid(R))));
    }
    template <NamedRole R>
    bool Has() {
        return Find<R>() != nullptr;
    }

    // The provider of R. A role asked for and missing is a wiring fault: it is logged once and fails a debug
    // assertion, and the caller gets null.
    template <NamedRole R>
    R* Require() {
        if (R* found = Find<R>()) return found;
        ReportMissing(std::type_index(typeid(R)), R::kRoleName);
        return nullptr;
    }

    // Tests of the report itself turn the assertion off; the log line stays.
    void SetAssertOnMissing(bool assertOnMissing) { assertOnMissing_ = assertOnMissing; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        void* impl = nullptr;
        const Tracked* owner = nullptr;
        Handle<Tracked> ownerHandle;
    };
    void* Lookup(std::type_index type);
    void ReportMissing(std::type_index type, std::string_view name);

    Log& log_;
    std::unordered_map<std::type_index, Entry> entries_;
    std::unordered_set<std::type_index> reported_;
    bool assertOnMissing_ = true;
};

}  // namespace engine
