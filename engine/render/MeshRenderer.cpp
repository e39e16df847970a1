// Mesh renderer: material slots, per-renderer copies and joining the render world while enabled.
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Keeps a list of material slots, each holding a handle to a shared material and an optional
// private copy that takes precedence over it. SetSharedMaterial fills the handle, and material()
// makes the copy on first request, so edits to what it returns leave the shared material alone.
// Enabling and disabling join and leave the RenderWorld's list, and do nothing when the engine has
// no render world.
MeshRenderer::MeshRenderer(Mesh* mesh, Material* material) : mesh_(mesh) { SetSharedMaterial(material, 0); }

const FieldTable<MeshRenderer>& MeshRenderer::Fields() {
    static const FieldTable<MeshRenderer> table = FieldTable<MeshRenderer>("MeshRenderer")
        .Property("mesh", &MeshRenderer::mesh, &MeshRenderer::SetMesh)
        .Property("materials", &MeshRenderer::sharedMaterials, &MeshRenderer::SetSharedMaterials);
    return table;
}

MeshRenderer::OwnMaterial::OwnMaterial(const OwnMaterial& other) {
    // An empty source leaves the new one empty, so a cloned renderer goes on drawing the shared
    // material in that slot.
    if (const Material* source = other.get()) Make(*source, source->TrackedRegistry());
}

void MeshRenderer::OwnMaterial::Make(const Material& source, Registry* registry) {
    material_ = std::make_unique<Material>(source);
    if (registry) registry->Add(*material_);
}

Material* MeshRenderer::sharedMaterial(size_t slot) const { return slot < slots_.size() ? slots_[slot].Get() : nullptr; }

std::vector<Material*> MeshRenderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (const Slot& s : slots_) out.push_back(s.Get());
    return out;
}

void MeshRenderer::SetSharedMaterial(Material* material, size_t slot) {
    if (slots_.size() <= slot) slots_.resize(slot + 1);
    Slot& s = slots_[slot];
    s.shared.Reset(material);
    // Passing in the slot's own copy, as material() returned it, keeps that copy alive; any other
    // pointer, null included, destroys it.
    if (s.own.get() != material) s.own.reset();
}

void MeshRenderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    for (size_t i = 0; i < materials.size(); ++i) SetSharedMaterial(materials[i], i);
}

Material* MeshRenderer::material(size_t slot) {
    if (HasOwnMaterial(slot)) return slots_[slot].own.get();
    Material* source = sharedMaterial(slot);
    if (!source) return nullptr;
    Slot& s = slots_[slot];
    // A non-null source proves the slot exists, so indexing is in range. The copy goes into this
    // renderer's registry, or the source's when the renderer has none.
    s.own.Make(*source, TrackedRegistry() ? TrackedRegistry() : source->TrackedRegistry());
    s.own.get()->SetName(source->name() + " (Instance)");
    return s.own.get();
}

void MeshRenderer::OnEnable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->renderers().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->renderers().Remove(*this);
}

}  // namespace engine
