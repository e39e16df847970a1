// Mesh renderer: material slots, per-renderer copies and joining the render world while enabled.
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Slot 0 is made even for a null material, so materialCount() is then 1.
MeshRenderer::MeshRenderer(Mesh* mesh, Material* material) : mesh_(mesh) { SetSharedMaterial(material, 0); }

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : ComponentOf<MeshRenderer>(other), mesh_(other.mesh_), slots_(other.slots_) {
    // The copied slots still point at the original's own materials here; the loop redirects each
    // of them to a fresh copy. membership_ is not copied, so the clone starts with a membership of
    // its own.
    owned_.resize(other.owned_.size());
    for (size_t i = 0; i < other.owned_.size(); ++i) {
        const Material* source = other.owned_[i].get();
        if (!source) continue;
        owned_[i] = std::make_unique<Material>(*source);
        if (Registry* registry = other.TrackedRegistry() ? other.TrackedRegistry() : source->TrackedRegistry())
            registry->Add(*owned_[i]);
        // In range because owned_ is never longer than slots_: material() grows it only for a slot
        // that already holds a material.
        slots_[i].Reset(owned_[i].get());
    }
}

MeshRenderer::~MeshRenderer() = default;

Material* MeshRenderer::sharedMaterial(size_t slot) const { return slot < slots_.size() ? slots_[slot].Get() : nullptr; }

void MeshRenderer::SetSharedMaterial(Material* material, size_t slot) {
    if (slots_.size() <= slot) slots_.resize(slot + 1);
    slots_[slot].Reset(material);
    // Handing back this renderer's own copy keeps it. Any other material destroys the copy, so
    // pointers earlier returned by material() for this slot end here.
    if (slot < owned_.size() && owned_[slot].get() != material) owned_[slot].reset();
}

void MeshRenderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    // All own copies are destroyed before the list is read, so `materials` must not contain
    // pointers obtained from this renderer's material().
    owned_.clear();
    for (size_t i = 0; i < materials.size(); ++i) SetSharedMaterial(materials[i], i);
}

Material* MeshRenderer::material(size_t slot) {
    if (HasOwnMaterial(slot)) return owned_[slot].get();
    Material* source = sharedMaterial(slot);
    if (!source) return nullptr;
    if (owned_.size() <= slot) owned_.resize(slot + 1);
    owned_[slot] = std::make_unique<Material>(*source);
    owned_[slot]->SetName(source->name() + " (Instance)");
    if (Registry* registry = TrackedRegistry() ? TrackedRegistry() : source->TrackedRegistry())
        registry->Add(*owned_[slot]);
    // The slot now points at the copy, so sharedMaterial() returns it too and later calls leave
    // early above. The copy lives on the heap, so its address survives growth of owned_.
    slots_[slot].Reset(owned_[slot].get());
    return owned_[slot].get();
}

void MeshRenderer::OnEnable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->renderers().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->renderers().Remove(*this);
}

}  // namespace engine
