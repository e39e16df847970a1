// The fixed table of object layers, looked up by name as the game does.
#pragma once

#include <string_view>

namespace engine {

struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kHero = 1;
    static constexpr int kTerrain = 2;
    static constexpr int kBarrier = 3;
    static constexpr int kNight = 4;
    static constexpr int kCount = 5;

    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static unsigned Mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    static constexpr unsigned kAll = 0xffffffffu;
};

}  // namespace engine
