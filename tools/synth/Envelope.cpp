// Linear attack, exponential decay and release: the curves a listener hears as natural.
#include "tools/synth/Envelope.h"

#include <cmath>

namespace synth {

float Envelope::Held(float time) const {
    if (time < shape_.attack) return shape_.attack > 0 ? time / shape_.attack : 1.0f;
    const float t = time - shape_.attack;
    const float k = shape_.decay > 0 ? std::exp(-t * 3.0f / shape_.decay) : 0.0f;
    return shape_.sustain + (1 - shape_.sustain) * k;
}

float Envelope::At(float time, float gate) const {
    if (time < 0) return 0;
    if (time <= gate) return Held(time);
    const float atRelease = Held(gate);
    if (shape_.release <= 0) return 0;
    return atRelease * std::exp(-(time - gate) * 3.0f / shape_.release);
}

}  // namespace synth
