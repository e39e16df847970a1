// Reads a template's JSON value as a value of an engine field table's kind; references are written as node ids.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldInfo.h"
#include "game/world/TerrainSchema.h"

class TemplateValue {
public:
    TemplateValue() = delete;

    // The value as the field's table takes it, or none with `problem` saying what would be accepted when the
    // JSON has no value of the field's kind. Node ids are looked up with `find` (an id it does not know, or no
    // `find`, reads as none); the field's range is left to the table's check.
    static std::optional<engine::FieldValue> Read(const engine::FieldInfo& field, const nlohmann::json& v,
                                                  const NodeLookup& find, std::string& problem);
    // Empty when the JSON is a value the field accepts, else what is wrong and what would be accepted; node ids
    // are not looked up (see ReferencedIds).
    static std::string Check(const engine::FieldInfo& field, const nlohmann::json& v);
    // The node ids a reference field's value names (empty for other kinds).
    static std::vector<std::string> ReferencedIds(const engine::FieldInfo& field, const nlohmann::json& v);
};
