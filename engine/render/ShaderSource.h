// GLSL bodies of the renderer's shaders, written once for GLSL 3.30 and GLSL ES 3.00.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class GlslDialect { Desktop330, Es300 };

class ShaderSource {
public:
    // Puts the version line (and for ES the precision lines) before a body.
    static std::string WithVersion(std::string_view body, GlslDialect dialect);

    static std::string_view MeshVertex();
    // `textured`: the form that multiplies by the material's main texture.
    static std::string_view MeshFragment(bool textured = true);
    static std::string_view SkyVertex();
    static std::string_view SkyFragment();
    static std::string_view ParticleVertex();
    static std::string_view ParticleFragment();
    static std::string_view UpscaleVertex();
    static std::string_view UpscaleFragment();
};

}  // namespace engine
