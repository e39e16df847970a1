// The asset store: creation, registration and lookup by name.
#include "engine/render/Assets.h"

#include "engine/render/TextureBuilder.h"

namespace engine {

// Creates assets, registers each with the engine's registry, keeps it in an owning vector and
// indexes it by name. The indexes and callers hold raw pointers, which stay valid as the vectors
// grow because only the unique_ptrs move. The white texture goes through the same AddTexture path,
// so it is the first texture and is included in textureCount().
Assets::Assets(Registry& registry) : registry_(registry) { white_ = AddTexture(TextureBuilder::White()); }

Assets::~Assets() = default;

Mesh* Assets::AddMesh(std::string name, MeshData data) {
    auto mesh = std::make_unique<Mesh>(name, std::move(data));
    Mesh* raw = mesh.get();
    registry_.Add(*raw);
    meshes_.push_back(std::move(mesh));
    // emplace leaves an existing entry alone, so a second mesh of the same name is owned and
    // counted but reachable only through the returned pointer.
    meshIndex_.emplace(std::move(name), raw);
    return raw;
}

Material* Assets::AddMaterial(std::string name, ShaderKind shader) {
    auto material = std::make_unique<Material>(name, shader);
    Material* raw = material.get();
    registry_.Add(*raw);
    materials_.push_back(std::move(material));
    materialIndex_.emplace(std::move(name), raw);
    return raw;
}

Material* Assets::AddMaterialCopy(const Material& source, std::string name) {
    Material* copy = AddMaterial(std::move(name), source.shader());
    copy->CopyPropertiesFrom(source);
    return copy;
}

Texture* Assets::AddTexture(std::unique_ptr<Texture> texture) {
    if (!texture) return nullptr;
    Texture* raw = texture.get();
    registry_.Add(*raw);
    textureIndex_.emplace(raw->name(), raw);
    textures_.push_back(std::move(texture));
    return raw;
}

Mesh* Assets::FindMesh(std::string_view name) const { return Find(meshIndex_, name); }
Material* Assets::FindMaterial(std::string_view name) const { return Find(materialIndex_, name); }
Texture* Assets::FindTexture(std::string_view name) const { return Find(textureIndex_, name); }

}  // namespace engine
