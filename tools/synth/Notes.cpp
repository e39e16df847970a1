// Equal temperament at A4 = 440 Hz; chord qualities as semitone stacks.
#include "tools/synth/Notes.h"

#include <cctype>
#include <cmath>
#include <map>

namespace synth {

namespace {

// Reads a letter in either case plus an optional # or b, and leaves at just past them so the
// caller can parse the octave or chord quality from there. The semitone is not wrapped: Cb gives
// -1 and B# gives 12, which the callers' octave arithmetic carries into the neighbouring octave.
bool ParseRoot(const std::string& s, size_t& at, int& semitone) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (at >= s.size()) return false;
    const char letter = char(std::toupper(static_cast<unsigned char>(s[at])));
    if (letter < 'A' || letter > 'G') return false;
    semitone = kSteps[letter - 'A'];
    ++at;
    if (at < s.size() && s[at] == '#') {
        ++semitone;
        ++at;
    } else if (at < s.size() && s[at] == 'b') {
        --semitone;
        ++at;
    }
    return true;
}

}  // namespace

// Writes midi only on success, so a rejected name leaves the caller's value alone.
bool ParseNote(const std::string& name, int& midi) {
    size_t at = 0;
    int semitone = 0;
    if (!ParseRoot(name, at, semitone)) return false;
    if (at >= name.size()) return false;
    bool negative = false;
    if (name[at] == '-') {
        negative = true;
        ++at;
    }
    // Exactly one digit must remain, which limits octaves to -9..9 and rejects trailing text such
    // as "C10".
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return false;
    const int octave = (name[at] - '0') * (negative ? -1 : 1);
    // Bb2 has semitone 11 - 1 = 10, so it becomes (2 + 1) * 12 + 10 = 46.
    midi = (octave + 1) * 12 + semitone;
    return true;
}

float MidiToFrequency(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

bool ParseChord(const std::string& symbol, int octave, std::vector<int>& notes) {
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},   {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},    {"dim", {0, 3, 6}},
        {"add9", {0, 4, 7, 14}},  {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},     {"5", {0, 7, 12}},        {"maj9", {0, 4, 7, 11, 14}}, {"madd9", {0, 3, 7, 14}},
    };
    size_t at = 0;
    int semitone = 0;
    if (!ParseRoot(symbol, at, semitone)) return false;
    // All the text after the root must match a key exactly. Am7 in octave 3 leaves "m7" and a root
    // of 57, giving 57, 60, 64, 67.
    auto it = kQualities.find(symbol.substr(at));
    if (it == kQualities.end()) return false;
    notes.clear();
    const int root = (octave + 1) * 12 + semitone;
    for (int step : it->second) notes.push_back(root + step);
    return true;
}

}  // namespace synth
