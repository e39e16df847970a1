// Draws a mesh with one material per submesh; a slot's material can be copied for this renderer alone.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"

namespace engine {

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(Mesh* mesh, Material* material);
    // A cloned renderer gets its own copies of the original's per-renderer materials.
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    Mesh* mesh() const { return mesh_.Get(); }
    void SetMesh(Mesh* mesh) { mesh_.Reset(mesh); }

    size_t materialCount() const { return slots_.size(); }
    // The material drawn in a slot (shared or this renderer's copy); null for an empty slot.
    Material* sharedMaterial(size_t slot = 0) const;
    // Puts a shared material in a slot (made if missing), dropping this renderer's copy there.
    void SetSharedMaterial(Material* material, size_t slot = 0);
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // This renderer's own copy of a slot's material, made on first use, so edits touch no other renderer.
    Material* material(size_t slot = 0);
    bool HasOwnMaterial(size_t slot) const { return slot < owned_.size() && owned_[slot]; }

    void OnEnable() override;
    void OnDisable() override;
    ListMembership& membership() { return membership_; }

private:
    Handle<Mesh> mesh_;
    std::vector<Handle<Material>> slots_;
    std::vector<std::unique_ptr<Material>> owned_;  // per slot; null where the slot is shared
    ListMembership membership_;
};

}  // namespace engine
