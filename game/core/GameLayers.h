// The game's object layers: their names in content and their indices in the engine's layer table.
#pragma once

#include <array>
#include <string_view>

struct GameLayers {
    static constexpr int kHero = 1;
    static constexpr int kTerrain = 2;  // ground the hero stands on
    static constexpr int kBarrier = 3;  // bodies of barriers
    static constexpr int kNight = 4;    // left out of the light's mask, so it shows dimmed

    struct Entry {
        int layer;
        std::string_view name;
    };
    static constexpr std::array<Entry, 4> kTable = {
        {{kHero, "ZRN-Hero"}, {kTerrain, "ZRN-Terrain"}, {kBarrier, "ZRN-Barrier"}, {kNight, "ZRN-Night"}}};

    // Registers the names above at their indices. Called at start and by every scene builder and content
    // reader: a second call does nothing. A table that already gave these indices to other names fails loudly.
    static void Register();
    // What the game's lights shine on: every layer but the unlit one.
    static constexpr unsigned LitMask() { return ~(1u << kNight); }
};
