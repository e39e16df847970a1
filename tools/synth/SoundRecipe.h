// One sound file's recipe: an effect or a music loop, rendered, mastered and written as 16-bit WAV.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tools/synth/StereoBuffer.h"

namespace synth {

class SoundRecipe {
public:
    // "kind": "effect" (the default) or "music"; false with error naming what is at fault.
    static bool Render(const nlohmann::json& recipe, int sampleRate, StereoBuffer& out, std::string& error);
    // Scales to the recipe's peak level (0.9 unless "peak" says otherwise) through a gentle soft clip;
    // a silent buffer is left as it is. Effects fade their last milliseconds; loops must not, or the seam dips.
    static void Master(StereoBuffer& buffer, float peak, bool fadeTail);
    static bool WriteWav(const std::string& path, const StereoBuffer& buffer, std::string& error);
};

}  // namespace synth
