// Template JSON to field values: each kind's JSON shape, node ids looked up, and what a refused value is told.
#include "game/world/TemplateValue.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/world/TerrainJson.h"

using engine::FieldKind;
using engine::FieldValue;
using engine::Tracked;
using nlohmann::json;

namespace {

// An empty array passes, so callers that need a certain length must check the size themselves.
bool IsNumberList(const json& v) {
    if (!v.is_array()) return false;
    for (const json& e : v)
        if (!e.is_number()) return false;
    return true;
}

// A value in a one-line message; a short list of numbers is written out, as the tables write vectors.
std::string Brief(const json& v) {
    // Four is the length of the longest vector kind: [1, 2, 3] is spelled out in the message,
    // while a list of five numbers is left to JsonBrief.
    if (!IsNumberList(v) || v.size() > 4) return JsonBrief(v);
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + JsonBrief(v[i]);
    return out + "]";
}

// The reference kinds are worded by hand because the JSON holds node ids, while the field value
// itself holds object pointers.
std::string Expected(const engine::FieldInfo& field, const json& v) {
    if (field.kind == FieldKind::Reference) return "expected a node id (string) or null, got " + Brief(v);
    if (field.kind == FieldKind::References) return "expected a list of node ids, got " + Brief(v);
    return "expected " + field.Describe() + ", got " + Brief(v);
}

bool IsTextList(const json& v) {
    if (!v.is_array()) return false;
    for (const json& e : v)
        if (!e.is_string()) return false;
    return true;
}

template <class Vec>
std::optional<FieldValue> ReadVector(const json& v) {
    // The length must match exactly, with no padding or cutting: a Vec3 refuses both [1, 2] and
    // [1, 2, 3, 4].
    if (!IsNumberList(v) || v.size() != static_cast<size_t>(Vec::length())) return std::nullopt;
    Vec out;
    for (int i = 0; i < Vec::length(); ++i) {
        const double n = v[static_cast<size_t>(i)].get<double>();
        // a float cannot hold it (and converting would be undefined): no vector of the table holds it either
        if (!(std::fabs(n) <= std::numeric_limits<float>::max())) return std::nullopt;
        out[i] = static_cast<float>(n);
    }
    return FieldValue(out);
}

// The id must already be known to be a string, as get throws on other types; both callers check
// first. An empty lookup gives null, which lets Check run without a node tree.
Tracked* Node(const json& id, const NodeLookup& find) {
    engine::GameObject* node = find ? find(id.get<std::string>()) : nullptr;
    return node;
}

std::optional<FieldValue> ReadReferences(const json& v, const NodeLookup& find) {
    if (!IsTextList(v)) return std::nullopt;
    std::vector<Tracked*> nodes;
    nodes.reserve(v.size());
    // An unknown id stays in the list as null, so positions are kept: three ids with the middle
    // one unknown give three entries, the second null.
    for (const json& id : v) nodes.push_back(Node(id, find));
    return FieldValue(std::move(nodes));
}

std::optional<FieldValue> ReadShape(const engine::FieldInfo& field, const json& v, const NodeLookup& find) {
    // A value of the wrong shape breaks out to the nullopt at the end, which Read turns into a
    // message.
    switch (field.kind) {
        case FieldKind::Bool:
            if (v.is_boolean()) return FieldValue(v.get<bool>());
            break;
        case FieldKind::Int:
            // the table's range (its member's own type, a percent's 0..100) is checked on the value
            if (TerrainSchema::IsWholeNumberIn(v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()))
                return FieldValue(v.get<int64_t>());
            break;
        case FieldKind::Float:
            // is_number is also true for integers, so a template may write 3 for 3.0.
            if (v.is_number()) return FieldValue(v.get<double>());
            break;
        case FieldKind::Text:
        case FieldKind::Choice:
            // A Choice is read as plain text here; whether the text is one of the allowed choices
            // is not decided by this function.
            if (v.is_string()) return FieldValue(v.get<std::string>());
            break;
        case FieldKind::Texts:
            if (IsTextList(v)) return FieldValue(v.get<std::vector<std::string>>());
            break;
        case FieldKind::Vec2: return ReadVector<glm::vec2>(v);
        case FieldKind::Vec3: return ReadVector<glm::vec3>(v);
        case FieldKind::Vec4:
        // A colour needs all four components; three numbers without alpha are refused.
        case FieldKind::Colour: return ReadVector<glm::vec4>(v);
        case FieldKind::Reference:
            // A JSON null is a valid value holding a null pointer, which differs from nullopt,
            // meaning refused. The alternative is named explicitly so that nullptr cannot be taken
            // for another type of the variant.
            if (v.is_null()) return FieldValue(std::in_place_type<Tracked*>, nullptr);
            if (v.is_string()) return FieldValue(std::in_place_type<Tracked*>, Node(v, find));
            break;
        case FieldKind::References: return ReadReferences(v, find);
    }
    return std::nullopt;
}

}  // namespace

std::optional<FieldValue> TemplateValue::Read(const engine::FieldInfo& field, const json& v, const NodeLookup& find,
                                              std::string& problem) {
    std::optional<FieldValue> value = ReadShape(field, v, find);
    // problem is written only on failure; on success it keeps the caller's text, so callers pass
    // it in empty.
    if (!value) problem = Expected(field, v);
    return value;
}

// Tests the shape first and hands only a readable value to the field's own check. With no lookup
// every id reads as null, so an id that names no node is not reported here.
std::string TemplateValue::Check(const engine::FieldInfo& field, const json& v) {
    std::string problem;
    const std::optional<FieldValue> value = Read(field, v, nullptr, problem);
    return value ? field.Check(*value) : problem;
}

std::vector<std::string> TemplateValue::ReferencedIds(const engine::FieldInfo& field, const json& v) {
    std::vector<std::string> ids;
    if (field.kind == FieldKind::Reference && v.is_string()) ids.push_back(v.get<std::string>());
    // A list with even one entry that is not a string yields no ids at all. Duplicates are kept,
    // and a null reference adds nothing.
    if (field.kind == FieldKind::References && IsTextList(v))
        for (const json& e : v) ids.push_back(e.get<std::string>());
    return ids;
}
