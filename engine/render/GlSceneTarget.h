// An offscreen colour and depth target for the 3D scene, drawn smaller than the window and scaled up to it.
#pragma once

#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/GlProgram.h"

namespace engine {

class GlSceneTarget {
public:
    GlSceneTarget() = default;
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;
    ~GlSceneTarget();

    // Builds the upscale shader; false with the driver's message when it does not compile.
    bool Init(GlslDialect dialect, std::string& error);

    // The size the scene is drawn at for a window of `window` pixels: each side times `scale` (0.25 to 1),
    // at least one pixel.
    static glm::ivec2 SceneSize(glm::ivec2 window, float scale);

    // Binds the target for drawing at `size`, remade when the size changed; false when the driver refused it.
    bool Bind(glm::ivec2 size);
    // Draws the target, filtered, over all of the framebuffer `window` (`size` pixels), clears its depth, and
    // leaves it bound.
    void ScaleUpTo(GLuint window, glm::ivec2 size);
    // Gives the driver's memory back (when the scene is drawn at full size again).
    void Release();

    glm::ivec2 size() const { return size_; }

private:
    GlProgram program_;
    GLuint vao_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;  // a texture, so the upscale can filter it
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace engine
