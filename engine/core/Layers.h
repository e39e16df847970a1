// The program's object layers, looked up by name: "Default" is built in, the game registers its own at start.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/LayerTable.h"

namespace engine {

class GameObject;

struct Layers {
    static constexpr int kDefault = 0;
    static constexpr unsigned kAll = 0xffffffffu;

    // The one table every object's layer name refers to.
    static LayerTable& table();
    // See LayerTable::Register: idempotent, -1 with the reason in error when refused.
    static int Register(std::string_view name, std::string& error) { return table().Register(name, error); }
    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name) { return table().Find(name); }
    static std::string_view LayerToName(int layer) { return table().Name(layer); }
    static unsigned Mask(int layer) { return layer >= 0 && layer < LayerTable::kMaxLayers ? 1u << layer : 0u; }
    // Puts an object and every object below it on one layer.
    static void SetInSubtree(GameObject& root, int layer);
};

}  // namespace engine
