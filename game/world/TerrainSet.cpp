// Reading a template set from a content folder or from one package file, and writing the package.
#include "game/world/TerrainSet.h"

#include <cstdint>
#include <limits>

#include "engine/platform/ContentFile.h"
#include "game/world/TerrainJson.h"

using nlohmann::json;

namespace {

// The tag of a scenes document. A folder's scenes file carries it at its top; a package carries
// kPackageFormat at its top and nests the same kind of document under "scenes", so ReadScenes
// serves both forms. WritePackage emits the constants the readers compare with, so changing one
// makes existing content of that kind unreadable.
constexpr const char* kScenesFormat = "terrain-scenes";
constexpr const char* kPackageFormat = "terrain-package";

// One file of a template folder through the content reader; its error names the file and the place.
bool ReadJsonFile(const std::filesystem::path& path, json& out, std::string& error) {
    return engine::ContentFile::ReadJson(path, out, error);
}

// A version is a whole number from 0 to the largest int: anything else would wrap when it is stored.
bool ReadVersion(const json& v, int& out) {
    if (!v.is_number_integer()) return false;
    // The parser stores a non-negative integer as unsigned and a negative one as signed, so the
    // upper bound is tested on the first and the sign on the second. 2147483647 passes; 2147483648
    // and -1 are refused, and so is 1.0, which is a float to the library.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                               : v.get<int64_t>() < 0)
        return false;
    out = static_cast<int>(v.get<int64_t>());
    return true;
}

// The scenes document: format, version, template names and scenes.
bool ReadScenes(const json& doc, TerrainSet& set, std::string& error) {
    // Entries are appended to `set` as they pass, so after a false return it may be half filled;
    // both callers then drop it.
    if (!doc.is_object() || JsonText(doc, "format", "") != kScenesFormat) {
        error = std::string("the scenes document must be an object with \"format\": \"") + kScenesFormat + "\"";
        return false;
    }
    if (doc.contains("version") && !ReadVersion(doc["version"], set.version)) {
        error = "\"version\" must be a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max());
        return false;
    }
    // A missing key becomes a null json, which fails the is_array test, so absent and mistyped
    // lists share one message. The conditional yields a temporary, which the const reference keeps
    // alive.
    const json& names = doc.contains("templates") ? doc["templates"] : json();
    if (!names.is_array()) {
        error = "the scenes document needs \"templates\": a list of template names";
        return false;
    }
    for (const json& n : names) {
        if (!n.is_string() || !TerrainLoader::IsSafeName(n.get<std::string>())) {
            error = "template name " + JsonBrief(n) + " is not accepted: use letters, digits, '_' and '-' only";
            return false;
        }
        // The document stays null for now: LoadDirectory fills it from a file and ParsePackage
        // from the package, while LoadScenes leaves it so. A repeated name is kept here and
        // reported by TerrainValidator::Validate.
        set.templates.push_back({n.get<std::string>(), json()});
    }
    const json& scenes = doc.contains("scenes") ? doc["scenes"] : json();
    if (!scenes.is_array()) {
        error = "the scenes document needs \"scenes\": a list of {\"name\", \"family\", \"codes\"}";
        return false;
    }
    for (const json& s : scenes) {
        TerrainSceneDef def;
        // The scene's index, taken before it is appended: the third scene is "scene 2". It heads
        // the errors and doubles as the name of a scene that gives none.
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

bool TerrainLoader::IsSafeName(std::string_view name) {
    // The length counts bytes, and bytes outside ASCII match none of the ranges below. With '.'
    // and '/' refused too, dir/chunks/<name>.json stays directly in the chunks folder: "A01_b-2"
    // passes, "../x" fails on its first character.
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<SceneFamily> TerrainLoader::FamilyFromName(std::string_view name) {
    // The match is exact and case-sensitive. FamilyName returns these same strings, so the two
    // must change together or a written package will not read back.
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
    TerrainLoadResult result = LoadScenes(dir);
    if (!result.set) return result;
    TerrainSet set = std::move(*result.set);
    // Moving from the optional leaves it engaged; without the reset, the early returns below would
    // hand back a set beside an error.
    result.set.reset();
    const auto palettePath = dir / kPaletteFile;
    std::error_code ec;
    // The palette file is optional: when it is absent the set keeps its default empty object. With
    // the error_code overload a file system failure counts as absent instead of throwing. A file
    // that exists but does not read fails the whole load.
    if (std::filesystem::exists(palettePath, ec) && !ReadJsonFile(palettePath, set.palette, result.error)) return result;
    for (TerrainTemplateDef& t : set.templates)
        if (!ReadJsonFile(dir / kChunksFolder / (t.name + kTemplateEnding), t.doc, result.error)) return result;
    result.set = std::move(set);
    return result;
}

TerrainLoadResult TerrainLoader::LoadScenes(const std::filesystem::path& dir) {
    TerrainLoadResult result;
    TerrainSet set;
    json doc;
    if (!ReadJsonFile(dir / kScenesFile, doc, result.error)) return result;
    if (!ReadScenes(doc, set, result.error)) {
        result.error = (dir / kScenesFile).string() + ": " + result.error;
        return result;
    }
    result.set = std::move(set);
    return result;
}

TerrainLoadResult TerrainLoader::LoadPackage(const std::filesystem::path& file) {
    TerrainLoadResult result;
    std::string text;
    if (!engine::ContentFile::Read(file, kMaxPackageBytes, text, result.error)) return result;
    return ParsePackage(text, file.string());
}

TerrainLoadResult TerrainLoader::ParsePackage(std::string_view text, const std::string& name) {
    TerrainLoadResult result;
    // LoadPackage already hands this cap to the file reader; it is tested again because text may
    // also arrive here directly. Exactly 16777216 bytes still pass.
    if (text.size() > kMaxPackageBytes) {
        result.error = name + ": larger than the " + std::to_string(kMaxPackageBytes) + " bytes a package may hold";
        return result;
    }
    json doc;
    if (!engine::ContentFile::ParseJson(text, name, doc, result.error)) return result;
    if (!doc.is_object() || JsonText(doc, "format", "") != kPackageFormat) {
        result.error = name + ": not a terrain package: expected \"format\": \"" + kPackageFormat + "\"";
        return result;
    }
    TerrainSet set;
    if (!doc.contains("version") || !ReadVersion(doc["version"], set.version)) {
        result.error = name + ": the package needs a \"version\" from 0 to " +
                       std::to_string(std::numeric_limits<int>::max());
        return result;
    }
    // ReadScenes overwrites set.version when the nested document has its own, so the package's
    // number is saved here and put back afterwards. With 7 outside and 5 inside, the set ends at
    // 7.
    const int version = set.version;
    if (!doc.contains("scenes") || !ReadScenes(doc["scenes"], set, result.error)) {
        result.error = name + ": " + (result.error.empty() ? "the package holds no scenes document" : result.error);
        return result;
    }
    set.version = version;
    if (doc.contains("palette")) set.palette = std::move(doc["palette"]);
    const auto templates = doc.find("templates");
    if (templates == doc.end() || !templates->is_object()) {
        result.error = name + ": the package needs \"templates\": an object of template name to template";
        return result;
    }
    // The listed names drive the loop, so templates keep the order of the scenes document, and
    // entries of "templates" that no name lists are ignored.
    for (TerrainTemplateDef& t : set.templates) {
        auto it = templates->find(t.name);
        if (it == templates->end()) {
            result.error = name + ": the package lists template \"" + t.name + "\" but does not hold it";
            return result;
        }
        t.doc = std::move(*it);
    }
    result.set = std::move(set);
    return result;
}

std::string TerrainLoader::WritePackage(const TerrainSet& set) {
    json scenes = {{"format", kScenesFormat}, {"version", set.version}};
    // This list carries the template order, which the "templates" object below cannot: the
    // library's default object sorts its keys.
    scenes["templates"] = set.TemplateNames();
    scenes["scenes"] = json::array();
    for (const TerrainSceneDef& s : set.scenes)
        scenes["scenes"].push_back({{"name", s.name}, {"family", FamilyName(s.family)}, {"codes", s.codes}});
    json templates = json::object();
    for (const TerrainTemplateDef& t : set.templates) templates[t.name] = t.doc;
    json doc = {{"format", kPackageFormat},
                {"version", set.version},
                {"palette", set.palette},
                {"scenes", scenes},
                {"templates", templates}};
    // Sorted keys and a fixed one-space indent give equal sets the same text. dump throws on a
    // string that is not valid UTF-8.
    return doc.dump(1) + "\n";
}
