// The scene's offscreen target: a colour texture and a depth renderbuffer, stretched over the window by one quad.
#include "engine/render/GlSceneTarget.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps an offscreen picture of the scene and stretches it over another framebuffer. Init comes
// first, because Bind returns false without a valid program. After that the order is Bind, draw
// the scene, ScaleUpTo. Bind reuses its GL objects while the size stays the same, and Release
// zeroes their names so that a later Bind makes them again.
GlSceneTarget::~GlSceneTarget() {
    Release();
    glDeleteVertexArrays(1, &vao_);
}

bool GlSceneTarget::Init(GlslDialect dialect, std::string& error) {
    if (!program_.Build(ShaderSource::UpscaleVertex(), ShaderSource::UpscaleFragment(), dialect, error)) return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

glm::ivec2 GlSceneTarget::SceneSize(glm::ivec2 window, float scale) {
    // The finite check comes first because clamp would let a NaN through. A window of 1281 by 720
    // at 0.5 gives 641 by 360, as lround takes 640.5 away from zero; a side of 0 becomes 1.
    const float s = std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.25f, 1.0f);
    auto side = [s](int n) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(n) * s))); };
    return {side(window.x), side(window.y)};
}

bool GlSceneTarget::Bind(glm::ivec2 size) {
    if (!program_.valid()) return false;
    if (size != size_ || !framebuffer_) {
        Release();
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and this texture has none, so it would be
        // incomplete without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        size_ = size;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Also resets size_ and the names, so the next Bind tries again instead of reusing a
            // refused framebuffer.
            Release();
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void GlSceneTarget::ScaleUpTo(GLuint window, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    glViewport(0, 0, size.x, size.y);
    // A scissor left on would cut both the depth clear and the quad.
    glDisable(GL_SCISSOR_TEST);
    // the quad fills every colour pixel; the depth is cleared for the overlays' own cameras, first, while the
    // window's frame is still empty, where a clear costs a software driver nothing
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    glUniform1i(program_.Uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glUseProgram(0);
    // the state the overlays expect on entry
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

void GlSceneTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    size_ = glm::ivec2(0);
}

}  // namespace engine
