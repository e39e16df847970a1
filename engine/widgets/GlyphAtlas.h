// Glyph pictures drawn by FreeType at the sizes texts need, packed on shelves into one coverage texture.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct FontFace;

struct AtlasGlyph {
    glm::vec4 uv{0.0f};  // u0, v0 (top row), u1, v1 (bottom row)
    float left = 0, top = 0;  // pixels from the pen position to the picture's left and top edges
    float width = 0, height = 0;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 2048);

    // The glyph at a pixel size, drawn on first use; null for a glyph FreeType cannot draw.
    const AtlasGlyph* Get(FontFace& face, uint32_t glyph, int pixelSize);

    int size() const { return size_; }
    // A point inside the atlas's solid corner: plain colour quads sample it, so they batch with text.
    glm::vec2 solidUv() const { return glm::vec2(1.0f / float(size_)); }
    // One byte of coverage per pixel, the top row first (row r has v = r / size).
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Changes whenever pixels are added, so the renderer knows to upload again.
    uint64_t revision() const { return revision_; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    void Reset();

    int size_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t revision_ = 1;
};

}  // namespace engine
