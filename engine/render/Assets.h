// Owns the meshes, materials and textures of a run and gives them ids in the engine's registry.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// Assets live as long as the store; names are for lookup, and a name taken twice finds the first one.
class Assets {
public:
    explicit Assets(Registry& registry);
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;
    ~Assets();

    Mesh* AddMesh(std::string name, MeshData data);
    Material* AddMaterial(std::string name, ShaderKind shader = ShaderKind::Lit);
    // A new material with the properties of `source`.
    Material* AddMaterialCopy(const Material& source, std::string name);
    Texture* AddTexture(std::unique_ptr<Texture> texture);

    Mesh* FindMesh(std::string_view name) const;
    Material* FindMaterial(std::string_view name) const;
    Texture* FindTexture(std::string_view name) const;
    // A plain white texture, bound where a material has none.
    Texture* white() const { return white_; }

    size_t meshCount() const { return meshes_.size(); }
    size_t materialCount() const { return materials_.size(); }
    size_t textureCount() const { return textures_.size(); }

private:
    template <class T>
    static T* Find(const std::unordered_map<std::string, T*>& index, std::string_view name) {
        auto it = index.find(std::string(name));
        return it == index.end() ? nullptr : it->second;
    }

    Registry& registry_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<Texture>> textures_;
    std::unordered_map<std::string, Mesh*> meshIndex_;
    std::unordered_map<std::string, Material*> materialIndex_;
    std::unordered_map<std::string, Texture*> textureIndex_;
    Texture* white_ = nullptr;
};

}  // namespace engine
