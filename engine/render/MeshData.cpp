// Mesh composition: transformed copies of shapes appended into submeshes.
#include "engine/render/MeshData.h"

#include <algorithm>

namespace engine {

void MeshData::Append(const MeshData& other, const glm::mat4& transform, const glm::vec4& color, int submesh) {
    const auto base = static_cast<uint32_t>(vertices.size());
    const glm::mat3 linear(transform);
    // normals go through the inverse transpose so that scaled shapes keep their shading
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const bool mirrored = glm::determinant(linear) < 0.0f;
    for (const Vertex& v : other.vertices) {
        Vertex out = v;
        out.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        glm::vec3 n = normalMatrix * v.normal;
        out.normal = glm::length(n) > 0.0f ? glm::normalize(n) : v.normal;
        out.color = v.color * color;
        vertices.push_back(out);
    }

    if (submeshes.empty()) submeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    if (submesh < 0) submesh = static_cast<int>(submeshes.size()) - 1;
    while (static_cast<int>(submeshes.size()) <= submesh)
        submeshes.push_back({static_cast<uint32_t>(indices.size()), 0});

    // indices of the target submesh are inserted at its end so that submeshes stay contiguous
    Submesh& target = submeshes[static_cast<size_t>(submesh)];
    const uint32_t at = target.firstIndex + target.indexCount;
    std::vector<uint32_t> added;
    added.reserve(other.indices.size());
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = base + other.indices[i], b = base + other.indices[i + 1], c = base + other.indices[i + 2];
        if (mirrored) std::swap(b, c);  // a mirror flips the winding; keep fronts in front
        added.insert(added.end(), {a, b, c});
    }
    indices.insert(indices.begin() + at, added.begin(), added.end());
    const auto count = static_cast<uint32_t>(added.size());
    target.indexCount += count;
    for (size_t s = static_cast<size_t>(submesh) + 1; s < submeshes.size(); ++s) submeshes[s].firstIndex += count;
}

void MeshData::SetColor(const glm::vec4& color) {
    for (Vertex& v : vertices) v.color = color;
}

Bounds MeshData::ComputeBounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

Submesh MeshData::GetSubmesh(size_t i) const {
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return submeshes[std::min(i, submeshes.size() - 1)];
}

}  // namespace engine
