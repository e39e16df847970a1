// Checks a template set before any pool is built from it; every problem names its place and what is accepted.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct TerrainSet;

class TerrainValidator {
public:
    TerrainValidator() = delete;

    // Node keys a template may use.
    static const std::vector<std::string>& NodeKeys();
    static const std::vector<std::string>& MeshNames();
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxNodes = 20000;
    static constexpr int kMaxRepeat = 500;

    // Every problem of the set; empty when it may be used.
    static std::vector<std::string> Validate(const TerrainSet& set);
    // The problems of one template alone (palette materials are looked up in `palette`).
    static std::vector<std::string> ValidateTemplate(const std::string& name, const nlohmann::json& doc,
                                                     const nlohmann::json& palette);
};
