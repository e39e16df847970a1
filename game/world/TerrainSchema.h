// The typed components a chunk template may carry: each type's field table, and the fields only templates have.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldSet.h"

namespace engine {
class Component;
class GameObject;
}

// Finds a node of the template being built by its id; null when there is none.
using NodeLookup = std::function<engine::GameObject*(std::string_view id)>;

// A field whose value the engine's tables cannot hold (a list of structs): checked and set from its JSON.
struct TemplateField {
    std::string name;
    // Empty when the JSON value is accepted, else what is wrong and what would be accepted.
    std::function<std::string(const nlohmann::json&)> check;
    // Given only values `check` accepted.
    std::function<void(engine::Component&, const nlohmann::json&)> set;
};

struct ComponentSchema {
    std::string type;
    // The component's own field table, as a validator reads it without an instance.
    const engine::FieldSet* table = nullptr;
    std::function<engine::Component*(engine::GameObject&)> add;
    // Sets a table field of a component `add` made, as FieldTable::Set does: empty, or why it was refused.
    std::function<std::string(engine::Component&, std::string_view, const engine::FieldValue&)> set;
    std::vector<TemplateField> templateFields;

    const TemplateField* TemplateOnly(std::string_view name) const;
    // Every field a template may name: the table's, then the template-only ones.
    std::vector<std::string> FieldNames() const;
    // "PlaneFly has no field "x"; its fields: ...", in the tables' own words.
    std::string UnknownField(std::string_view name) const;
};

class TerrainSchema {
public:
    TerrainSchema() = delete;

    // The largest magnitude of any number a template turns into a float: lengths, positions, scales, angles,
    // speeds and times. The shipped track stays under 300; 10000 leaves room to author while a float still
    // holds sums of thousands of such steps exactly enough, and nothing derived overflows.
    static constexpr int kMaxMagnitude = 10000;

    // What the tables of template components accept: any number within kMaxMagnitude; one above 0 (lengths,
    // times); a whole-number chance from 0 to 100.
    static engine::FieldRange Number();
    static engine::FieldRange Positive();
    static engine::FieldRange Percent();

    static const std::vector<ComponentSchema>& Components();
    static const ComponentSchema* Find(std::string_view type);

    // A finite number within kMaxMagnitude.
    static bool IsBoundedNumber(const nlohmann::json& v);
    // A whole number from lo to hi, read without wrapping whatever its size.
    static bool IsWholeNumberIn(const nlohmann::json& v, int64_t lo, int64_t hi);

    // Names accepted for the three enumerations, in value order.
    static const std::vector<std::string>& ItemKindNames();
    static const std::vector<std::string>& BarrierKindNames();
    static const std::vector<std::string>& FallingKindNames();
};
