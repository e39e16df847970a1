// A decoded picture: RGBA pixels with the rows bottom first, as textures keep them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width x height x 4 bytes, bottom row first

    // The four bytes of the pixel x from the left, y from the bottom.
    const uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    // The lower-left corner, at most maxWidth by maxHeight pixels.
    Picture LowerLeft(int maxWidth, int maxHeight) const;
};

}  // namespace engine
