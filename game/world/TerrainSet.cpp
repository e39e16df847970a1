// Reading a template set from a content folder or from one package file, and writing the package.
#include "game/world/TerrainSet.h"

#include <fstream>
#include <sstream>

#include "game/world/TerrainJson.h"

using nlohmann::json;

namespace {

// Turns JSON text into a TerrainSet and back. Folder and package loading share one path: text is
// read under a size cap and parsed, and its scenes document fills the scenes and the ordered list
// of template names. Only then are template documents attached, since that list decides which ones
// are looked up. Helpers report through a bool and an error string, and a loader hands over its
// set only after the last step has succeeded. WritePackage builds the form that ParsePackage
// reads.
constexpr const char* kScenesFormat = "terrain-scenes";
constexpr const char* kPackageFormat = "terrain-package";

// Reads a whole file; false with a message when it cannot be read or is too large.
bool ReadText(const std::filesystem::path& path, std::string& out, std::string& error) {
    // The error_code overload reports a missing file through ec instead of throwing, and asking
    // for the size first keeps an oversized file out of memory.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path.filename().string();
        return false;
    }
    // The cap applies to each file on its own: 64 << 20 = 67108864 bytes, and a file of exactly
    // that size still passes.
    if (size > TerrainLoader::kMaxPackageBytes) {
        error = path.filename().string() + " is larger than the allowed " +
                std::to_string(TerrainLoader::kMaxPackageBytes) + " bytes";
        return false;
    }
    // Binary mode hands over the bytes as stored, with no line-end translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.filename().string();
        return false;
    }
    // An empty file gives empty text and counts as read; the JSON parser is what rejects it.
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

bool ParseJson(std::string_view text, const std::string& what, json& out, std::string& error) {
    try {
        // parse throws on malformed text, so out keeps its former value when this returns false.
        out = json::parse(text.begin(), text.end());
        return true;
    } catch (const json::exception& e) {
        error = what + " is not valid JSON: " + e.what();
        return false;
    }
}

// The scenes document: format, version, template names and scenes.
bool ReadScenes(const json& doc, TerrainSet& set, std::string& error) {
    if (!doc.is_object() || JsonText(doc, "format", "") != kScenesFormat) {
        error = std::string("the scenes document must be an object with \"format\": \"") + kScenesFormat + "\"";
        return false;
    }
    if (doc.contains("version")) {
        if (!doc["version"].is_number_integer()) {
            error = "\"version\" must be a whole number";
            return false;
        }
        set.version = doc["version"].get<int>();
    }
    // A missing key becomes a null json, which fails the array test below, so absent and wrongly
    // typed lists share one message. The contains test is required because operator[] on a const
    // json must not be given a missing key.
    const json& names = doc.contains("templates") ? doc["templates"] : json();
    if (!names.is_array()) {
        error = "the scenes document needs \"templates\": a list of template names";
        return false;
    }
    for (const json& n : names) {
        // Names are checked before they are stored because LoadDirectory builds file paths from
        // them.
        if (!n.is_string() || !TerrainLoader::IsSafeName(n.get<std::string>())) {
            error = "template name " + n.dump() + " is not accepted: use letters, digits, '_' and '-' only";
            return false;
        }
        // The null document is a placeholder until the loader attaches the real one. List order
        // becomes template order, and repeated names are kept.
        set.templates.push_back({n.get<std::string>(), json()});
    }
    const json& scenes = doc.contains("scenes") ? doc["scenes"] : json();
    if (!scenes.is_array()) {
        error = "the scenes document needs \"scenes\": a list of {\"name\", \"family\", \"codes\"}";
        return false;
    }
    for (const json& s : scenes) {
        TerrainSceneDef def;
        // A scene is stored only once it is complete, so the count so far is this scene's index:
        // the first is "scene 0".
        const std::string label = "scene " + std::to_string(set.scenes.size());
        if (!s.is_object() || !s.contains("codes") || !s["codes"].is_array()) {
            error = label + " needs \"codes\": a list of chunk codes";
            return false;
        }
        def.name = JsonText(s, "name", label);
        auto family = TerrainLoader::FamilyFromName(JsonText(s, "family", "normal"));
        if (!family) {
            error = label + ": \"family\" must be \"normal\", \"bonus\" or \"temple\"";
            return false;
        }
        def.family = *family;
        for (const json& c : s["codes"]) {
            if (!c.is_string()) {
                error = label + ": every code must be a string";
                return false;
            }
            def.codes.push_back(c.get<std::string>());
        }
        set.scenes.push_back(std::move(def));
    }
    return true;
}

}  // namespace

// For families normal, bonus, normal, asking for normal gives {0, 2}; a family without scenes
// gives an empty list.
std::vector<int> TerrainSet::ScenesOf(SceneFamily family) const {
    std::vector<int> out;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].family == family) out.push_back(static_cast<int>(i));
    return out;
}

std::vector<std::string> TerrainSet::TemplateNames() const {
    std::vector<std::string> out;
    for (const TerrainTemplateDef& t : templates) out.push_back(t.name);
    return out;
}

// Plain character ranges keep the result independent of the locale. A name such as "../x" fails at
// its first dot, so no accepted name can step out of the chunks folder. The limit is 64 bytes.
bool TerrainLoader::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The match is exact and case-sensitive: "Normal" gives nullopt, which ReadScenes reports. A new
// family needs a line here and a case in FamilyName.
std::optional<SceneFamily> TerrainLoader::FamilyFromName(std::string_view name) {
    if (name == "normal") return SceneFamily::normal;
    if (name == "bonus") return SceneFamily::bonus;
    if (name == "temple") return SceneFamily::temple;
    return std::nullopt;
}

const char* TerrainLoader::FamilyName(SceneFamily family) {
    switch (family) {
        case SceneFamily::bonus: return "bonus";
        case SceneFamily::temple: return "temple";
        default: return "normal";
    }
}

TerrainLoadResult TerrainLoader::LoadDirectory(const std::filesystem::path& dir) {
    TerrainLoadResult result;
    TerrainSet set;
    std::string text;
    json doc;
    // The chain stops at the first failure, so result.error holds that step's message.
    if (!ReadText(dir / kScenesFile, text, result.error) || !ParseJson(text, kScenesFile, doc, result.error) ||
        !ReadScenes(doc, set, result.error))
        return result;
    // The palette file is optional; without it the set keeps its default empty object.
    const auto palettePath = dir / kPaletteFile;
    if (std::filesystem::exists(palettePath)) {
        if (!ReadText(palettePath, text, result.error) || !ParseJson(text, kPaletteFile, set.palette, result.error))
            return result;
    }
    for (TerrainTemplateDef& t : set.templates) {
        const std::string file = t.name + kTemplateEnding;
        if (!ReadText(dir / kChunksFolder / file, text, result.error) ||
            !ParseJson(text, std::string(kChunksFolder) + "/" + file, t.doc, result.error))
            return result;
    }
    result.set = std::move(set);
    return result;
}

TerrainLoadResult TerrainLoader::LoadPackage(const std::filesystem::path& file) {
    TerrainLoadResult result;
    std::string text;
    if (!ReadText(file, text, result.error)) return result;
    return ParsePackage(text);
}

TerrainLoadResult TerrainLoader::ParsePackage(std::string_view text) {
    TerrainLoadResult result;
    // Checked here as well because callers may pass text that never went through ReadText.
    if (text.size() > kMaxPackageBytes) {
        result.error = "the package is larger than the allowed size";
        return result;
    }
    json doc;
    if (!ParseJson(text, "the package", doc, result.error)) return result;
    if (!doc.is_object() || JsonText(doc, "format", "") != kPackageFormat) {
        result.error = std::string("not a terrain package: expected \"format\": \"") + kPackageFormat + "\"";
        return result;
    }
    if (!doc.contains("version") || !doc["version"].is_number_integer()) {
        result.error = "the package needs a whole-number \"version\"";
        return result;
    }
    TerrainSet set;
    if (!doc.contains("scenes") || !ReadScenes(doc["scenes"], set, result.error)) {
        // An empty error means the key was missing and ReadScenes never ran; otherwise its own
        // message is kept.
        if (result.error.empty()) result.error = "the package holds no scenes document";
        return result;
    }
    // Must follow ReadScenes, so that the package's version replaces the one in the scenes
    // document.
    set.version = doc["version"].get<int>();
    if (doc.contains("palette")) set.palette = doc["palette"];
    const json& templates = doc.contains("templates") ? doc["templates"] : json();
    if (!templates.is_object()) {
        result.error = "the package needs \"templates\": an object of template name to template";
        return result;
    }
    // Order comes from the scenes document's list. Entries of the templates object that the list
    // does not name are ignored.
    for (TerrainTemplateDef& t : set.templates) {
        auto it = templates.find(t.name);
        if (it == templates.end()) {
            result.error = "the package lists template \"" + t.name + "\" but does not hold it";
            return result;
        }
        t.doc = *it;
    }
    result.set = std::move(set);
    return result;
}

std::string TerrainLoader::WritePackage(const TerrainSet& set) {
    json scenes = {{"format", kScenesFormat}, {"version", set.version}};
    scenes["templates"] = set.TemplateNames();
    scenes["scenes"] = json::array();
    for (const TerrainSceneDef& s : set.scenes)
        scenes["scenes"].push_back({{"name", s.name}, {"family", FamilyName(s.family)}, {"codes", s.codes}});
    // A json object sorts its keys, so the order of the templates survives only in the name list
    // written above.
    json templates = json::object();
    for (const TerrainTemplateDef& t : set.templates) templates[t.name] = t.doc;
    json doc = {{"format", kPackageFormat},
                {"version", set.version},
                {"palette", set.palette},
                {"scenes", scenes},
                {"templates", templates}};
    return doc.dump(1) + "\n";
}
