// Attack, decay, sustain, release: the loudness shape of one note.
#pragma once

namespace synth {

struct EnvelopeShape {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.1f;     // seconds to fall most of the way to the sustain level
    float sustain = 0.7f;   // level held while the note is down
    float release = 0.1f;   // seconds to fall most of the way to silence after the note ends
};

class Envelope {
public:
    explicit Envelope(const EnvelopeShape& shape) : shape_(shape) {}
    // Level at a time into the note, for a note held for `gate` seconds.
    float At(float time, float gate) const;
    // How long the note still sounds after its gate: until the release has faded below hearing.
    float Tail() const { return shape_.release * 5; }

private:
    float Held(float time) const;
    EnvelopeShape shape_;
};

}  // namespace synth
