// A texture asset: RGBA pixels made in code, with filtering and wrapping.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Registry.h"

namespace engine {

class Texture : public Tracked {
public:
    enum class Filter : uint8_t { Nearest, Linear };

    Texture(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Rows bottom first, four bytes a pixel.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixel(int x, int y, const glm::vec4& color);
    glm::vec4 GetPixel(int x, int y) const;
    void Fill(const glm::vec4& color);
    // Replaces every pixel at once; `rgba` must hold width x height x 4 bytes.
    bool SetPixels(std::vector<uint8_t> rgba);

    Filter filter = Filter::Linear;
    bool repeat = true;
    bool mipmaps = true;
    uint64_t revision() const { return revision_; }
    // Tells the renderer that pixels changed after SetPixel calls.
    void MarkChanged() { ++revision_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 1;
};

}  // namespace engine
