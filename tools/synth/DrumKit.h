// Synthesized drums: kick, snare, clap, hats, toms, rim, shaker and crash.
#pragma once

#include <cstdint>
#include <string>

#include "tools/synth/StereoBuffer.h"

namespace synth {

class DrumKit {
public:
    // Known names: kick, snare, clap, hat, openhat, tom, tomlow, rim, shaker, crash.
    static bool Knows(const std::string& name);
    // Adds one hit at a time in seconds.
    static void Hit(StereoBuffer& out, const std::string& name, float time, float velocity, float pan, uint32_t seed);
};

}  // namespace synth
