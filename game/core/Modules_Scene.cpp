// The scene-tree helpers of the global record: finding a descendant by name and setting a subtree's layer.
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "game/core/Modules.h"

engine::GameObject* Modules::GetChildGameObject(const engine::GameObject& obj, std::string_view name) {
    return obj.FindDescendant(name);
}

bool Modules::SetLayer(engine::GameObject& parent, std::string_view layerName, bool includeChildren) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) return false;
    if (includeChildren)
        engine::Layers::SetInSubtree(parent, layer);
    else
        parent.SetLayer(layer);
    return true;
}
