// The program's one layer table, and layer changes over a subtree.
#include "engine/core/Layers.h"

#include "engine/core/GameObject.h"

namespace engine {

LayerTable& Layers::table() {
    static LayerTable names;
    return names;
}

void Layers::SetInSubtree(GameObject& root, int layer) {
    root.SetLayer(layer);
    for (size_t i = 0; i < root.childCount(); ++i) SetInSubtree(*root.GetChild(i), layer);
}

}  // namespace engine
