// Draws a mesh with one material per submesh; a slot's material can be copied for this renderer alone.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"

namespace engine {

// A cloned renderer gets its own copies of the original's per-renderer materials.
class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(Mesh* mesh, Material* material);
    static const FieldTable<MeshRenderer>& Fields();

    Mesh* mesh() const { return mesh_.Get(); }
    void SetMesh(Mesh* mesh) { mesh_.Reset(mesh); }

    size_t materialCount() const { return slots_.size(); }
    // The material drawn in a slot (shared or this renderer's copy); null for an empty slot.
    Material* sharedMaterial(size_t slot = 0) const;
    // Every slot's material, as sharedMaterial gives it.
    std::vector<Material*> sharedMaterials() const;
    // Puts a shared material in a slot (made if missing), dropping this renderer's copy there.
    void SetSharedMaterial(Material* material, size_t slot = 0);
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // This renderer's own copy of a slot's material, made on first use, so edits touch no other renderer.
    Material* material(size_t slot = 0);
    bool HasOwnMaterial(size_t slot) const { return slot < slots_.size() && slots_[slot].own.get(); }

    void OnEnable() override;
    void OnDisable() override;
    ListMembership& membership() { return membership_; }

private:
    // A material only this renderer draws; a copy of it is copied again and registered where it was.
    class OwnMaterial {
    public:
        OwnMaterial() = default;
        OwnMaterial(const OwnMaterial& other);
        OwnMaterial& operator=(const OwnMaterial&) = delete;
        OwnMaterial(OwnMaterial&&) = default;
        OwnMaterial& operator=(OwnMaterial&&) = default;

        Material* get() const { return material_.get(); }
        void Make(const Material& source, Registry* registry);
        void reset() { material_.reset(); }

    private:
        std::unique_ptr<Material> material_;
    };
    struct Slot {
        Handle<Material> shared;
        OwnMaterial own;
        Material* Get() const { return own.get() ? own.get() : shared.Get(); }
    };

    Handle<Mesh> mesh_;
    std::vector<Slot> slots_;
    ListMembership membership_;
};

}  // namespace engine
