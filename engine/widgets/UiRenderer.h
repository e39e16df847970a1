// Draws a widget draw list over the 3D frame: batched quads with scissors, the glyph atlas, and cameras
// drawn into widget rects in between.
#pragma once

#include <cstdint>
#include <string>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "engine/render/GlProgram.h"

namespace engine {

class Renderer;
class UiDrawList;

class UiRenderer {
public:
    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    // Needs a current GL context; false with the driver's message when the shader does not build.
    bool Init(std::string& error);
    void Draw(const UiDrawList& list, Renderer& renderer, glm::ivec2 screen);

private:
    void BeginState(glm::ivec2 screen);

    GlProgram program_;
    GLint screenUniform_ = -1, modeUniform_ = -1, textureUniform_ = -1;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLuint atlasTexture_ = 0, whiteTexture_ = 0;
    uint64_t atlasRevision_ = 0;
    int atlasSize_ = 0;
    bool ready_ = false;
};

}  // namespace engine
