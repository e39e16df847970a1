// One camera's passes: clear, opaque batches, sky at the far plane, transparent batches, particles.
#include "engine/render/GlSceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

// Turns one camera's draw list into GL calls. Init has to succeed first, since it makes the
// programs and buffers that Draw relies on. Draw narrows the viewport, clears, builds the list,
// uploads its instances to one ring buffer and then runs the passes, with the same FrameUniforms
// going to the mesh and particle programs. Mesh batches pass through SetMaterial, which skips
// repeated work by remembering the last program and material in meshProgram_ and boundMaterial_.
// Those two mirror GL state, so a step that changes program, texture or culling without them must
// set them back to null.
glm::vec4 TexST(const Material& m) {
    return m.HasColor("_MainTex_ST") ? m.GetColor("_MainTex_ST") : glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
}

glm::vec3 Emission(const Material& m) { return m.HasColor("_Emission") ? glm::vec3(m.GetColor("_Emission")) : glm::vec3(0.0f); }

}  // namespace

GlSceneDrawer::GlSceneDrawer(RenderWorld& world) : world_(world) {}

// GL ignores the name 0 in these calls, so a drawer whose Init failed or never ran can be
// destroyed too. A GL context must still be current.
GlSceneDrawer::~GlSceneDrawer() {
    glDeleteBuffers(kRing, instanceBuffers_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &particleVao_);
}

bool GlSceneDrawer::Init(std::string& error) {
    // the same bodies serve desktop GL and GL ES (phones); only the version lines differ
    const GlslDialect d = epoxy_is_desktop_gl() ? GlslDialect::Desktop330 : GlslDialect::Es300;
    // Index 0 is built without a texture and index 1 with one, the order UseMeshProgram picks by.
    for (int textured = 0; textured < 2; ++textured)
        if (!meshPrograms_[textured].Build(ShaderSource::MeshVertex(), ShaderSource::MeshFragment(textured == 1), d, error))
            return false;
    if (!skyProgram_.Build(ShaderSource::SkyVertex(), ShaderSource::SkyFragment(), d, error)) return false;
    if (!particleProgram_.Build(ShaderSource::ParticleVertex(), ShaderSource::ParticleFragment(), d, error)) return false;
    glGenBuffers(kRing, instanceBuffers_);
    glGenBuffers(1, &particleBuffer_);
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Attributes 0 and 1 are the two vec4s of ParticleInstance, at byte offsets 0 and 16. The
    // enable flags and divisors stay recorded in particleVao_, so DrawParticles only has to move
    // the pointers.
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(i * sizeof(glm::vec4)));
        // Advances once per instance, so all four corners of a quad read the same particle.
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    return true;
}

void GlSceneDrawer::Clear(const Camera& camera) {
    GLbitfield mask = 0;
    if (camera.clearMode == ClearMode::Sky || camera.clearMode == ClearMode::Color) {
        glm::vec4 c = camera.backgroundColor;
        const Material* sky = world_.settings().sky.Get();
        // DrawSky draws nothing without a sky material, and then the camera's own background
        // colour is what stays visible.
        if (camera.clearMode == ClearMode::Sky && sky) c = sky->GetColor("_HorizonColor");
        glClearColor(c.r, c.g, c.b, 1.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearMode != ClearMode::Nothing) mask |= GL_DEPTH_BUFFER_BIT;
    // glClear obeys the depth mask, so with writes off the old depth values would survive the
    // clear.
    glDepthMask(GL_TRUE);
    if (mask) glClear(mask);
}

// Returns early, leaving the counts alone, when the camera's rect is empty or the clip misses it.
// After a full draw, depth writes are on, blending and the scissor test are off, and no program or
// vertex array is bound.
void GlSceneDrawer::Draw(const Camera& camera, glm::vec2 screen, const glm::ivec4* clip, DrawCounts& counts) {
    glm::ivec4 rect = camera.PixelRect(screen);
    if (rect.z <= 0 || rect.w <= 0) return;
    glViewport(rect.x, rect.y, rect.z, rect.w);
    // a clip (a widget's mask) narrows the viewport rect, never widens it
    glm::ivec4 scissor = rect;
    if (clip) {
        // z and w are width and height, so the far edges are sums. A rect of {0, 0, 800, 600} with
        // a clip of {700, 500, 200, 200} meets from (700, 500) to (800, 600), giving the scissor
        // {700, 500, 100, 100}.
        const int x0 = std::max(rect.x, clip->x), y0 = std::max(rect.y, clip->y);
        const int x1 = std::min(rect.x + rect.z, clip->x + clip->z), y1 = std::min(rect.y + rect.w, clip->y + clip->w);
        if (x1 <= x0 || y1 <= y0) return;
        scissor = {x0, y0, x1 - x0, y1 - y0};
    }
    // The viewport does not limit glClear, but the scissor does; it has to be on before Clear, or
    // a camera with a small rect would wipe the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
    Clear(camera);

    list_.Build(world_, camera, screen);
    const auto& instances = list_.instances();
    // The chosen buffer is kept in instanceBuffer_ because BindInstanceAttributes binds it again
    // for each batch, after the mesh's own buffers.
    ring_ = (ring_ + 1) % kRing;
    instanceBuffer_ = instanceBuffers_[ring_];
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t bytes = instances.size() * sizeof(InstanceData);
    // InstanceData is 96 bytes, so 100 instances need 9600 and get a store of 14400, enough for
    // 150. Ten instances get the minimum of 64, which is 6144 bytes.
    if (bytes > instanceCapacity_[ring_]) {
        // grown with room to spare, so a store is not remade every frame
        instanceCapacity_[ring_] = std::max<size_t>(bytes + bytes / 2, 64 * sizeof(InstanceData));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_[ring_]), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

    const CurveSettings& curve = world_.curve();
    const bool bend = camera.curvedWorld && curve.enabled;
    FrameUniforms f{camera.ProjectionMatrix(camera.Aspect(screen)) * camera.ViewMatrix(), camera.transform().position(),
                    bend ? glm::vec4(curve.bendX * CurveSettings::kScale, curve.bendY * CurveSettings::kScale,
                                     curve.biasX, curve.biasY)
                         : glm::vec4(0.0f)};

    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, a sky at the far plane still passes against the cleared depth; a strict
    // less would reject it.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // fronts wind clockwise in the left-handed world, and on screen
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // Uniform values belong to a program, and batches may switch between the two, so both are
    // filled before the first batch.
    for (GlProgram& p : meshPrograms_) {
        p.Use();
        SetMeshUniforms(p, f);
    }
    // The loop above changed the program without UseMeshProgram; null makes the first batch bind
    // its own again.
    meshProgram_ = nullptr;
    DrawBatches(list_.opaque(), false, counts);
    if (camera.clearMode == ClearMode::Sky) DrawSky(camera, screen);

    // The sky may have left its program in use. Null forces a fresh bind, which also drops the
    // remembered material, so its texture, culling and blend function are set again.
    meshProgram_ = nullptr;
    glEnable(GL_BLEND);
    // Transparent surfaces are still tested against the opaque depth but do not write their own,
    // so they cannot hide what is drawn after them.
    glDepthMask(GL_FALSE);
    DrawBatches(list_.transparent(), true, counts);
    DrawParticles(camera, f, counts);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
}

void GlSceneDrawer::UseMeshProgram(bool textured) {
    GlProgram* wanted = &meshPrograms_[textured ? 1 : 0];
    if (meshProgram_ == wanted) return;
    meshProgram_ = wanted;
    wanted->Use();
    // each program keeps its own material uniforms
    boundMaterial_ = nullptr;
}

// glUniform calls write to the program in use, so `p` must be current on entry.
void GlSceneDrawer::SetMeshUniforms(GlProgram& p, const FrameUniforms& f) {
    const RenderSettings& s = world_.settings();
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(f.viewProj));
    glUniform3fv(p.Uniform("uEye"), 1, glm::value_ptr(f.eye));
    glUniform4fv(p.Uniform("uBend"), 1, glm::value_ptr(f.bend));
    // Without a main light the direction stays a valid unit vector and the colour black.
    glm::vec3 toLight(0.0f, 1.0f, 0.0f), lightColor(0.0f);
    if (const Light* light = world_.mainLight()) {
        toLight = -glm::normalize(light->direction());
        lightColor = light->color * light->intensity;
    }
    glUniform3fv(p.Uniform("uLightDir"), 1, glm::value_ptr(toLight));
    glUniform3fv(p.Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
    glUniform3fv(p.Uniform("uAmbientSky"), 1, glm::value_ptr(s.ambientSky));
    glUniform3fv(p.Uniform("uAmbientGround"), 1, glm::value_ptr(s.ambientGround));
    glUniform4fv(p.Uniform("uFogColor"), 1, glm::value_ptr(s.fog.color));
    glUniform3f(p.Uniform("uFog"), s.fog.start, s.fog.end, s.fog.enabled ? 1.0f : 0.0f);
    glUniform1i(p.Uniform("uMainTex"), 0);
    boundMaterial_ = nullptr;
}

// Sets only the blend function; whether it applies depends on GL_BLEND, which Draw switches per
// pass. A source of 0.8 with alpha 0.5 over 0.4 gives 0.8 when additive and 0.6 otherwise.
void GlSceneDrawer::SetBlend(const Material& m) {
    if (m.blend() == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlSceneDrawer::SetMaterial(const Material& m) {
    const Texture* texture = m.mainTexture();
    // Comes before the early return because a program switch clears boundMaterial_; a match below
    // therefore holds for the program now in use.
    UseMeshProgram(texture != nullptr);
    if (boundMaterial_ == &m) return;
    boundMaterial_ = &m;
    GlProgram& p = *meshProgram_;
    glm::vec4 st = TexST(m);
    glUniform4fv(p.Uniform("uTexST"), 1, glm::value_ptr(st));
    glm::vec3 emission = Emission(m);
    glUniform3fv(p.Uniform("uEmission"), 1, glm::value_ptr(emission));
    glUniform1f(p.Uniform("uUnlit"), m.shader() == ShaderKind::Lit ? 0.0f : 1.0f);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, resources_.TextureId(*texture));
    }
    if (m.doubleSided()) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    SetBlend(m);
}

// The mesh's vertex array must be bound, since the pointers are recorded there. The batch's start
// is put into the byte offsets, as GL ES 3.0 has no base-instance draw. Locations 4 to 7 take the
// matrix columns, 8 the colour and 9 the params: for firstInstance 10 the base is 960 and the
// colour starts at 1024.
void GlSceneDrawer::BindInstanceAttributes(uint32_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint i = 0; i < 6; ++i) {
        const GLuint location = 4 + i;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + i * sizeof(glm::vec4)));
        glVertexAttribDivisor(location, 1);
    }
}

void GlSceneDrawer::DrawBatches(const std::vector<DrawBatch>& batches, bool transparent, DrawCounts& counts) {
    for (const DrawBatch& b : batches) {
        if (b.material->shader() == ShaderKind::Particle) continue;
        SetMaterial(*b.material);
        if (!transparent) glDisable(GL_BLEND);
        // Must precede BindInstanceAttributes, which writes into the vertex array this call leaves
        // bound.
        resources_.BindMesh(*b.mesh);
        BindInstanceAttributes(b.firstInstance);
        const Submesh sub = b.mesh->data().GetSubmesh(b.submesh);
        // GL wants the index offset in bytes, so a firstIndex of 36 becomes 144.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(static_cast<size_t>(sub.firstIndex) * sizeof(uint32_t)),
                                static_cast<GLsizei>(b.instanceCount));
        ++counts.drawCalls;
        counts.instances += static_cast<int>(b.instanceCount);
        counts.triangles += static_cast<int>(b.instanceCount * sub.indexCount / 3);
    }
}

void GlSceneDrawer::DrawSky(const Camera& camera, glm::vec2 screen) {
    const Material* sky = world_.settings().sky.Get();
    if (!sky) return;
    GlProgram& p = skyProgram_;
    p.Use();
    // the view without its translation: the sky is infinitely far away
    glm::mat4 view = camera.ViewMatrix();
    view[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    glm::mat4 inv = glm::inverse(camera.ProjectionMatrix(camera.Aspect(screen)) * view);
    glUniformMatrix4fv(p.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform4fv(p.Uniform("uTop"), 1, glm::value_ptr(sky->GetColor("_Color")));
    glUniform4fv(p.Uniform("uHorizon"), 1, glm::value_ptr(sky->GetColor("_HorizonColor")));
    glUniform4fv(p.Uniform("uGround"), 1, glm::value_ptr(sky->GetColor("_GroundColor")));
    glm::vec4 clouds = sky->HasColor("_CloudColor") ? sky->GetColor("_CloudColor") : glm::vec4(0.0f);
    glUniform4fv(p.Uniform("uCloudColor"), 1, glm::value_ptr(clouds));
    const float turn = glm::radians(sky->GetFloat("_Rotation"));
    // The angle is stored in degrees and sent as cosine and sine; 90 degrees gives about (0, 1).
    glUniform2f(p.Uniform("uTurn"), std::cos(turn), std::sin(turn));
    glm::vec3 sunDir(0.0f, 1.0f, 0.0f), sunColor(0.0f);
    if (const Light* light = world_.mainLight()) {
        sunDir = -glm::normalize(light->direction());
        sunColor = light->color * light->intensity;
    }
    glUniform3fv(p.Uniform("uSunDir"), 1, glm::value_ptr(sunDir));
    glUniform3fv(p.Uniform("uSunColor"), 1, glm::value_ptr(sunColor));
    const Texture* texture = sky->mainTexture() ? sky->mainTexture() : world_.assets().white();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resources_.TextureId(*texture));
    glUniform1i(p.Uniform("uClouds"), 0);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Desktop core GL refuses to draw with no vertex array bound. This one has no attributes
    // enabled, so the single triangle has no vertex data to read.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // Texture unit 0 and the culling state no longer match the last mesh material.
    boundMaterial_ = nullptr;
}

// Relies on Draw having turned blending on and depth writes off; it sets neither itself.
void GlSceneDrawer::DrawParticles(const Camera& camera, const FrameUniforms& f, DrawCounts& counts) {
    const auto& particles = list_.particles();
    if (particles.empty()) return;
    GlProgram& p = particleProgram_;
    p.Use();
    const RenderSettings& s = world_.settings();
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(f.viewProj));
    glUniform3fv(p.Uniform("uEye"), 1, glm::value_ptr(f.eye));
    glUniform4fv(p.Uniform("uBend"), 1, glm::value_ptr(f.bend));
    glm::vec3 right = camera.transform().right(), up = camera.transform().up();
    glUniform3fv(p.Uniform("uRight"), 1, glm::value_ptr(right));
    glUniform3fv(p.Uniform("uUp"), 1, glm::value_ptr(up));
    glUniform4fv(p.Uniform("uFogColor"), 1, glm::value_ptr(s.fog.color));
    glUniform3f(p.Uniform("uFog"), s.fog.start, s.fog.end, s.fog.enabled ? 1.0f : 0.0f);
    glUniform1i(p.Uniform("uMainTex"), 0);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(particles.size() * sizeof(ParticleInstance));
    // A fresh store each time lets the driver keep the old one for draws still in flight instead
    // of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, particles.data());
    glDisable(GL_CULL_FACE);
    for (const ParticleBatch& b : list_.particleBatches()) {
        SetBlend(*b.material);
        const Texture* texture = b.material->mainTexture() ? b.material->mainTexture() : world_.assets().white();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, resources_.TextureId(*texture));
        // Moves both pointers to the batch's first particle. At 32 bytes each, a `first` of 100
        // puts the position at 3200 and the colour at 3216.
        for (GLuint i = 0; i < 2; ++i)
            glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                                  reinterpret_cast<const void*>(b.first * sizeof(ParticleInstance) + i * sizeof(glm::vec4)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(b.count));
        ++counts.drawCalls;
        counts.particles += static_cast<int>(b.count);
    }
    glEnable(GL_CULL_FACE);
    boundMaterial_ = nullptr;
}

}  // namespace engine
