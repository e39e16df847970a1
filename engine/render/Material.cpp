// Material properties, looked up by name in short lists.
#include "engine/render/Material.h"

namespace engine {

namespace {
// Scans linearly and returns a pointer to the value inside the list, so a setter can write through
// it; a const list gives a pointer to const. The pointer holds only until the list next grows.
template <class List>
auto* FindProperty(List& list, std::string_view name) {
    for (auto& entry : list)
        if (entry.first == name) return &entry.second;
    // decltype does not evaluate front(), so an empty list is fine here. The cast gives null the
    // same type as the other return, which the deduced return type requires.
    return static_cast<decltype(&list.front().second)>(nullptr);
}
}  // namespace

Material::Material(std::string name, ShaderKind shader) : name_(std::move(name)), shader_(shader) {}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (auto* v = FindProperty(colors_, property)) *v = value;
    else colors_.emplace_back(std::string(property), value);
    // color() reads this copy instead of the list, so both must change together.
    if (property == "_Color") color_ = value;
    ++revision_;
}

glm::vec4 Material::GetColor(std::string_view property) const {
    const auto* v = FindProperty(colors_, property);
    return v ? *v : glm::vec4(1.0f);
}

bool Material::HasColor(std::string_view property) const { return FindProperty(colors_, property) != nullptr; }

void Material::SetFloat(std::string_view property, float value) {
    if (auto* v = FindProperty(floats_, property)) *v = value;
    else floats_.emplace_back(std::string(property), value);
    ++revision_;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const auto* v = FindProperty(floats_, property);
    // The fallback stands in only for a missing entry; a stored 0 is returned as 0.
    return v ? *v : fallback;
}

bool Material::HasFloat(std::string_view property) const { return FindProperty(floats_, property) != nullptr; }

void Material::SetTexture(std::string_view property, Handle<Texture> texture) {
    if (auto* v = FindProperty(textures_, property)) *v = texture;
    else textures_.emplace_back(std::string(property), texture);
    if (property == "_MainTex") mainTexture_ = texture;
    ++revision_;
}

Texture* Material::GetTexture(std::string_view property) const {
    const auto* v = FindProperty(textures_, property);
    return v ? v->Get() : nullptr;
}

void Material::CopyPropertiesFrom(const Material& other) {
    if (&other == this) return;
    shader_ = other.shader_;
    blend_ = other.blend_;
    doubleSided_ = other.doubleSided_;
    // The two cached values are copied along with the lists, or color() and mainTexture() would
    // disagree with the named properties.
    color_ = other.color_;
    mainTexture_ = other.mainTexture_;
    colors_ = other.colors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
    // Bumped rather than copied from the other material, so this material's count only moves
    // forward and a change shows as a new number.
    ++revision_;
}

}  // namespace engine
