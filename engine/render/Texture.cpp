// Texture pixels and their edits.
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {
// Keeps a texture as RGBA bytes and converts to and from float colours. ToByte clamps to 0..1 and
// rounds to nearest, so 0.5 is stored as 128. SetPixel leaves the revision alone so that many
// edits can count as one change, while Fill and a successful SetPixels raise it themselves.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

// Sizes below 1 become 1, so there is at least one pixel, and every byte starts at 255: opaque
// white.
Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255) {}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture::Fill(const glm::vec4& color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
    MarkChanged();
}

bool Texture::SetPixels(std::vector<uint8_t> rgba) {
    // Refused before anything changes, because the index maths relies on the buffer matching width
    // and height.
    if (rgba.size() != pixels_.size()) return false;
    pixels_ = std::move(rgba);
    MarkChanged();
    return true;
}

}  // namespace engine
