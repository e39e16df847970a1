// Role lookup, the owner check and the one report of a missing role.
#include "engine/core/RoleRegistry.h"

#include <cassert>

#include "engine/core/Log.h"

namespace engine {

void* RoleRegistry::Lookup(std::type_index type) {
    auto it = entries_.find(type);
    if (it == entries_.end()) return nullptr;
    // a provider whose object is gone takes its role with it
    if (it->second.owner && !it->second.ownerHandle) {
        entries_.erase(it);
        return nullptr;
    }
    return it->second.impl;
}

void RoleRegistry::ReportMissing(std::type_index type, std::string_view name) {
    if (reported_.insert(type).second)
        log_.Info("wiring: no provider of the role \"" + std::string(name) +
                  "\" is registered; the program's assembly must Provide it before it is asked for");
    assert(!assertOnMissing_ && "a role was asked for and no provider is registered");
}

}  // namespace engine
