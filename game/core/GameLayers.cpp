// The game's layer names go into the engine's table in index order, before any scene is built.
#include "game/core/GameLayers.h"

#include <cassert>
#include <cstdio>
#include <string>

#include "engine/core/Layers.h"

void GameLayers::Register() {
    for (const Entry& entry : kTable) {
        std::string error;
        const int layer = engine::Layers::Register(entry.name, error);
        if (layer == entry.layer) continue;
        if (error.empty())
            error = "layer \"" + std::string(entry.name) + "\" got index " + std::to_string(layer) + ", not " +
                    std::to_string(entry.layer) + ": register the game's layers before any other";
        std::fprintf(stderr, "layers: %s\n", error.c_str());
        assert(layer == entry.layer && "the game's layers are not at their indices");
    }
}
