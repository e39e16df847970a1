// Textures made at start: stripes, checks, lit windows, value noise, a soft dot for particles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {

class TextureBuilder {
public:
    static std::unique_ptr<Texture> White(std::string name = "White");
    // `count` bands of a and b across the width; `diagonal` slants them 45 degrees (hazard stripes).
    static std::unique_ptr<Texture> Stripes(std::string name, int size, int count, glm::vec4 a, glm::vec4 b,
                                            bool diagonal = false);
    static std::unique_ptr<Texture> Checks(std::string name, int size, int cells, glm::vec4 a, glm::vec4 b);
    // A facade: a grid of windows on a wall, some of them lit, chosen from `seed`.
    static std::unique_ptr<Texture> Windows(std::string name, int size, int columns, int rows, glm::vec4 wall,
                                            glm::vec4 dark, glm::vec4 lit, uint32_t seed);
    // Tileable value noise in grey (alpha 1), `cells` lattice cells across, a few octaves.
    static std::unique_ptr<Texture> Noise(std::string name, int size, int cells, uint32_t seed, int octaves = 4);
    // The same noise spread between two colours, for gentle surfaces (gravel, sand, water).
    static std::unique_ptr<Texture> Noise(std::string name, int size, int cells, uint32_t seed, glm::vec4 low,
                                          glm::vec4 high, int octaves = 4);
    // White with alpha falling off from the centre; particles tint it.
    static std::unique_ptr<Texture> SoftDot(std::string name, int size);
};

}  // namespace engine
