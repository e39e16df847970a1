// One terrain scene's pooled chunk instances, in the order of its codes; an empty handle is a missing template.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Handle.h"

class TerrainInformation;

struct ListUseTerrain {
    std::vector<engine::Handle<TerrainInformation>> listTerrain;

    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<engine::Handle<TerrainInformation>> list) : listTerrain(std::move(list)) {}
};
