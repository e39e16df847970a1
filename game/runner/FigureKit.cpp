// The figure kit: shared meshes and named colours, blocks, cylinders and jointed limbs.
#include "game/runner/FigureKit.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace {

// Adds the render world when the engine has none yet, so a kit can be built before anything else
// has asked for rendering. The reference returned belongs to that world.
engine::Assets& AssetsOf(engine::Engine& engine) {
    engine::RenderWorld* world = engine::RenderWorld::Find(engine);
    if (!world) world = &engine.AddSystem<engine::RenderWorld>(engine);
    return world->assets();
}

// The maker runs only on the first request for a name. Later requests get the stored mesh whatever
// maker they pass, so one name must stay tied to one shape.
engine::Mesh* SharedMesh(engine::Assets& assets, const char* name, engine::MeshData (*make)()) {
    if (engine::Mesh* mesh = assets.FindMesh(name)) return mesh;
    return assets.AddMesh(name, make());
}

engine::MeshData FlatCylinder() {
    return engine::MeshBuilder::Cylinder(12, true);
}

engine::MeshData FlatSphere() {
    return engine::MeshBuilder::Sphere(12, 8, true);
}

}  // namespace

// The mesh initialisers read assets_, so it must stay declared before them in the class. Mesh
// names leave out the prefix, so kits with different prefixes still share the same three meshes.
FigureKit::FigureKit(engine::Engine& engine, std::string prefix)
    : engine_(engine),
      assets_(AssetsOf(engine)),
      prefix_(std::move(prefix)),
      box_(SharedMesh(assets_, "Figure/Box", &engine::MeshBuilder::Box)),
      cylinder_(SharedMesh(assets_, "Figure/Cylinder", &FlatCylinder)),
      sphere_(SharedMesh(assets_, "Figure/Sphere", &FlatSphere)) {}

// Splits hex as 0xRRGGBB into channels from 0 to 1: 0xFF8000 gives 1.0, about 0.5 and 0, with
// alpha 1. If the prefixed name already exists, its material is returned and hex is ignored, so
// the first colour wins.
engine::Material* FigureKit::Colour(const char* name, int hex) const {
    const std::string full = prefix_ + "/" + name;
    if (engine::Material* m = assets_.FindMaterial(full)) return m;
    engine::Material* m = assets_.AddMaterial(full);
    m->SetColor({static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                 static_cast<float>(hex & 0xff) / 255.0f, 1.0f});
    return m;
}

// The size becomes the object's local scale on the shared box, so anything parented to the
// returned block is stretched by it too.
engine::GameObject* FigureKit::Block(engine::GameObject* parent, const char* name, engine::Material* material,
                                     glm::vec3 centre, glm::vec3 size) const {
    engine::GameObject* mesh = engine_.CreateObject(name, parent);
    mesh->transform().SetLocalPosition(centre);
    mesh->transform().SetLocalScale(size);
    mesh->AddComponent<engine::MeshRenderer>(box_, material);
    return mesh;
}

engine::GameObject* FigureKit::Cylinder(engine::GameObject* parent, const char* name, engine::Material* material,
                                        glm::vec3 centre, glm::vec3 size) const {
    engine::GameObject* mesh = engine_.CreateObject(name, parent);
    mesh->transform().SetLocalPosition(centre);
    mesh->transform().SetLocalScale(size);
    mesh->AddComponent<engine::MeshRenderer>(cylinder_, material);
    return mesh;
}

engine::GameObject* FigureKit::Sphere(engine::GameObject* parent, const char* name, engine::Material* material,
                                      glm::vec3 centre, glm::vec3 size) const {
    engine::GameObject* mesh = engine_.CreateObject(name, parent);
    mesh->transform().SetLocalPosition(centre);
    mesh->transform().SetLocalScale(size);
    mesh->AddComponent<engine::MeshRenderer>(sphere_, material);
    return mesh;
}

// Returns the unscaled joint, not the mesh, so more parts can hang from it undistorted. The
// block's centre sits half its height down: with size.y 0.8 it is at -0.4, which puts its top edge
// on the joint.
engine::GameObject* FigureKit::Limb(engine::GameObject* parent, const char* name, engine::Material* material,
                                    glm::vec3 joint, glm::vec3 size) const {
    engine::GameObject* j = engine_.CreateObject(name, parent);
    j->transform().SetLocalPosition(joint);
    Block(j, (std::string(name) + "Mesh").c_str(), material, {0.0f, -size.y * 0.5f, 0.0f}, size);
    return j;
}

// Sets the whole local rotation rather than adding to it, so repeated calls don't accumulate and
// any yaw on the joint is cleared. An empty handle is skipped.
void FigureKit::Swing(const engine::Handle<engine::GameObject>& joint, float degrees, float spread) {
    if (engine::GameObject* j = joint.Get()) j->transform().SetLocalEulerAngles({degrees, 0.0f, spread});
}
