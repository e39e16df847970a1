// A mesh asset: generated or composed geometry that renderers draw and handles can point at.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Registry.h"
#include "engine/render/MeshData.h"

namespace engine {

class Mesh : public Tracked {
public:
    explicit Mesh(std::string name = {}, MeshData data = {});

    const std::string& name() const { return name_; }
    const MeshData& data() const { return data_; }
    // Replaces the geometry; the GPU copy is refreshed before the next draw.
    void SetData(MeshData data);
    const Bounds& bounds() const { return bounds_; }
    size_t submeshCount() const { return data_.submeshCount(); }
    // Bumped on every change, so the renderer knows when to upload again.
    uint64_t revision() const { return revision_; }

private:
    std::string name_;
    MeshData data_;
    Bounds bounds_;
    uint64_t revision_ = 1;
};

}  // namespace engine
