// A linked GL shader program with its uniform locations looked up once.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/ShaderSource.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure returns false and fills `error` with the driver's log.
    bool Build(std::string_view vertexBody, std::string_view fragmentBody, GlslDialect dialect, std::string& error);
    bool valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the shader does not use.
    GLint Uniform(const char* name);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine
