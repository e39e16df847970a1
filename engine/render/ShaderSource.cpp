// The shader texts. Only what GLSL ES 3.00 also has: explicit attribute and output locations,
// no uniform blocks, no double types, no gl_VertexID tricks beyond integer maths.
#include "engine/render/ShaderSource.h"

namespace engine {

namespace {

// The world bend, shared by the mesh and particle shaders; uBend = bend x, bend y (pre-scaled), bias x, bias y.
constexpr std::string_view kBend = R"(
uniform vec3 uEye;
uniform vec4 uBend;
vec3 BendWorld(vec3 p) {
    float d = p.z - uEye.z;
    vec2 k = max(vec2(d) - uBend.zw, vec2(0.0));
    return p + vec3(uBend.x * k.x * k.x, uBend.y * k.y * k.y, 0.0);
}
)";

// Linear fog: uFog = start, end, 1 when on.
constexpr std::string_view kFog = R"(
uniform vec4 uFogColor;
uniform vec3 uFog;
float FogVisibility(float distance) {
    if (uFog.z < 0.5) return 1.0;
    return clamp((uFog.y - distance) / max(uFog.y - uFog.x, 0.0001), 0.0, 1.0);
}
)";

// Lighting and fog are worked out per vertex: the low-poly meshes have flat facets lit by one
// directional light, so per-pixel work would change nothing visible and cost a software driver dearly.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iParams;

uniform mat4 uViewProj;
uniform vec4 uTexST;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uEmission;
uniform float uUnlit;

out vec2 vUv;
out vec4 vColor;
out float vFog;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec3 world = (model * vec4(aPosition, 1.0)).xyz;
    // the inverse transpose of rotation x scale, without a matrix inverse per vertex
    vec3 s2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (aNormal / max(s2, vec3(1e-8))));
    vec4 base = aColor * iColor;
    float diffuse = max(dot(n, uLightDir), 0.0) * iParams.x;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uLightColor * diffuse);
    vColor = vec4(mix(lit, base.rgb, uUnlit) + uEmission, base.a);
    world = BendWorld(world);
    vFog = FogVisibility(length(world - uEye));
    vUv = aUv * uTexST.xy + uTexST.zw;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Built twice: with MAIN_TEXTURE for textured materials, and without, so plain colours never reach a sampler
// (a software driver runs both sides of a branch on a uniform, and every lookup costs it dearly).
constexpr std::string_view kMeshFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vFog;

uniform sampler2D uMainTex;
uniform vec4 uFogColor;

layout(location = 0) out vec4 fragColor;

void main() {
    vec4 color = vColor;
#ifdef MAIN_TEXTURE
    color *= texture(uMainTex, vUv);
#endif
    fragColor = vec4(mix(uFogColor.rgb, color.rgb, vFog), color.a);
}
)";

// The corners come from gl_VertexID alone, so no vertex attributes are read. Vertices 0, 1 and 2
// land at (-1, -1), (3, -1) and (-1, 3), which reaches past the screen edge at 1 and covers every
// pixel. With z equal to w the depth is 1, the usual clear value, so a strict less-than depth test
// would reject the sky. The fragment shader takes xyz / w as a direction without subtracting the
// eye, so uInvViewProj has to leave out the camera's position.
constexpr std::string_view kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec4 vRay;
void main() {
    // one triangle that covers the screen, at the far plane
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    // the view ray, undivided: it interpolates linearly across the screen and is divided per pixel
    vRay = uInvViewProj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Cheap forms on purpose (square roots and repeated squares instead of pow): the sky covers a third
// of the screen, and software drivers shade every one of those pixels.
constexpr std::string_view kSkyFragment = R"(
in vec4 vRay;

uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
uniform vec4 uCloudColor;
uniform vec2 uTurn;  // cosine and sine of the clouds' turn, worked out once a frame
uniform sampler2D uClouds;
uniform vec3 uSunDir;
uniform vec3 uSunColor;

layout(location = 0) out vec4 fragColor;

void main() {
    vec3 dir = normalize(vRay.xyz / vRay.w);
    float up = dir.y;
    vec3 color;
    if (up >= 0.0) color = mix(uHorizon.rgb, uTop.rgb, sqrt(up));
    else color = mix(uHorizon.rgb, uGround.rgb, clamp(-up * 3.0, 0.0, 1.0));
    if (up > 0.0) {
        // clouds on a flat layer overhead, turned about the vertical axis by the rotation
        float c = uTurn.x, s = uTurn.y;
        vec2 layer = vec2(c * dir.x - s * dir.z, s * dir.x + c * dir.z) / (up + 0.08);
        float n = texture(uClouds, layer * 0.06).r;
        float cover = smoothstep(0.48, 0.72, n) * smoothstep(0.0, 0.3, up);
        color = mix(color, uCloudColor.rgb, cover * uCloudColor.a);
    }
    float sun = max(dot(dir, uSunDir), 0.0);
    float s2 = sun * sun, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8;
    color += uSunColor * (smoothstep(0.9986, 0.9993, sun) * 1.5 + s16 * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

// Builds a square facing along uRight and uUp around each particle. The attributes hold the
// centre, size and colour, so they must stay the same for all four vertices while gl_VertexID
// picks the corner. With size 2, corner (1, 0) sits 1 unit right and 1 unit down from the centre.
// Only the centre is bent, which keeps the square flat and unskewed, and the fog distance is taken
// from that bent centre, so the whole particle fades evenly.
constexpr std::string_view kParticleVertex = R"(
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;

uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;

out vec2 vUv;
out vec4 vColor;
out float vDistance;

void main() {
    // a four-corner strip: (0, 0), (1, 0), (0, 1), (1, 1)
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vec3 centre = BendWorld(iPositionSize.xyz);
    vec3 world = centre + (uRight * (corner.x - 0.5) + uUp * (corner.y - 0.5)) * iPositionSize.w;
    vUv = corner;
    vColor = iColor;
    vDistance = length(centre - uEye);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Fog lowers alpha here instead of mixing in the fog colour, so a distant particle fades out and
// shows what lies behind it: alpha 0.8 at visibility 0.25 becomes 0.2. This relies on the particle
// being blended by its alpha.
constexpr std::string_view kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vDistance;

uniform sampler2D uMainTex;

layout(location = 0) out vec4 fragColor;

void main() {
    vec4 c = vColor * texture(uMainTex, vUv);
    fragColor = vec4(c.rgb, c.a * FogVisibility(vDistance));
}
)";

// The scaled-down scene stretched over the window: a quad as two triangles and one filtered lookup, the form
// software drivers copy fastest (an axis-aligned rectangle with a plain texture).
constexpr std::string_view kUpscaleVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kUpscaleFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// GLSL needs functions and uniforms declared before their use, so callers pass the shared pieces
// first and the main body last.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

}  // namespace

// GLSL accepts nothing but blanks and comments ahead of the version line, so the bodies carry none
// and it is put in front here. ES has no default float precision in fragment shaders, which would
// not compile without the precision line.
std::string ShaderSource::WithVersion(std::string_view body, GlslDialect dialect) {
    std::string head = dialect == GlslDialect::Desktop330
                           ? "#version 330 core\n"
                           : "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
    return head + std::string(body);
}

std::string_view ShaderSource::MeshVertex() {
    static const std::string s = Join(kBend, kFog, kMeshVertex);
    return s;
}
std::string_view ShaderSource::MeshFragment(bool textured) {
    static const std::string withTexture = Join("#define MAIN_TEXTURE\n", kMeshFragment);
    return textured ? std::string_view(withTexture) : kMeshFragment;
}
std::string_view ShaderSource::SkyVertex() { return kSkyVertex; }
std::string_view ShaderSource::SkyFragment() { return kSkyFragment; }
std::string_view ShaderSource::UpscaleVertex() { return kUpscaleVertex; }
std::string_view ShaderSource::UpscaleFragment() { return kUpscaleFragment; }
std::string_view ShaderSource::ParticleVertex() {
    static const std::string s = Join(kBend, kParticleVertex);
    return s;
}
std::string_view ShaderSource::ParticleFragment() {
    static const std::string s = Join(kFog, kParticleFragment);
    return s;
}

}  // namespace engine
