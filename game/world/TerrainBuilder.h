// Turns validated chunk templates into object trees: nodes, transforms, looks, colliders and typed components.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "game/world/TerrainSchema.h"

namespace engine {
class Component;
class Engine;
class GameObject;
class Material;
class Mesh;
}

class TerrainBuilder {
public:
    // The palette's textures and materials are made once here, in the render world's assets when there is one.
    TerrainBuilder(engine::Engine& engine, const nlohmann::json& palette);

    // Builds one template (already validated) under `parent`; the root is left inactive, as a prototype.
    engine::GameObject* Build(const nlohmann::json& doc, engine::GameObject* parent);

    // Name of a palette material in the asset store.
    static std::string MaterialAssetName(std::string_view name) { return "terrain:" + std::string(name); }

private:
    struct Pending {
        const nlohmann::json* node;
        engine::GameObject* object;
        std::string suffix;  // ids inside a repeated copy carry its suffix
    };

    void BuildNode(const nlohmann::json& node, engine::GameObject* parent, const std::string& suffix,
                   std::vector<Pending>& pending);
    engine::GameObject* MakeObject(const nlohmann::json& node, engine::GameObject* parent, const std::string& suffix,
                                   const glm::vec3& offset, std::vector<Pending>& pending);
    void AddComponents(const Pending& p);
    // Sets one field through the component's table (or a template-only field); a refusal is logged.
    void SetField(const ComponentSchema& schema, engine::Component& component, const std::string& name,
                  const nlohmann::json& value, const NodeLookup& find);
    void AddLooks(const nlohmann::json& node, engine::GameObject& object);
    void AddCollider(const nlohmann::json& collider, engine::GameObject& object);
    void MakePalette(const nlohmann::json& palette);
    engine::Mesh* ShapeMesh(const std::string& shape);

    engine::Engine& engine_;
    std::unordered_map<std::string, engine::GameObject*> ids_;
    const nlohmann::json* root_ = nullptr;
};
