// The looks of template nodes: palette materials and textures, and shape meshes.
#include "game/world/TerrainBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextureBuilder.h"

using nlohmann::json;

namespace {

// The palette is turned into named textures and materials once, and nodes later look the materials
// up by name. Shape meshes are made on first use and then shared through the same asset store. All
// of this needs a render world; without one, nodes simply get no renderer. Colours with three
// parts become opaque, and anything that is not an array of at least three takes the caller's
// fallback.
glm::vec4 Colour4(const json& v, const glm::vec4& fallback) {
    if (!v.is_array() || v.size() < 3) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
}

// The kind picks the generator, and an absent or unknown kind ends up as noise, which doesn't use
// the colours a and b.
std::unique_ptr<engine::Texture> MakeTexture(const std::string& name, const json& t) {
    const std::string kind = t.value("kind", "");
    const int size = t.value("size", 64);
    const glm::vec4 a = Colour4(t.value("a", json()), glm::vec4(1.0f));
    const glm::vec4 b = Colour4(t.value("b", json()), glm::vec4(0, 0, 0, 1));
    if (kind == "stripes") return engine::TextureBuilder::Stripes(name, size, t.value("count", 4), a, b, t.value("diagonal", false));
    if (kind == "checks") return engine::TextureBuilder::Checks(name, size, t.value("cells", 4), a, b);
    if (kind == "windows")
        return engine::TextureBuilder::Windows(name, size, t.value("columns", 4), t.value("rows", 6), a, b,
                                               Colour4(t.value("lit", json()), glm::vec4(1, 0.9f, 0.6f, 1)),
                                               t.value("seed", 1u));
    return engine::TextureBuilder::Noise(name, size, t.value("cells", 8), t.value("seed", 1u));
}

}  // namespace

void TerrainBuilder::MakePalette(const json& palette) {
    engine::RenderWorld* render = engine::RenderWorld::Find(engine_);
    if (!render || !palette.is_object()) return;
    engine::Assets& assets = render->assets();
    // Textures come before materials, because a material looks its texture up by name while it is
    // being set up.
    const json textures = palette.value("textures", json::object());
    for (const auto& [name, t] : textures.items()) {
        const std::string assetName = MaterialAssetName(name);
        // A name already in the store is kept as it is, so a second builder with the same palette
        // reuses the textures. A changed definition under an old name therefore has no effect
        // while the old asset remains.
        if (!assets.FindTexture(assetName)) assets.AddTexture(MakeTexture(assetName, t));
    }
    const json materials = palette.value("materials", json::object());
    for (const auto& [name, m] : materials.items()) {
        const std::string assetName = MaterialAssetName(name);
        // Existing materials are skipped with all their settings, by the same rule as textures.
        if (assets.FindMaterial(assetName)) continue;
        const bool unlit = m.value("shader", "lit") == "unlit";
        engine::Material* material = assets.AddMaterial(assetName, unlit ? engine::ShaderKind::Unlit : engine::ShaderKind::Lit);
        material->SetColor("_Color", Colour4(m.value("color", json()), glm::vec4(1.0f)));
        if (m.contains("emission")) material->SetColor("_Emission", Colour4(m["emission"], glm::vec4(0.0f)));
        if (m.contains("texture"))
            material->SetTexture("_MainTex", engine::Handle<engine::Texture>(assets.FindTexture(MaterialAssetName(m["texture"].get<std::string>()))));
        // Tiling fills the first two parts of the vector and the others stay zero, so [4, 8]
        // becomes {4, 8, 0, 0}.
        if (m.contains("tiling"))
            material->SetColor("_MainTex_ST", {m["tiling"][0].get<float>(), m["tiling"][1].get<float>(), 0, 0});
        if (m.value("doubleSided", false)) material->SetDoubleSided(true);
        if (m.value("transparent", false)) material->SetBlend(engine::BlendMode::Alpha);
    }
}

// The render world is used without a check here, so a caller must have found one first, as
// AddLooks does.
engine::Mesh* TerrainBuilder::ShapeMesh(const std::string& shape) {
    engine::Assets& assets = engine::RenderWorld::Find(engine_)->assets();
    const std::string name = "terrain-shape:" + shape;
    // One mesh serves all nodes of a shape; differences in size have to come from the node's
    // scale.
    if (engine::Mesh* mesh = assets.FindMesh(name)) return mesh;
    // A shape name that matches none of the cases becomes a box. It is still stored under its own
    // name, so two unknown names make two box meshes.
    engine::MeshData data;
    if (shape == "ramp") data = engine::MeshBuilder::Ramp();
    else if (shape == "cylinder") data = engine::MeshBuilder::Cylinder(12, true);
    else if (shape == "sphere") data = engine::MeshBuilder::Sphere(12, 8, true);
    else if (shape == "capsule") data = engine::MeshBuilder::Capsule();
    // cells along the track so that the curved world can bend long ground planes
    else if (shape == "plane") data = engine::MeshBuilder::Plane(2, 16);
    else data = engine::MeshBuilder::Box();
    return assets.AddMesh(name, std::move(data));
}

void TerrainBuilder::AddLooks(const json& node, engine::GameObject& object) {
    if (!node.contains("mesh")) return;
    engine::RenderWorld* render = engine::RenderWorld::Find(engine_);
    if (!render) return;
    // A single material goes in first, followed by the list in its written order; a node may give
    // both.
    std::vector<engine::Material*> materials;
    if (node.contains("material"))
        materials.push_back(render->assets().FindMaterial(MaterialAssetName(node["material"].get<std::string>())));
    if (node.contains("materials"))
        for (const json& m : node["materials"])
            materials.push_back(render->assets().FindMaterial(MaterialAssetName(m.get<std::string>())));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(ShapeMesh(node["mesh"].get<std::string>()));
    // With no material named, the renderer keeps what it was created with.
    if (!materials.empty()) renderer->SetSharedMaterials(materials);
}
