// Culling and batching on the CPU: one instanced draw per submesh and material, transparent ones sorted.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

// The six planes of a view-projection matrix, normals pointing inside.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // GLM stores columns, so the transpose makes each row of the matrix available as t[i]. Adding
    // a row to the fourth or subtracting it gives the two planes of one axis: left and right,
    // bottom and top, near and far.
    glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With unit normals, the plane equation gives a true distance, which SphereVisible compares
    // with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// A sphere is rejected only when it lies wholly outside one plane. Near a frustum corner it may
// pass without being in view, which costs a draw but never drops a visible mesh.
bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& c, float r) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
    return true;
}

// The longest of the three axis columns is the largest scale, so a radius multiplied by it still
// covers an unevenly scaled mesh.
float MaxScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

// Whether the segment from a to b meets the box (slab test), in the box's own space.
bool SegmentMeetsBox(const glm::vec3& a, const glm::vec3& b, const Bounds& box) {
    const glm::vec3 d = b - a;
    // The part of the segment inside all slabs so far, as fractions of its length. From x -2 to 2
    // against a box from -1 to 1, it shrinks to 0.25..0.75.
    float enter = 0.0f, leave = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this slab cannot be divided by its extent: it is either outside
        // for its whole length or not limited by this axis.
        if (std::fabs(d[i]) < 1e-7f) {
            if (a[i] < box.min[i] || a[i] > box.max[i]) return false;
            continue;
        }
        float t0 = (box.min[i] - a[i]) / d[i];
        float t1 = (box.max[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// A solid the eye stands in, or one between the eye and the camera's subject, would fill the view with a wall:
// it is not drawn. Flat meshes (planes, signs) have no inside and are always drawn.
bool HidesFocus(const Mesh& mesh, const glm::mat4& model, const Camera& camera, const glm::vec3& eye) {
    const Bounds& b = mesh.bounds();
    if (b.size().x <= 0.0f || b.size().y <= 0.0f || b.size().z <= 0.0f) return false;
    const glm::vec3 scale(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                          glm::length(glm::vec3(model[2])));
    const float smallest = std::min({scale.x, scale.y, scale.z});
    // A model squashed to almost nothing has no usable inverse and would make the division below
    // blow up.
    if (smallest <= 1e-6f) return false;
    const glm::mat4 toLocal = glm::inverse(model);
    const glm::vec3 localEye = glm::vec3(toLocal * glm::vec4(eye, 1.0f));
    // The near distance is in world units, so it is divided by the scale to fit the local box.
    // Using the smallest scale gives the widest margin: 0.3 at scale 0.5 becomes 0.6. This test
    // applies even when revealFocus is off.
    if (b.Expanded(camera.nearClip / smallest).Contains(localEye)) return true;
    if (!camera.revealFocus) return false;
    return SegmentMeetsBox(localEye, glm::vec3(toLocal * glm::vec4(camera.focusPoint, 1.0f)), b);
}

// Walks up from the object through its parents, so children of the subject count as part of it. A
// null subject matches nothing.
bool PartOf(const GameObject& object, const GameObject* subject) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == subject) return true;
    return false;
}

// How far a point lies from the segment a to b.
float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    const float len2 = glm::dot(d, d);
    // The clamp keeps the closest point between the ends; when a and b coincide, t is 0 and the
    // result is the distance to a.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + d * t));
}

}  // namespace

void DrawList::Build(RenderWorld& world, const Camera& camera, glm::vec2 screen) {
    // The index stores positions in batches_, so both must be emptied together.
    batchIndex_.clear();
    batches_.clear();
    pendingOpaque_.clear();
    pendingTransparent_.clear();
    visible_ = culled_ = 0;

    const glm::mat4 viewProj = camera.ProjectionMatrix(camera.Aspect(screen)) * camera.ViewMatrix();
    const auto planes = FrustumPlanes(viewProj);
    const glm::vec3 eye = camera.transform().position();
    const CurveSettings& curve = world.curve();
    const bool bend = camera.curvedWorld && curve.enabled;
    const Light* light = world.mainLight();

    world.renderers().ForEach([&](MeshRenderer& r) {
        const Mesh* mesh = r.mesh();
        const GameObject& object = r.gameObject();
        // Renderers skipped here count as neither visible nor culled. Ruling out zero materials
        // also keeps the materialCount() - 1 below from wrapping.
        if (!mesh || r.materialCount() == 0 || !(camera.cullingMask & Layers::Mask(object.layer()))) return;
        const glm::mat4& model = object.transform().localToWorld();
        const glm::vec3 world = glm::vec3(model * glm::vec4(mesh->bounds().center(), 1.0f));
        // The frustum test and the sorting distances use the bent position, while the focus tests
        // stay in unbent space.
        const glm::vec3 center = bend ? world + curve.Offset(world, eye) : world;
        const float radius = mesh->bounds().radius() * MaxScale(model);
        // only what lies near the eye or near the line to the subject can hide it; the rest skips the exact test
        const float reach = camera.revealFocus ? DistanceToSegment(world, eye, camera.focusPoint)
                                               : glm::length(world - eye);
        // The walk up the parents runs only for objects that pass the distance check.
        const bool near = reach <= radius + camera.nearClip && !PartOf(object, camera.focusObject.Get());
        if (!SphereVisible(planes, center, radius) || (near && HidesFocus(*mesh, model, camera, eye))) {
            ++culled_;
            return;
        }
        ++visible_;
        const float lit = light && light->Lights(object.layer()) ? 1.0f : 0.0f;
        const float distance = glm::length(center - eye);
        // Distance to the near side of the bounding sphere, 7 for a centre at 10 with radius 3,
        // and 0 when the eye is inside it.
        const float nearest = std::max(distance - radius, 0.0f);
        for (uint32_t s = 0; s < mesh->submeshCount(); ++s) {
            // Submeshes beyond the last material reuse it: three submeshes with two materials take
            // 0, 1, 1.
            const Material* material = r.sharedMaterial(std::min<size_t>(s, r.materialCount() - 1));
            if (!material) continue;
            // Batches are keyed by pointer, so two materials with equal properties still draw
            // separately. The size passed in is the slot a new batch is about to take.
            auto [it, added] = batchIndex_.try_emplace(Key{mesh, material, s}, static_cast<uint32_t>(batches_.size()));
            // First instance and count stay 0 here; Finish sets them on its copies.
            if (added) batches_.push_back({mesh, s, material, 0, 0});
            Pending p{it->second, distance, nearest, {model, material->color(), {lit, 0.0f, 0.0f, 0.0f}}};
            (material->transparent() ? pendingTransparent_ : pendingOpaque_).push_back(p);
        }
    });
    Finish();
    GatherParticles(world, camera, eye);
}

void DrawList::Finish() {
    instances_.clear();
    instances_.reserve(pendingOpaque_.size() + pendingTransparent_.size());
    opaque_.clear();
    transparent_.clear();

    // opaque: nearest batch first, and each batch's instances near to far, so the depth test rejects hidden
    // pixels before they are shaded (a software driver's cost follows the shaded pixels); all opaque kinds share
    // one pass, so depth order beats grouping them
    std::vector<uint32_t> counts(batches_.size(), 0);
    std::vector<float> nearest(batches_.size(), std::numeric_limits<float>::max());
    for (const Pending& p : pendingOpaque_) {
        ++counts[p.batch];
        nearest[p.batch] = std::min(nearest[p.batch], p.nearest);
    }
    std::vector<uint32_t> order;
    // Batches used only by transparent instances have a count of 0 and are left out.
    for (uint32_t b = 0; b < batches_.size(); ++b)
        if (counts[b]) order.push_back(b);
    // Equal distances fall back to the batch index, so the draw order does not flicker between
    // frames with the same input.
    std::sort(order.begin(), order.end(),
              [&](uint32_t a, uint32_t b) { return nearest[a] != nearest[b] ? nearest[a] < nearest[b] : a < b; });
    std::vector<uint32_t> cursor(batches_.size(), 0);
    uint32_t next = 0;
    for (uint32_t b : order) {
        DrawBatch batch = batches_[b];
        // Each batch gets a run of slots as long as its count, and its cursor marks the next free
        // one.
        batch.firstInstance = cursor[b] = next;
        batch.instanceCount = counts[b];
        next += counts[b];
        opaque_.push_back(batch);
    }
    std::sort(pendingOpaque_.begin(), pendingOpaque_.end(),
              [](const Pending& a, const Pending& b) { return a.nearest < b.nearest; });
    instances_.resize(next);
    // Near-to-far order is dealt out into the runs. With A at 2 and 5 and B at 3, A starts at 0
    // and B at 2, so the sorted A2, B3, A5 land in slots 0, 2, 1.
    for (const Pending& p : pendingOpaque_) instances_[cursor[p.batch]++] = p.data;

    // transparent: far to near, neighbours with the same batch merged into one draw
    std::stable_sort(pendingTransparent_.begin(), pendingTransparent_.end(),
                     [](const Pending& a, const Pending& b) { return a.distance > b.distance; });
    for (const Pending& p : pendingTransparent_) {
        // Only neighbours merge, because joining others would break the far-to-near order: A, A,
        // B, A becomes three draws of 2, 1 and 1.
        if (transparent_.empty() || transparent_.back().mesh != batches_[p.batch].mesh ||
            transparent_.back().material != batches_[p.batch].material ||
            transparent_.back().submesh != batches_[p.batch].submesh) {
            DrawBatch batch = batches_[p.batch];
            // Transparent instances follow the opaque ones in the same array, so this must run
            // after the opaque slots are sized.
            batch.firstInstance = static_cast<uint32_t>(instances_.size());
            batch.instanceCount = 0;
            transparent_.push_back(batch);
        }
        instances_.push_back(p.data);
        ++transparent_.back().instanceCount;
    }
}

void DrawList::GatherParticles(RenderWorld& world, const Camera& camera, const glm::vec3& eye) {
    particleBatches_.clear();
    particles_.clear();
    world.particleSystems().ForEach([&](ParticleSystem& system) {
        const Material* material = system.material();
        if (!material || system.particleCount() == 0) return;
        if (!(camera.cullingMask & Layers::Mask(system.gameObject().layer()))) return;
        // One batch per system, placed by the distance of the system's own position rather than of
        // its particles.
        ParticleBatch batch{material, static_cast<uint32_t>(particles_.size()), 0,
                            glm::length(system.transform().position() - eye)};
        for (const Particle& p : system.particles())
            particles_.push_back({glm::vec4(system.WorldPosition(p), system.SizeOf(p)),
                                  system.ColorOf(p) * material->color()});
        batch.count = static_cast<uint32_t>(particles_.size()) - batch.first;
        particleBatches_.push_back(batch);
    });
    // Sorting moves only the batches; their first and count still point at the same particles.
    std::sort(particleBatches_.begin(), particleBatches_.end(),
              [](const ParticleBatch& a, const ParticleBatch& b) { return a.distance > b.distance; });
}

}  // namespace engine
