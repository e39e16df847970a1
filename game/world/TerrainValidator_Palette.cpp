// The palette's checks: texture recipes and their total memory, and materials.
#include "game/world/TerrainValidator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"
#include "game/world/TerrainJson.h"
#include "game/world/TerrainSchema.h"

using nlohmann::json;

namespace {

// Side of a texture recipe that does not say: the builder's default.
constexpr int64_t kDefaultTextureSize = 64;
// Upper limit of a recipe's whole-number fields. As a size it gives 4096 * 4096 * 4 = 67108864
// bytes, exactly kMaxTextureBytes, so a single texture cannot pass the total and the product stays
// far inside int64_t.
constexpr int64_t kLargestTextureValue = 4096;

bool IsNumberList(const json& v, size_t lo, size_t hi) {
    // Both ends count: 3 and 4 take a colour with or without alpha, 2 and 2 take exactly a pair.
    if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
    for (const json& e : v)
        if (!TerrainSchema::IsBoundedNumber(e)) return false;
    return true;
}

// Checks one texture recipe; returns the bytes it takes (0 when it is refused).
int64_t CheckTexture(const std::string& name, const json& t, std::vector<std::string>& problems) {
    static const std::vector<std::string> kinds = {"stripes", "checks", "windows", "noise"};
    static const std::vector<std::string> textureKeys = {"kind", "size", "count", "cells", "columns", "rows",
                                                         "a", "b", "lit", "diagonal", "seed"};
    const std::string where = "palette texture \"" + name + "\": ";
    // A missing kind is refused as well, since the fallback is not in the list. Returning here
    // leaves the recipe's other fields unreported until its kind is accepted.
    if (!t.is_object() || !ListContains(kinds, JsonText(t, "kind", ""))) {
        problems.push_back(where + "\"kind\" must be one of: " + JoinNames(kinds));
        return 0;
    }
    bool ok = true;
    for (const auto& [key, value] : t.items()) {
        std::string problem;
        // Unknown keys are caught first, so the last branch can take what is left as whole
        // numbers: size, count, cells, columns, rows and seed. A key added to textureKeys lands
        // there too unless it gets a branch of its own.
        if (!ListContains(textureKeys, key))
            problem = "unknown field \"" + key + "\"; accepted: " + JoinNames(textureKeys);
        else if ((key == "a" || key == "b" || key == "lit") && !IsNumberList(value, 3, 4))
            problem = "\"" + key + "\" must be [r, g, b] or [r, g, b, a]";
        else if (key == "diagonal" && !value.is_boolean())
            problem = "\"diagonal\" must be true or false";
        else if (key != "kind" && key != "a" && key != "b" && key != "lit" && key != "diagonal" &&
                 !TerrainSchema::IsWholeNumberIn(value, 0, kLargestTextureValue))
            problem = "\"" + key + "\" must be a whole number 0.." + std::to_string(kLargestTextureValue);
        if (problem.empty()) continue;
        problems.push_back(where + problem);
        // The loop goes on after a bad field, so one run lists them all, with at most one problem
        // for each.
        ok = false;
    }
    // `ok` guards the read: only then is "size" known to be a whole number, and get throws on a
    // string. A size of 256 gives 262144 bytes; the default 64 gives 16384.
    const int64_t size = t.contains("size") && ok ? t["size"].get<int64_t>() : kDefaultTextureSize;
    return ok ? size * size * 4 : 0;
}

void CheckMaterial(const std::string& name, const json& m, const json& textures, std::vector<std::string>& problems) {
    static const std::vector<std::string> materialKeys = {"color", "shader", "emission", "texture", "tiling",
                                                          "doubleSided", "transparent"};
    const std::string where = "palette material \"" + name + "\": ";
    if (!m.is_object()) {
        problems.push_back(where + "must be an object such as {\"color\": [r, g, b]}");
        return;
    }
    for (const auto& [key, value] : m.items()) {
        // No field is required, so {} passes. "shader" is compared as json, so a value that is not
        // a string differs from both names and is refused. "texture" tests is_string before get,
        // which would throw on other types, and looks only for the entry's presence: CheckTexture
        // has judged the recipe itself.
        if (!ListContains(materialKeys, key)) problems.push_back(where + "unknown field \"" + key + "\"; accepted: " + JoinNames(materialKeys));
        else if ((key == "color" || key == "emission") && !IsNumberList(value, 3, 4))
            problems.push_back(where + "\"" + key + "\" must be [r, g, b] or [r, g, b, a]");
        else if (key == "shader" && value != "lit" && value != "unlit")
            problems.push_back(where + "\"shader\" must be \"lit\" or \"unlit\"");
        else if (key == "tiling" && !IsNumberList(value, 2, 2)) problems.push_back(where + "\"tiling\" must be [x, y]");
        else if ((key == "doubleSided" || key == "transparent") && !value.is_boolean())
            problems.push_back(where + "\"" + key + "\" must be true or false");
        else if (key == "texture" && (!value.is_string() || !textures.contains(value.get<std::string>())))
            problems.push_back(where + "texture " + JsonBrief(value) + " is not in the palette's textures");
    }
}

}  // namespace

void TerrainValidator::CheckPalette(const json& palette, std::vector<std::string>& problems) {
    if (!palette.is_object()) {
        problems.push_back("the palette must be an object with \"textures\" and \"materials\"");
        return;
    }
    // first, so that nothing below copies a palette nested past the content reader's cap
    if (engine::ContentFile::Depth(palette) > engine::ContentFile::kMaxJsonDepth) {
        problems.push_back("the palette nests deeper than " + std::to_string(engine::ContentFile::kMaxJsonDepth) + " levels");
        return;
    }
    // Unknown keys and mistyped parts are reported without ending the check, so the entries below
    // are still examined in the same run.
    for (const auto& [key, value] : palette.items())
        if (key != "textures" && key != "materials")
            problems.push_back("palette: unknown field \"" + key + "\"; accepted: textures, materials");
    for (const char* part : {"textures", "materials"})
        if (palette.contains(part) && !palette[part].is_object())
            problems.push_back(std::string("palette: \"") + part + "\" must be an object of name to entry");
    // Held in a named local because items() only refers to the object it is called on, and a
    // temporary would be gone before the loop ran. The material checks look names up in the same
    // object.
    const json textures = JsonObject(palette, "textures");
    int64_t textureBytes = 0;
    // A refused recipe adds 0, so the total covers accepted ones only. Two textures of 4096 by
    // 4096 come to 134217728 bytes and are over the limit.
    for (const auto& [name, t] : textures.items()) textureBytes += CheckTexture(name, t, problems);
    if (textureBytes > kMaxTextureBytes)
        problems.push_back("palette: the textures take " + std::to_string(textureBytes) + " bytes, more than the " +
                           std::to_string(kMaxTextureBytes) + " allowed (4 bytes a pixel); use smaller sizes");
    const json materials = JsonObject(palette, "materials");
    for (const auto& [name, m] : materials.items()) CheckMaterial(name, m, textures, problems);
}
