// One terrain scene: its chunk codes in track order.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ListCodeTerrain {
    std::vector<std::string> listTerrain;

    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> list) : listTerrain(std::move(list)) {}
};
