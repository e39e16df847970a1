// The typed components a chunk template may carry: each type's fields, how a value is checked and how it is set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/world/WorldRefs.h"

namespace engine {
class Component;
class GameObject;
}

// What a field's JSON value must look like; also decides which checks the validator runs on it.
enum class FieldKind {
    boolean,
    integer,
    number,
    positive,  // a number above 0
    percent,   // a whole number 0..100
    text,
    texts,       // list of strings
    vec2,        // [x, y]
    vec3,        // [x, y, z]
    reference,   // the id of a node of the same template
    references,  // list of node ids
    itemKind,    // a TypeItems name
    barrierKind, // a TypeBarrier name
    fallingKind, // a TypeFalling name
    paths,       // list of {pointStart, pointEnd, speedFollow}
};

// Finds a node of the template being built by its id; null when there is none.
using NodeLookup = std::function<engine::GameObject*(std::string_view id)>;

struct FieldSchema {
    std::string name;
    FieldKind kind;
    std::function<void(engine::Component&, const nlohmann::json&, const NodeLookup&)> set;
};

struct ComponentSchema {
    std::string type;
    std::function<engine::Component*(engine::GameObject&)> add;
    std::vector<FieldSchema> fields;

    const FieldSchema* Field(std::string_view name) const;
};

class TerrainSchema {
public:
    TerrainSchema() = delete;

    // The largest magnitude of any number a template turns into a float: lengths, positions, scales, angles,
    // speeds and times. The shipped track stays under 300; 10000 leaves room to author while a float still
    // holds sums of thousands of such steps exactly enough, and nothing derived overflows.
    static constexpr int kMaxMagnitude = 10000;

    static const std::vector<ComponentSchema>& Components();
    static const ComponentSchema* Find(std::string_view type);

    // A finite number within kMaxMagnitude.
    static bool IsBoundedNumber(const nlohmann::json& v);
    // A whole number from lo to hi, read without wrapping whatever its size.
    static bool IsWholeNumberIn(const nlohmann::json& v, int64_t lo, int64_t hi);
    // Empty when the value fits the kind, else what is wrong and what would be accepted.
    static std::string CheckValue(FieldKind kind, const nlohmann::json& value);
    // The node ids a reference field's value names (empty for other kinds).
    static std::vector<std::string> ReferencedIds(FieldKind kind, const nlohmann::json& value);
    static const char* KindName(FieldKind kind);

    // Names accepted for the three enumerations, in value order.
    static const std::vector<std::string>& ItemKindNames();
    static const std::vector<std::string>& BarrierKindNames();
    static const std::vector<std::string>& FallingKindNames();
    // Value of a name in one of those lists, or -1.
    static int IndexOf(const std::vector<std::string>& names, std::string_view name);
};
