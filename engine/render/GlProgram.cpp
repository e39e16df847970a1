// Shader compilation and linking.
#include "engine/render/GlProgram.h"

#include <vector>

namespace engine {

namespace {

// Compiles two shader bodies under a dialect's version header, links them and caches uniform
// locations by name. A failure at any stage puts the driver's log in the error string and releases
// the GL objects made so far. Build must succeed before Uniform can find anything.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One zeroed byte is the minimum, so the text stays terminated even when the driver reports no
    // log.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(std::string_view vertexBody, std::string_view fragmentBody, GlslDialect dialect,
                      std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, ShaderSource::WithVersion(vertexBody, dialect), error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, ShaderSource::WithVersion(fragmentBody, dialect), error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only flags an attached shader for deletion, so both live on until the program itself is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(program);
        return false;
    }
    // The old program is replaced only after a successful link, so a failed rebuild leaves it
    // usable. Its cached locations do not apply to the new one.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    uniforms_.clear();
    return true;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name);
    // A location of -1 is cached too, so absent names are not queried again.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace engine
