// Vertex and index lists of a mesh, with submeshes and composition of several shapes into one.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};  // multiplied with the material colour, so one mesh can carry several colours
};

// A run of indices drawn with one material slot.
struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Triangles are wound clockwise seen from their front, as space is left-handed:
// cross(b - a, c - a) points out of the front face.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;  // empty means one submesh of all indices

    // Adds another mesh moved by `transform` and tinted by `color`, into submesh `submesh`
    // (made if missing); a negative submesh appends to the last one.
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f),
                const glm::vec4& color = glm::vec4(1.0f), int submesh = -1);
    void SetColor(const glm::vec4& color);
    Bounds ComputeBounds() const;
    size_t submeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    Submesh GetSubmesh(size_t i) const;
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
