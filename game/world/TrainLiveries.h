// The liveries trains are painted in: every palette material named "livery_..." joins Modules::listMaterTrain.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

class TrainLiveries {
public:
    TrainLiveries() = delete;

    static constexpr const char* kPrefix = "livery_";

    // Refills the list from a palette whose materials the terrain builder has made.
    static void Register(engine::Engine& engine, const nlohmann::json& palette);
};
