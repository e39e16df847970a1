// Mesh asset: keeps the bounds in step with the geometry.
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::string name, MeshData data) : name_(std::move(name)) { SetData(std::move(data)); }

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    bounds_ = data_.ComputeBounds();
    ++revision_;
}

}  // namespace engine
