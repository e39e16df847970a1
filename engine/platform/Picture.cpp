// Cutting a corner out of a picture.
#include "engine/platform/Picture.h"

#include <algorithm>

namespace engine {

Picture Picture::LowerLeft(int maxWidth, int maxHeight) const {
    Picture corner;
    corner.width = std::clamp(maxWidth, 0, width);
    corner.height = std::clamp(maxHeight, 0, height);
    const size_t rowBytes = static_cast<size_t>(corner.width) * 4;
    corner.rgba.resize(rowBytes * corner.height);
    // bottom rows come first, so the corner is the first rows, each cut to its first pixels
    for (int y = 0; y < corner.height; ++y) std::copy_n(Pixel(0, y), rowBytes, corner.rgba.data() + rowBytes * y);
    return corner;
}

}  // namespace engine
