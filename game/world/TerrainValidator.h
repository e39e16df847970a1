// Checks a template set before any pool is built from it; every problem names its place and what is accepted.
#pragma once

#include <cstddef>
#include <cstdint>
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
    // Node levels below a template's root.
    static constexpr int kMaxDepth = 32;
    // Nodes one template builds, counting every repeated copy (the largest shipped chunk builds under 400).
    static constexpr int kMaxNodes = 20000;
    static constexpr int kMaxRepeat = 500;
    // Nodes the whole pool builds: every code of every scene is one chunk instance of its template's nodes.
    // The shipped track builds under 8000; the cap keeps a set's objects within a phone's frame and memory.
    static constexpr int kMaxPoolNodes = 100000;
    // Codes one scene lists; the shipped scenes list at most 20.
    static constexpr size_t kMaxCodesPerScene = 1000;
    // Memory of every palette texture together, at 4 bytes a pixel: one 4096 x 4096 texture, or about 140
    // times the shipped palette.
    static constexpr int64_t kMaxTextureBytes = int64_t{64} << 20;
    // Problems listed for one set; a set past this many is refused all the same.
    static constexpr size_t kMaxProblems = 100;

    // Every problem of the set (up to kMaxProblems); empty when it may be used.
    static std::vector<std::string> Validate(const TerrainSet& set);
    // The problems of one template alone (palette materials are looked up in `palette`).
    static std::vector<std::string> ValidateTemplate(const std::string& name, const nlohmann::json& doc,
                                                     const nlohmann::json& palette);
    // The one line a refused set is reported with, by the game and by the package tool alike: the first
    // problem and how many more there are.
    static std::string Refusal(const std::vector<std::string>& problems);

private:
    struct TemplateResult {
        std::vector<std::string> problems;
        // Nodes the template builds with its repeats, counted up to just past kMaxNodes.
        int64_t nodes = 0;
    };
    static TemplateResult CheckTemplate(const std::string& name, const nlohmann::json& doc,
                                        const nlohmann::json& palette);
    static void CheckPalette(const nlohmann::json& palette, std::vector<std::string>& problems);
};
