// A small stereo room (parallel combs into allpasses) that gives the sounds air.
#pragma once

#include <vector>

#include "tools/synth/StereoBuffer.h"

namespace synth {

struct ReverbSettings {
    float mix = 0;         // 0 dry to 1 all room
    float roomSize = 0.7f; // 0 small to 1 hall
    float damping = 0.4f;  // how quickly the highs die
};

class Reverb {
public:
    Reverb(const ReverbSettings& settings, int sampleRate);
    // Adds the room's answer to the buffer in place.
    void Process(StereoBuffer& buffer);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t at = 0;
    };
    float Run(float input, std::vector<Comb>& combs, std::vector<Allpass>& allpasses);

    ReverbSettings settings_;
    float feedback_;
    std::vector<Comb> combsL_, combsR_;
    std::vector<Allpass> allL_, allR_;
};

}  // namespace synth
