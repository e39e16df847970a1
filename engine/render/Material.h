// A material: a shader kind, named colour, float and texture properties, blending; copies for single renderers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind : uint8_t {
    Lit,       // directional light, ambient and fog
    Unlit,     // its colour as it is, with fog
    Sky,       // the sky behind everything: gradient, clouds and sun, turned by "_Rotation"
    Particle,  // billboards of particle systems
};

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

// Property names the shaders read. "_Color" tints everything; "_MainTex" with "_MainTex_ST"
// (x, y scale and z, w offset of UVs); "_Emission" adds light of its own. Sky: "_Color" (top),
// "_HorizonColor", "_GroundColor", "_CloudColor", "_MainTex" (cloud noise), "_Rotation" (degrees).
class Material : public Tracked {
public:
    explicit Material(std::string name = {}, ShaderKind shader = ShaderKind::Lit);
    // A copy has the same properties and its own identity (handles to the original stay on the original).
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ShaderKind shader() const { return shader_; }
    void SetShader(ShaderKind s) { shader_ = s; ++revision_; }

    void SetColor(std::string_view property, const glm::vec4& value);
    // White when the property was never set.
    glm::vec4 GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasFloat(std::string_view property) const;
    void SetTexture(std::string_view property, Handle<Texture> texture);
    Texture* GetTexture(std::string_view property) const;

    // "_Color", read every frame by the renderer, kept apart for speed.
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& value) { SetColor("_Color", value); }
    Texture* mainTexture() const { return mainTexture_.Get(); }

    // Takes every property, the shader and blending of another material, keeping this one's name and identity.
    void CopyPropertiesFrom(const Material& other);

    BlendMode blend() const { return blend_; }
    void SetBlend(BlendMode b) { blend_ = b; ++revision_; }
    bool transparent() const { return blend_ != BlendMode::Opaque; }
    bool doubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool d) { doubleSided_ = d; ++revision_; }
    uint64_t revision() const { return revision_; }

    const std::vector<std::pair<std::string, glm::vec4>>& colors() const { return colors_; }
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }

private:
    std::string name_;
    ShaderKind shader_;
    BlendMode blend_ = BlendMode::Opaque;
    bool doubleSided_ = false;
    glm::vec4 color_{1.0f};
    Handle<Texture> mainTexture_;
    std::vector<std::pair<std::string, glm::vec4>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Handle<Texture>>> textures_;
    uint64_t revision_ = 1;
};

}  // namespace engine
