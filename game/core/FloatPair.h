// Two floats, used for ranges (minimum, maximum) and sizes in the game's global record.
#pragma once

struct FloatPair {
    float x = 0;
    float y = 0;

    friend bool operator==(const FloatPair&, const FloatPair&) = default;
};
