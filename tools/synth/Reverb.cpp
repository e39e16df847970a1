// Comb and allpass delays tuned after the classic Freeverb lengths, scaled to the sample rate.
#include "tools/synth/Reverb.h"

#include <algorithm>

namespace synth {

namespace {
const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int kAllpasses[] = {556, 441, 341, 225};
const int kSpread = 23;  // the right channel's lines are a little longer: a wide image
}  // namespace

Reverb::Reverb(const ReverbSettings& settings, int sampleRate)
    : settings_(settings), feedback_(0.7f + 0.28f * std::clamp(settings.roomSize, 0.0f, 1.0f)) {
    const float scale = float(sampleRate) / 44100.0f;
    for (int n : kCombs) {
        combsL_.push_back({std::vector<float>(size_t(n * scale), 0.0f)});
        combsR_.push_back({std::vector<float>(size_t((n + kSpread) * scale), 0.0f)});
    }
    for (int n : kAllpasses) {
        allL_.push_back({std::vector<float>(size_t(n * scale), 0.0f)});
        allR_.push_back({std::vector<float>(size_t((n + kSpread) * scale), 0.0f)});
    }
}

float Reverb::Run(float input, std::vector<Comb>& combs, std::vector<Allpass>& allpasses) {
    float out = 0;
    const float damp = std::clamp(settings_.damping, 0.0f, 1.0f);
    for (Comb& c : combs) {
        const float y = c.line[c.at];
        c.store = y * (1 - damp) + c.store * damp;
        c.line[c.at] = input + c.store * feedback_;
        c.at = (c.at + 1) % c.line.size();
        out += y;
    }
    for (Allpass& a : allpasses) {
        const float b = a.line[a.at];
        a.line[a.at] = out + b * 0.5f;
        a.at = (a.at + 1) % a.line.size();
        out = b - out;
    }
    return out;
}

void Reverb::Process(StereoBuffer& buffer) {
    const float mix = std::clamp(settings_.mix, 0.0f, 1.0f);
    if (mix <= 0) return;
    const float wet = mix * 0.06f;  // the combs sum loud; this brings the room to a usual level
    for (size_t i = 0; i < buffer.frames(); ++i) {
        const float in = (buffer.left[i] + buffer.right[i]) * 0.5f;
        const float l = Run(in, combsL_, allL_);
        const float r = Run(in, combsR_, allR_);
        buffer.left[i] = buffer.left[i] * (1 - mix * 0.5f) + l * wet;
        buffer.right[i] = buffer.right[i] * (1 - mix * 0.5f) + r * wet;
    }
}

}  // namespace synth
