// Handles to scene objects as chunk components keep them, and their remapping when a chunk is cloned.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

using ObjectRef = engine::Handle<engine::GameObject>;

inline void RemapAll(const engine::ReferenceMap& map, std::vector<ObjectRef>& list) {
    for (ObjectRef& ref : list) map.Remap(ref);
}
