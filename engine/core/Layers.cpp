// Names of the object layers.
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
// Maps layer names to numbers and back, a layer's number being its position here, so the order
// must match the constants in Layers.
constexpr std::array<std::string_view, Layers::kCount> kNames = {"Default", "ZRN-Hero", "ZRN-Terrain", "ZRN-Barrier",
                                                                 "ZRN-Night"};
}

int Layers::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    // Numbers outside the table give an empty name.
    if (layer < 0 || layer >= kCount) return "";
    return kNames[static_cast<size_t>(layer)];
}

}  // namespace engine
