// Draws what one camera sees with GL: opaque batches, the sky, transparent batches, then particles.
#pragma once

#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlResources.h"

namespace engine {

class Camera;
class Material;
class RenderWorld;

struct DrawCounts {
    int drawCalls = 0;
    int instances = 0;
    int particles = 0;
    int triangles = 0;
};

class GlSceneDrawer {
public:
    explicit GlSceneDrawer(RenderWorld& world);
    GlSceneDrawer(const GlSceneDrawer&) = delete;
    GlSceneDrawer& operator=(const GlSceneDrawer&) = delete;
    ~GlSceneDrawer();

    // Builds the shaders; false with the driver's message when they do not compile.
    bool Init(std::string& error);
    // Draws the camera into its viewport rect of a screen of `screen` pixels, clipped to `clip` when given.
    void Draw(const Camera& camera, glm::vec2 screen, const glm::ivec4* clip, DrawCounts& counts);
    GlResources& resources() { return resources_; }

private:
    struct FrameUniforms {
        glm::mat4 viewProj;
        glm::vec3 eye;
        glm::vec4 bend;
    };
    void Clear(const Camera& camera);
    void SetMeshUniforms(GlProgram& program, const FrameUniforms& f);
    // Makes the mesh program for textured or plain materials current.
    void UseMeshProgram(bool textured);
    void SetMaterial(const Material& material);
    void DrawBatches(const std::vector<DrawBatch>& batches, bool transparent, DrawCounts& counts);
    void DrawSky(const Camera& camera, glm::vec2 screen);
    void DrawParticles(const Camera& camera, const FrameUniforms& f, DrawCounts& counts);
    void BindInstanceAttributes(uint32_t firstInstance);
    void SetBlend(const Material& material);

    RenderWorld& world_;
    GlResources resources_;
    DrawList list_;
    GlProgram meshPrograms_[2];  // plain colour, textured
    GlProgram* meshProgram_ = nullptr;  // the one in use
    GlProgram skyProgram_;
    GlProgram particleProgram_;
    // instance data goes round a few buffers, so a frame never writes one the driver may still read
    static constexpr int kRing = 3;
    GLuint instanceBuffers_[kRing] = {};
    size_t instanceCapacity_[kRing] = {};
    int ring_ = 0;
    GLuint instanceBuffer_ = 0;  // the ring's buffer of the current draw
    GLuint particleBuffer_ = 0;
    GLuint emptyVao_ = 0;
    GLuint particleVao_ = 0;
    const Material* boundMaterial_ = nullptr;
};

}  // namespace engine
