// Uploads of mesh and texture data.
#include "engine/render/GlResources.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {
// Keeps one GL copy per mesh or texture, keyed by the asset's tracked index and generation. A
// lookup creates the GL names on first use and uploads again whenever the asset's revision differs
// from the stored one. Each entry also holds a handle to its asset, which CollectGarbage tests to
// decide what to free. All of it, destruction included, needs the GL context to be current.
void FreeMesh(GlMesh& gl) {
    glDeleteVertexArrays(1, &gl.vao);
    glDeleteBuffers(1, &gl.vertexBuffer);
    glDeleteBuffers(1, &gl.indexBuffer);
}
}  // namespace

GlResources::~GlResources() {
    for (auto& [key, entry] : meshes_) FreeMesh(entry.gl);
    for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.id);
}

const GlMesh& GlResources::BindMesh(const Mesh& mesh) {
    MeshEntry& entry = meshes_[Key(mesh)];
    if (!entry.gl.vao) {
        // The handle is what later tells CollectGarbage that the mesh is gone; the cast is there
        // only because Handle<Mesh> takes a non-const pointer.
        entry.asset.Reset(const_cast<Mesh*>(&mesh));
        glGenVertexArrays(1, &entry.gl.vao);
        glGenBuffers(1, &entry.gl.vertexBuffer);
        glGenBuffers(1, &entry.gl.indexBuffer);
    }
    // Bound before any upload, because the vertex array records the index buffer and the attribute
    // pointers that Upload sets.
    glBindVertexArray(entry.gl.vao);
    // A new entry starts at revision 0, so the first upload relies on the asset's revision being
    // nonzero.
    if (entry.gl.revision != mesh.revision()) {
        Upload(mesh, entry.gl);
        entry.gl.revision = mesh.revision();
    }
    return entry.gl;
}

void GlResources::Upload(const Mesh& mesh, GlMesh& gl) {
    const MeshData& d = mesh.data();
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(Vertex)), d.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)),
                 d.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [&](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    // Locations 0 to 3 belong to the vertex; the scene drawer puts per-instance data from location
    // 4 on.
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, color));
}

GLuint GlResources::TextureId(const Texture& texture) {
    TextureEntry& entry = textures_[Key(texture)];
    if (!entry.id) {
        entry.asset.Reset(const_cast<Texture*>(&texture));
        glGenTextures(1, &entry.id);
    }
    if (entry.revision != texture.revision()) {
        // An upload leaves this texture bound on the active unit, so callers choose the unit
        // before calling and bind the returned name afterwards.
        Upload(texture, entry.id);
        entry.revision = texture.revision();
    }
    return entry.id;
}

void GlResources::Upload(const Texture& t, GLuint id) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
    const bool linear = t.filter == Texture::Filter::Linear;
    // the nearest mip level, blended within it: close to trilinear and much cheaper on software drivers
    GLint minFilter = linear ? (t.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR) : GL_NEAREST;
    // Mip levels are derived from level 0, so this has to follow glTexImage2D. With nearest
    // filtering they are built but not sampled.
    if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlResources::CollectGarbage() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.asset) {
            ++it;
            continue;
        }
        FreeMesh(it->second.gl);
        // Erasing returns the next entry, so the loop advances here only when it keeps an entry.
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.asset) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = textures_.erase(it);
    }
}

}  // namespace engine
