// A colour as four floats from 0 to 1, used by the game's global record.
#pragma once

struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(const Colour&, const Colour&) = default;
};
