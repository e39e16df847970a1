// Shelf packing: glyphs fill a row left to right, the next row starts below the tallest of it.
#include "engine/widgets/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/widgets/FontLibrary.h"

namespace engine {

// Renders glyphs on demand into one square coverage picture and remembers where each one lies. Get
// looks in glyphs_ first, then lets FreeType draw the glyph and copies it onto the current shelf.
// When the picture is full everything is dropped, so a pointer or uv from an earlier Get does not
// outlast a Reset. revision_ rises whenever a glyph is copied in or the picture is cleared.
GlyphAtlas::GlyphAtlas(int size) : size_(size), pixels_(size_t(size) * size_t(size), 0) {
    // a solid corner for anything that needs plain coverage
    pixels_[0] = pixels_[1] = pixels_[size_t(size)] = pixels_[size_t(size) + 1] = 255;
    shelfX_ = 3;
}

void GlyphAtlas::Reset() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    glyphs_.clear();
    pixels_[0] = pixels_[1] = pixels_[size_t(size_)] = pixels_[size_t(size_) + 1] = 255;
    shelfX_ = 3;
    shelfY_ = shelfHeight_ = 0;
    ++revision_;
}

const AtlasGlyph* GlyphAtlas::Get(FontFace& face, uint32_t glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    // The glyph index fills the low 32 bits, the pixel size the ten above and the face id the
    // rest. The clamp to 256 keeps the size within its bits.
    const uint64_t key = (uint64_t(face.id) << 42) | (uint64_t(pixelSize) << 32) | glyph;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    FT_Face ft = face.ftFace;
    if (!ft) return nullptr;
    // The size is state of the FreeType face, shared by all its glyphs, so it is set only when it
    // differs from the last one used.
    if (face.pixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(ft, 0, FT_UInt(pixelSize)) != 0) return nullptr;
        face.pixelSize = pixelSize;
    }
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    const FT_Bitmap& bm = ft->glyph->bitmap;
    AtlasGlyph g;
    g.left = float(ft->glyph->bitmap_left);
    g.top = float(ft->glyph->bitmap_top);
    g.width = float(bm.width);
    g.height = float(bm.rows);
    const int w = int(bm.width), h = int(bm.rows);
    // A glyph without pixels, such as a space, takes no room but is still cached.
    if (w > 0 && h > 0) {
        if (w + 1 > size_ || h + 1 > size_) return nullptr;
        // In a 512 atlas with shelfX_ at 500, a glyph 20 wide needs 521 and wraps. If the tallest
        // glyph of that row was 18, the next row starts 19 lower, leaving one empty line between
        // them.
        if (shelfX_ + w + 1 > size_) {
            shelfY_ += shelfHeight_ + 1;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + 1 > size_) {
            // full: start again; texts draw their glyphs anew next frame
            Reset();
            // Starting at 3 keeps the new row below the solid corner that Reset has just redrawn.
            shelfY_ = 3;
        }
        for (int row = 0; row < h; ++row)
            std::memcpy(&pixels_[size_t(shelfY_ + row) * size_t(size_) + size_t(shelfX_)], bm.buffer + row * bm.pitch,
                        size_t(w));
        const float s = float(size_);
        g.uv = {shelfX_ / s, shelfY_ / s, (shelfX_ + w) / s, (shelfY_ + h) / s};
        shelfX_ += w + 1;
        shelfHeight_ = std::max(shelfHeight_, h);
        ++revision_;
    }
    return &(glyphs_[key] = g);
}

}  // namespace engine
