// The overlay pass of the widgets: one shader with three looks (plain colour, sprite, glyph coverage).
#include "engine/widgets/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/UiDrawList.h"

namespace engine {

namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 0 gives -1, 400 gives 0 and 800 gives 1.
// Positions count from the bottom-left as GL does, so y needs no flip.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 2 reads only the red channel, as coverage that scales alpha and leaves the text colour
// alone. Draw sets uMode for each batch.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
layout(location = 0) out vec4 fragColor;
void main() {
    if (uMode == 2) {
        fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
    } else if (uMode == 1) {
        fragColor = texture(uTexture, vUv) * vColor;
    } else {
        fragColor = vColor;
    }
}
)";

}  // namespace

// Init sets ready_ last, so when it is false there are no GL names to delete. Otherwise the GL
// context must still be current here.
UiRenderer::~UiRenderer() {
    if (!ready_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(1, &atlasTexture_);
    glDeleteTextures(1, &whiteTexture_);
}

bool UiRenderer::Init(std::string& error) {
    // Built before any glGen call, so a failed build leaves no buffers or textures behind and Draw
    // keeps returning early.
    if (!program_.Build(kVertex, kFragment, GlslDialect::Desktop330, error)) return false;
    screenUniform_ = program_.Uniform("uScreen");
    modeUniform_ = program_.Uniform("uMode");
    textureUniform_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales each byte from 0..255 to 0..1. On a little-endian machine the low byte comes
    // first in memory, so PackColor's red arrives as r.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Only the name is made here; Draw gives it storage once the atlas's revision or size differs
    // from the stored zeros.
    glGenTextures(1, &atlasTexture_);
    ready_ = true;
    return true;
}

void UiRenderer::BeginState(glm::ivec2 screen) {
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: alpha 0.5 over an opaque pixel gives 0.5
    // + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(screenUniform_, float(screen.x), float(screen.y));
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
}

void UiRenderer::Draw(const UiDrawList& list, Renderer& renderer, glm::ivec2 screen) {
    // A zero screen size would be a divisor in the vertex shader and in the camera viewport below.
    if (!ready_ || list.batches.empty() || screen.x <= 0 || screen.y <= 0) return;
    if (list.atlas && (list.atlas->revision() != atlasRevision_ || list.atlas->size() != atlasSize_)) {
        glBindTexture(GL_TEXTURE_2D, atlasTexture_);
        // Rows hold one byte per texel with no padding; the default alignment of 4 would skew an
        // atlas whose width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, list.atlas->size(), list.atlas->size(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     list.atlas->pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlasRevision_ = list.atlas->revision();
        atlasSize_ = list.atlas->size();
    }
    BeginState(screen);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    auto scissor = [&](const UiBatch& b) {
        if (!b.clipped) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        // Rounds outwards so partly covered edge pixels stay: x = 10.4 with width 5.2 ends at
        // 15.6, giving 10 to 16, a scissor 6 wide.
        const int x0 = int(std::floor(b.clip.x)), y0 = int(std::floor(b.clip.y));
        const int x1 = int(std::ceil(b.clip.x + b.clip.width)), y1 = int(std::ceil(b.clip.y + b.clip.height));
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    };
    for (const UiBatch& b : list.batches) {
        if (b.kind == UiBatchKind::Model) {
            Camera* camera = b.camera.Get();
            if (!camera || b.rect.empty()) continue;
            // The viewport is a fraction of the screen: a rect at x = 200, 400 wide, on an 800
            // pixel screen becomes 0.25 and 0.5. It stays set on the camera after the draw.
            camera->viewport = {b.rect.x / screen.x, b.rect.y / screen.y, b.rect.width / screen.x, b.rect.height / screen.y};
            glDisable(GL_SCISSOR_TEST);
            if (b.clipped) {
                const glm::ivec4 clip(int(b.clip.x), int(b.clip.y), int(b.clip.width), int(b.clip.height));
                renderer.DrawCamera(*camera, &clip);
            } else {
                renderer.DrawCamera(*camera);
            }
            // the camera's pass leaves its own state: take ours back
            BeginState(screen);
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
            continue;
        }
        if (b.indexCount == 0) continue;
        scissor(b);
        // These defaults also serve a Sprite batch whose texture handle gives null: it is drawn in
        // its plain vertex colour.
        GLuint texture = whiteTexture_;
        int mode = 0;
        if (b.kind == UiBatchKind::Glyphs) {
            texture = atlasTexture_;
            mode = 2;
        } else if (b.kind == UiBatchKind::Sprite) {
            if (Texture* t = b.sprite.Get()) {
                texture = renderer.resources().TextureId(*t);
                mode = 1;
            }
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(modeUniform_, mode);
        // The offset is in bytes, so firstIndex 6 becomes 24. Indices already count from the start
        // of the shared vertex buffer, so no base vertex is needed.
        glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(b.firstIndex) * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Depth writes must come back on, because glClear obeys the mask and would otherwise leave the
    // old depth values in place.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
