// A music loop recipe: tempo, bars, instruments, note and chord patterns, drum patterns, ducking, a room.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tools/synth/StereoBuffer.h"

namespace synth {

class MusicRecipe {
public:
    // Renders exactly bars x beats of music; what rings past the end is folded into the start, so it loops
    // without a seam. False with error naming the track and token at fault.
    static bool Render(const nlohmann::json& recipe, int sampleRate, StereoBuffer& out, std::string& error);
};

}  // namespace synth
