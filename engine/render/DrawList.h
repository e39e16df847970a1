// What one camera draws this frame: visible renderers grouped into instanced batches, plus particles.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class Material;
class Mesh;
class ParticleSystem;
class RenderWorld;

// Per-instance data as the vertex shader reads it.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 params{1.0f, 0.0f, 0.0f, 0.0f};  // x: 1 when the light reaches the object's layer, else 0
};

// One draw call: every instance of one submesh with one material.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    uint32_t submesh = 0;
    const Material* material = nullptr;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
};

struct ParticleInstance {
    glm::vec4 positionSize{0.0f};  // world position and quad size
    glm::vec4 color{1.0f};
};

struct ParticleBatch {
    const Material* material = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
    float distance = 0.0f;
};

class DrawList {
public:
    // Gathers what `camera` sees, culled by its layer mask and its view (after the world's bend).
    void Build(RenderWorld& world, const Camera& camera, glm::vec2 screen);

    // Opaque batches nearest first (by the nearest point of their nearest instance), then transparent ones from
    // far to near.
    const std::vector<DrawBatch>& opaque() const { return opaque_; }
    const std::vector<DrawBatch>& transparent() const { return transparent_; }
    const std::vector<InstanceData>& instances() const { return instances_; }
    const std::vector<ParticleBatch>& particleBatches() const { return particleBatches_; }
    const std::vector<ParticleInstance>& particles() const { return particles_; }
    size_t visibleRenderers() const { return visible_; }
    size_t culledRenderers() const { return culled_; }

private:
    struct Key {
        const Mesh* mesh;
        const Material* material;
        uint32_t submesh;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = reinterpret_cast<size_t>(k.mesh) * 0x9e3779b97f4a7c15ull;
            h ^= reinterpret_cast<size_t>(k.material) + 0x632be59bd9b4e019ull + (h << 6) + (h >> 2);
            return h ^ k.submesh;
        }
    };
    struct Pending {
        uint32_t batch;
        float distance;  // to the bounds' centre
        float nearest;   // to the bounds' nearest point: big things close by come first and hide what they cover
        InstanceData data;
    };

    void GatherParticles(RenderWorld& world, const Camera& camera, const glm::vec3& eye);
    void Finish();

    std::unordered_map<Key, uint32_t, KeyHash> batchIndex_;
    std::vector<DrawBatch> batches_;
    std::vector<Pending> pendingOpaque_;
    std::vector<Pending> pendingTransparent_;
    std::vector<DrawBatch> opaque_;
    std::vector<DrawBatch> transparent_;
    std::vector<InstanceData> instances_;
    std::vector<ParticleBatch> particleBatches_;
    std::vector<ParticleInstance> particles_;
    size_t visible_ = 0;
    size_t culled_ = 0;
};

}  // namespace engine
