// Note names ("C4", "F#3", "Bb2") and chord symbols ("Am7", "Fmaj7") as frequencies.
#pragma once

#include <string>
#include <vector>

namespace synth {

// MIDI-style number of a note name (C4 = 60); false for a name that is no note.
bool ParseNote(const std::string& name, int& midi);
float MidiToFrequency(float midi);
// The notes of a chord symbol with its root in the given octave; false for an unknown symbol.
bool ParseChord(const std::string& symbol, int octave, std::vector<int>& notes);

}  // namespace synth
