// What a canvas asks the overlay renderer to draw: coloured, textured quads in batches, and 3D views.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/widgets/UiRect.h"

namespace engine {

class Texture;
class Camera;
class GlyphAtlas;

struct UiVertex {
    glm::vec2 position;  // screen pixels from the bottom-left
    glm::vec2 uv;
    uint32_t color;      // RGBA, 8 bits each, red in the low byte
};

enum class UiBatchKind : uint8_t {
    Solid,   // colour only
    Sprite,  // a texture asset times the colour
    Glyphs,  // coverage from the glyph atlas times the colour
    Model,   // a camera drawn into a rect: no vertices
};

struct UiBatch {
    UiBatchKind kind = UiBatchKind::Solid;
    Handle<Texture> sprite;
    Handle<Camera> camera;
    UiRect rect;           // for Model: the pixels the camera draws into
    bool clipped = false;  // clip holds the scissor in pixels
    UiRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

inline uint32_t PackColor(const glm::vec4& c) {
    auto byte = [](float v) { return uint32_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

class UiDrawList {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    const GlyphAtlas* atlas = nullptr;  // for Glyphs batches

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    // Continues the last batch when it draws the same way, else starts one.
    void Begin(UiBatchKind kind, const Handle<Texture>& sprite, const UiRect* clip) {
        const bool hasClip = clip != nullptr;
        if (!batches.empty()) {
            const UiBatch& b = batches.back();
            const bool sameClip = b.clipped == hasClip &&
                                  (!hasClip || (b.clip.x == clip->x && b.clip.y == clip->y &&
                                                b.clip.width == clip->width && b.clip.height == clip->height));
            if (b.kind == kind && sameClip && b.sprite.RawIndex() == sprite.RawIndex() &&
                b.sprite.RawGeneration() == sprite.RawGeneration())
                return;
        }
        UiBatch b;
        b.kind = kind;
        b.sprite = sprite;
        b.clipped = hasClip;
        if (clip) b.clip = *clip;
        b.firstIndex = uint32_t(indices.size());
        batches.push_back(b);
    }
    // Corners counter-clockwise from the bottom-left.
    void Quad(const glm::vec2 p[4], const glm::vec2 uv[4], uint32_t color) {
        const uint32_t base = uint32_t(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], color});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
        batches.back().indexCount += 6;
    }
    void Rect(const UiRect& r, glm::vec4 uvRect, uint32_t color) {
        const glm::vec2 p[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        const glm::vec2 uv[4] = {{uvRect.x, uvRect.y}, {uvRect.z, uvRect.y}, {uvRect.z, uvRect.w}, {uvRect.x, uvRect.w}};
        Quad(p, uv, color);
    }
    void Triangle(const glm::vec2 p[3], const glm::vec2 uv[3], uint32_t color) {
        const uint32_t base = uint32_t(vertices.size());
        for (int i = 0; i < 3; ++i) vertices.push_back({p[i], uv[i], color});
        for (uint32_t k : {0u, 1u, 2u}) indices.push_back(base + k);
        batches.back().indexCount += 3;
    }
    void Model(const Handle<Camera>& camera, const UiRect& pixels, const UiRect* clip) {
        UiBatch b;
        b.kind = UiBatchKind::Model;
        b.camera = camera;
        b.rect = pixels;
        b.clipped = clip != nullptr;
        if (clip) b.clip = *clip;
        b.firstIndex = uint32_t(indices.size());
        batches.push_back(b);
    }
};

}  // namespace engine
