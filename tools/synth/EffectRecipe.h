// A sound effect recipe: instrument layers with notes and sweeps, drum hits and a voice, in one room.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tools/synth/StereoBuffer.h"

namespace synth {

class EffectRecipe {
public:
    // Renders the recipe; false with error naming the layer and field at fault.
    static bool Render(const nlohmann::json& recipe, int sampleRate, StereoBuffer& out, std::string& error);
};

}  // namespace synth
