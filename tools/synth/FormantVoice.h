// A voice-like call without words: a buzzing throat through moving vowel formants, with breathy consonants.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/synth/StereoBuffer.h"

namespace synth {

struct Syllable {
    std::string consonant;  // "", "h", "s", "t", "k", "p", "sh"
    std::string vowel;      // "a", "e", "i", "o", "u"
    float duration = 0.2f;  // seconds of the vowel
    float pitchStart = 1, pitchEnd = 1;  // times the base pitch
    float gap = 0.04f;      // silence after it
};

class FormantVoice {
public:
    bool FromJson(const nlohmann::json& j, std::string& error);
    // Renders the whole call from time 0; returns its length in seconds.
    float Render(StereoBuffer& out) const;

private:
    float basePitch_ = 125;
    bool radio_ = true;  // a loudhailer: narrow band and a little grit
    std::vector<Syllable> syllables_;
};

}  // namespace synth
