// GPU copies of meshes and textures, made on first draw, refreshed when their asset changes and freed
// once the asset is gone.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

struct GlMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    uint64_t revision = 0;
};

class GlResources {
public:
    GlResources() = default;
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;
    ~GlResources();

    // The mesh's buffers, uploaded if new or changed; its vertex array is bound on return.
    const GlMesh& BindMesh(const Mesh& mesh);
    // The texture's GL name, uploaded if new or changed.
    GLuint TextureId(const Texture& texture);
    // Frees the copies of assets that no longer exist.
    void CollectGarbage();
    size_t meshCount() const { return meshes_.size(); }
    size_t textureCount() const { return textures_.size(); }

private:
    struct MeshEntry {
        Handle<Mesh> asset;
        GlMesh gl;
    };
    struct TextureEntry {
        Handle<Texture> asset;
        GLuint id = 0;
        uint64_t revision = 0;
    };
    static uint64_t Key(const Tracked& t) {
        return (static_cast<uint64_t>(t.TrackedIndex()) << 32) | t.TrackedGeneration();
    }
    static void Upload(const Mesh& mesh, GlMesh& gl);
    static void Upload(const Texture& texture, GLuint id);

    std::unordered_map<uint64_t, MeshEntry> meshes_;
    std::unordered_map<uint64_t, TextureEntry> textures_;
};

}  // namespace engine
