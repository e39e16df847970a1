// Procedural texture patterns.
#include "engine/render/TextureBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

namespace {

// Computes textures from pixel positions and seeds, so the same arguments give the same picture.
// Hash mixes a cell and a seed in unsigned maths, where overflow simply wraps; ValueNoise turns
// such hashes into smooth values, and the noise builders sum them. Builders that set pixels finish
// with MarkChanged, as SetPixel does not raise the revision. The caller owns the returned texture.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Takes the low 16 bits, so the result covers 0 to 1 with both ends included.
float Unit(uint32_t h) { return static_cast<float>(h & 0xffffu) / 65535.0f; }

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise on a lattice that wraps every `cells`, so the texture tiles.
float ValueNoise(float x, float y, int cells, uint32_t seed) {
    // A plain cast rounds towards zero, so without floor -0.5 would fall in cell 0 with a negative
    // fraction.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    auto at = [&](int ix, int iy) {
        // The remainder keeps the sign of its left side, hence the second step: with 4 cells, -1
        // becomes 3. Index 4 becomes 0, which joins the right edge to the left.
        auto wx = static_cast<uint32_t>(((ix % cells) + cells) % cells);
        auto wy = static_cast<uint32_t>(((iy % cells) + cells) % cells);
        return Unit(Hash(wx, wy, seed));
    };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

}  // namespace

std::unique_ptr<Texture> TextureBuilder::White(std::string name) {
    // The constructor already fills the pixels with white, so none are set here.
    auto t = std::make_unique<Texture>(std::move(name), 2, 2);
    t->filter = Texture::Filter::Nearest;
    t->mipmaps = false;
    return t;
}

std::unique_ptr<Texture> TextureBuilder::Stripes(std::string name, int size, int count, glm::vec4 a, glm::vec4 b,
                                                 bool diagonal) {
    auto t = std::make_unique<Texture>(std::move(name), size, size);
    count = std::max(count, 1);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            int along = diagonal ? (x + y) : x;
            // Each count is a pair of bands: at width 64 and count 4, pixels 0 to 7 get `a` and 8
            // to 15 get `b`. Moving one full width adds 2 * count bands, an even number, so
            // diagonal stripes tile as well.
            int band = (along * 2 * count / t->width()) % 2;
            t->SetPixel(x, y, band == 0 ? a : b);
        }
    t->MarkChanged();
    return t;
}

std::unique_ptr<Texture> TextureBuilder::Checks(std::string name, int size, int cells, glm::vec4 a, glm::vec4 b) {
    auto t = std::make_unique<Texture>(std::move(name), size, size);
    cells = std::max(cells, 1);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            // Multiplying before dividing spreads the remainder: 10 pixels in 4 cells give widths
            // 3, 2, 3, 2. An even cell count is needed for the colours to alternate across a
            // repeated edge.
            int cx = x * cells / t->width(), cy = y * cells / t->height();
            t->SetPixel(x, y, (cx + cy) % 2 == 0 ? a : b);
        }
    t->MarkChanged();
    return t;
}

std::unique_ptr<Texture> TextureBuilder::Windows(std::string name, int size, int columns, int rows, glm::vec4 wall,
                                                 glm::vec4 dark, glm::vec4 lit, uint32_t seed) {
    auto t = std::make_unique<Texture>(std::move(name), size, size);
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    t->Fill(wall);
    // Rounded down, so leftover pixels at the right and top stay wall: 70 pixels in 4 columns make
    // cells of 17 and leave 2.
    const int cw = t->width() / columns, ch = t->height() / rows;
    // A 16 pixel cell has margins of 4, so glass covers x 4 to 11; the top margin is halved,
    // giving y 4 to 13.
    const int marginX = std::max(1, cw / 4), marginY = std::max(1, ch / 4);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Decided once per pane from its column and row, so about 35% are lit and a seed
            // repeats its pattern.
            bool on = Unit(Hash(static_cast<uint32_t>(c), static_cast<uint32_t>(r), seed)) < 0.35f;
            glm::vec4 glass = on ? lit : dark;
            for (int y = r * ch + marginY; y < (r + 1) * ch - marginY / 2; ++y)
                for (int x = c * cw + marginX; x < (c + 1) * cw - marginX; ++x) {
                    // a lighter top edge on each pane reads as a reflection
                    float shade = y >= (r + 1) * ch - marginY / 2 - 2 ? 1.15f : 1.0f;
                    // The shade can push a channel above 1; SetPixel clamps it.
                    t->SetPixel(x, y, glm::vec4(glm::vec3(glass) * shade, glass.a));
                }
        }
    t->MarkChanged();
    return t;
}

std::unique_ptr<Texture> TextureBuilder::Noise(std::string name, int size, int cells, uint32_t seed, int octaves) {
    auto t = std::make_unique<Texture>(std::move(name), size, size);
    cells = std::max(cells, 1);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            float sum = 0, weight = 0, amplitude = 1;
            int c = cells;
            for (int o = 0; o < octaves; ++o) {
                float fx = static_cast<float>(x) * static_cast<float>(c) / static_cast<float>(t->width());
                float fy = static_cast<float>(y) * static_cast<float>(c) / static_cast<float>(t->height());
                // Each octave doubles the cells and halves the amplitude. Its own seed keeps the
                // layers from repeating the same lattice values, and passing `c` as the wrap keeps
                // every layer tiling.
                sum += amplitude * ValueNoise(fx, fy, c, seed + static_cast<uint32_t>(o));
                weight += amplitude;
                amplitude *= 0.5f;
                c *= 2;
            }
            // Dividing by the summed amplitudes, 1.75 for three octaves, brings the value back to
            // 0..1; at least one octave is needed for a weight above zero.
            float v = sum / weight;
            t->SetPixel(x, y, glm::vec4(v, v, v, 1.0f));
        }
    t->MarkChanged();
    return t;
}

std::unique_ptr<Texture> TextureBuilder::Noise(std::string name, int size, int cells, uint32_t seed, glm::vec4 low,
                                               glm::vec4 high, int octaves) {
    auto t = Noise(std::move(name), size, cells, seed, octaves);
    // Reads the grey back from its stored byte, so the blend has at most 256 steps; alpha is
    // blended along with the colour.
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, glm::mix(low, high, t->GetPixel(x, y).r));
    t->MarkChanged();
    return t;
}

std::unique_ptr<Texture> TextureBuilder::SoftDot(std::string name, int size) {
    auto t = std::make_unique<Texture>(std::move(name), size, size);
    // Without repeating, filtering at the border does not pull in pixels from the opposite edge.
    t->repeat = false;
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured at pixel centres to keep the dot symmetric: at size 4 the first column
            // gives -0.75 and the last 0.75.
            float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
            float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Squaring softens the rim: halfway out, 0.5 becomes 0.25. The colour stays white even
            // where alpha is 0, so filtering brings in no dark fringe.
            t->SetPixel(x, y, glm::vec4(1, 1, 1, a * a));
        }
    t->MarkChanged();
    return t;
}

}  // namespace engine
