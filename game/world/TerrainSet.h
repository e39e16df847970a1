// A terrain template set as read from disk: the palette, the chunk templates in package order and the scenes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

enum class SceneFamily { normal, bonus, temple };

struct TerrainSceneDef {
    std::string name;
    SceneFamily family = SceneFamily::normal;
    // Chunk codes in track order.
    std::vector<std::string> codes;
};

struct TerrainTemplateDef {
    // The file stem (directory form) or the key in the package; what listNameTerrain holds.
    std::string name;
    nlohmann::json doc;
};

struct TerrainSet {
    int version = 0;
    // {"textures": {...}, "materials": {...}}
    nlohmann::json palette = nlohmann::json::object();
    std::vector<TerrainTemplateDef> templates;
    std::vector<TerrainSceneDef> scenes;

    // Scene indexes of one family, in scene order.
    std::vector<int> ScenesOf(SceneFamily family) const;
    std::vector<std::string> TemplateNames() const;
};

// A set, or the one reason it could not be read. A set that reads may still be refused by the validator.
struct TerrainLoadResult {
    std::optional<TerrainSet> set;
    std::string error;
};

class TerrainLoader {
public:
    TerrainLoader() = delete;

    static constexpr const char* kScenesFile = "scenes.json";
    static constexpr const char* kPaletteFile = "palette.json";
    static constexpr const char* kChunksFolder = "chunks";
    static constexpr const char* kTemplateEnding = ".json";
    // Larger packages are refused before they are parsed: the shipped one is under 2 MB, so 16 MB leaves room
    // for far more track while its parsed form stays a modest share of a phone's memory. Folder files are read
    // under the content reader's cap for JSON files.
    static constexpr size_t kMaxPackageBytes = 16u << 20;

    // dir/scenes.json, dir/palette.json and dir/chunks/<name>.json for each name the scenes file lists. Every
    // file goes through the content reader; an error names the file and the place in it.
    static TerrainLoadResult LoadDirectory(const std::filesystem::path& dir);
    // dir/scenes.json alone: the scene list and template names, without the templates.
    static TerrainLoadResult LoadScenes(const std::filesystem::path& dir);
    // One package file as written by the package tool.
    static TerrainLoadResult LoadPackage(const std::filesystem::path& file);
    // Package text from anywhere (a file, a download); `name` heads the error.
    static TerrainLoadResult ParsePackage(std::string_view text, const std::string& name = "terrain package");
    // The package text of a set (the tool's output; ParsePackage reads it back).
    static std::string WritePackage(const TerrainSet& set);

    // Template names become file names, so only letters, digits, '_' and '-' are taken.
    static bool IsSafeName(std::string_view name);
    static std::optional<SceneFamily> FamilyFromName(std::string_view name);
    static const char* FamilyName(SceneFamily family);
};
