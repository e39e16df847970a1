// The template set's checks: node shape, component fields, references, the palette and the scenes' codes.
#include "game/world/TerrainValidator.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "game/world/TerrainJson.h"

#include "engine/core/Layers.h"
#include "game/core/GameLayers.h"
#include "game/world/TerrainSchema.h"
#include "game/world/TerrainSet.h"

using nlohmann::json;

namespace {

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    for (const std::string& s : list)
        if (s == value) return true;
    return false;
}

bool IsNumberList(const json& v, size_t lo, size_t hi) {
    if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
    for (const json& e : v)
        if (!e.is_number()) return false;
    return true;
}

const std::vector<std::string>& ColliderKeys() {
    static const std::vector<std::string> keys = {"shape", "trigger", "size", "center", "radius", "height"};
    return keys;
}

// One template's walk: ids, references, node count and problems.
struct TemplateCheck {
    std::string name;
    const json& palette;
    std::vector<std::string>& problems;
    std::set<std::string> ids;
    std::vector<std::pair<std::string, std::string>> references;  // id, where it is named
    int nodes = 0;
    int terrainInfos = 0;

    void Problem(const std::string& where, const std::string& what) {
        problems.push_back("template \"" + name + "\", " + where + ": " + what);
    }

    bool HasMaterial(const std::string& material) const {
        return palette.is_object() && palette.contains("materials") && palette["materials"].is_object() &&
               palette["materials"].contains(material);
    }

    void CheckCollider(const std::string& where, const json& c) {
        if (!c.is_object()) {
            Problem(where, "\"collider\" must be an object such as {\"shape\": \"box\"}");
            return;
        }
        for (const auto& [key, value] : c.items())
            if (!Contains(ColliderKeys(), key))
                Problem(where, "unknown collider field \"" + key + "\"; accepted: " + Join(ColliderKeys()));
        const std::string shape = JsonText(c, "shape", "");
        if (shape != "box" && shape != "sphere" && shape != "capsule")
            Problem(where, "collider \"shape\" must be \"box\", \"sphere\" or \"capsule\"");
        if (c.contains("trigger") && !c["trigger"].is_boolean()) Problem(where, "collider \"trigger\" must be true or false");
        for (const char* key : {"size", "center"})
            if (c.contains(key) && !TerrainSchema::CheckValue(FieldKind::vec3, c[key]).empty())
                Problem(where, std::string("collider \"") + key + "\" must be [x, y, z]");
        for (const char* key : {"radius", "height"})
            if (c.contains(key) && !TerrainSchema::CheckValue(FieldKind::positive, c[key]).empty())
                Problem(where, std::string("collider \"") + key + "\" must be a number above 0");
    }

    void CheckComponent(const std::string& where, const json& c, std::set<std::string>& seen, bool isRoot) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Problem(where, "each component is an object with a \"type\"");
            return;
        }
        const std::string type = c["type"].get<std::string>();
        const ComponentSchema* schema = TerrainSchema::Find(type);
        if (!schema) {
            std::vector<std::string> types;
            for (const ComponentSchema& s : TerrainSchema::Components()) types.push_back(s.type);
            Problem(where, "unknown component type \"" + type + "\"; accepted: " + Join(types));
            return;
        }
        if (!seen.insert(type).second) Problem(where, "component " + type + " appears twice on the node");
        if (type == "TerrainInformation") {
            ++terrainInfos;
            if (!isRoot) Problem(where, "TerrainInformation belongs on the root node only");
        }
        for (const auto& [key, value] : c.items()) {
            if (key == "type") continue;
            const FieldSchema* field = schema->Field(key);
            if (!field) {
                std::vector<std::string> names;
                for (const FieldSchema& f : schema->fields) names.push_back(f.name);
                Problem(where, type + " has no field \"" + key + "\"; accepted: " + Join(names));
                continue;
            }
            if (std::string e = TerrainSchema::CheckValue(field->kind, value); !e.empty()) {
                Problem(where, type + "." + key + ": " + e);
                continue;
            }
            for (const std::string& id : TerrainSchema::ReferencedIds(field->kind, value))
                references.emplace_back(id, where + ", " + type + "." + key);
        }
    }

    void CheckNode(const json& node, const std::string& path, int depth) {
        if (++nodes > TerrainValidator::kMaxNodes) {
            if (nodes == TerrainValidator::kMaxNodes + 1)
                Problem(path, "more than " + std::to_string(TerrainValidator::kMaxNodes) + " nodes");
            return;
        }
        if (!node.is_object()) {
            Problem(path, "a node must be an object");
            return;
        }
        std::string where = path;
        if (node.contains("id")) {
            if (!node["id"].is_string() || node["id"].get<std::string>().empty()) {
                Problem(path, "\"id\" must be a non-empty string");
            } else {
                const std::string id = node["id"].get<std::string>();
                where = "node \"" + id + "\"";
                if (!ids.insert(id).second) Problem(where, "the id is used by another node of the template");
            }
        }
        for (const auto& [key, value] : node.items())
            if (!Contains(TerrainValidator::NodeKeys(), key))
                Problem(where, "unknown node field \"" + key + "\"; accepted: " + Join(TerrainValidator::NodeKeys()));
        for (const char* key : {"name", "tag"})
            if (node.contains(key) && !node[key].is_string()) Problem(where, std::string("\"") + key + "\" must be a string");
        for (const char* key : {"position", "rotation", "scale"})
            if (node.contains(key) && !TerrainSchema::CheckValue(FieldKind::vec3, node[key]).empty())
                Problem(where, std::string("\"") + key + "\" must be [x, y, z]");
        if (node.contains("active") && !node["active"].is_boolean()) Problem(where, "\"active\" must be true or false");
        if (node.contains("layer")) {
            const json& layer = node["layer"];
            if (!layer.is_string() || engine::Layers::NameToLayer(layer.get<std::string>()) < 0)
                Problem(where, "\"layer\" must be one of: Default, ZRN-Hero, ZRN-Terrain, ZRN-Barrier, ZRN-Night");
        }
        if (node.contains("mesh") &&
            (!node["mesh"].is_string() || !Contains(TerrainValidator::MeshNames(), node["mesh"].get<std::string>())))
            Problem(where, "\"mesh\" must be one of: " + Join(TerrainValidator::MeshNames()));
        CheckMaterials(where, node);
        if (node.contains("collider")) CheckCollider(where, node["collider"]);
        if (node.contains("repeat")) CheckRepeat(where, node["repeat"], path == "root");
        if (node.contains("components")) {
            if (!node["components"].is_array()) {
                Problem(where, "\"components\" must be a list");
            } else {
                std::set<std::string> seen;
                for (const json& c : node["components"]) CheckComponent(where, c, seen, path == "root");
            }
        }
        if (!node.contains("children")) return;
        if (!node["children"].is_array()) {
            Problem(where, "\"children\" must be a list of nodes");
            return;
        }
        if (depth >= TerrainValidator::kMaxDepth) {
            Problem(where, "nodes nest deeper than " + std::to_string(TerrainValidator::kMaxDepth) + " levels");
            return;
        }
        size_t i = 0;
        for (const json& child : node["children"]) CheckNode(child, where + " > child " + std::to_string(i++), depth + 1);
    }

    void CheckMaterials(const std::string& where, const json& node) {
        std::vector<std::string> names;
        if (node.contains("material")) {
            if (!node["material"].is_string()) Problem(where, "\"material\" must be a palette material name");
            else names.push_back(node["material"].get<std::string>());
        }
        if (node.contains("materials")) {
            if (!TerrainSchema::CheckValue(FieldKind::texts, node["materials"]).empty())
                Problem(where, "\"materials\" must be a list of palette material names");
            else
                for (const json& m : node["materials"]) names.push_back(m.get<std::string>());
        }
        for (const std::string& m : names)
            if (!HasMaterial(m)) Problem(where, "material \"" + m + "\" is not in the palette");
    }

    void CheckRepeat(const std::string& where, const json& r, bool isRoot) {
        if (isRoot) Problem(where, "the root node cannot repeat");
        if (!r.is_object() || !r.contains("count") || !r["count"].is_number_integer() || r["count"].get<int64_t>() < 1 ||
            r["count"].get<int64_t>() > TerrainValidator::kMaxRepeat)
            Problem(where, "\"repeat\" must be {\"count\": 1.." + std::to_string(TerrainValidator::kMaxRepeat) +
                               ", \"step\": [x, y, z]}");
        else if (!r.contains("step") || !TerrainSchema::CheckValue(FieldKind::vec3, r["step"]).empty())
            Problem(where, "\"repeat\" needs \"step\": [x, y, z]");
        else
            for (const auto& [key, value] : r.items())
                if (key != "count" && key != "step") Problem(where, "unknown repeat field \"" + key + "\"");
    }

    void CheckReferences() {
        for (const auto& [id, where] : references)
            if (!ids.count(id)) Problem(where, "refers to node \"" + id + "\", which the template does not have");
    }
};

void CheckPalette(const json& palette, std::vector<std::string>& problems) {
    if (!palette.is_object()) {
        problems.push_back("the palette must be an object with \"textures\" and \"materials\"");
        return;
    }
    for (const auto& [key, value] : palette.items())
        if (key != "textures" && key != "materials")
            problems.push_back("palette: unknown field \"" + key + "\"; accepted: textures, materials");
    for (const char* part : {"textures", "materials"})
        if (palette.contains(part) && !palette[part].is_object())
            problems.push_back(std::string("palette: \"") + part + "\" must be an object of name to entry");
    static const std::vector<std::string> kinds = {"stripes", "checks", "windows", "noise"};
    static const std::vector<std::string> textureKeys = {"kind", "size", "count", "cells", "columns", "rows",
                                                         "a", "b", "lit", "diagonal", "seed"};
    const json textures = JsonObject(palette, "textures");
    for (const auto& [name, t] : textures.items()) {
        const std::string where = "palette texture \"" + name + "\": ";
        if (!t.is_object() || !Contains(kinds, JsonText(t, "kind", ""))) {
            problems.push_back(where + "\"kind\" must be one of: " + Join(kinds));
            continue;
        }
        for (const auto& [key, value] : t.items()) {
            if (!Contains(textureKeys, key)) problems.push_back(where + "unknown field \"" + key + "\"; accepted: " + Join(textureKeys));
            else if ((key == "a" || key == "b" || key == "lit") && !IsNumberList(value, 3, 4))
                problems.push_back(where + "\"" + key + "\" must be [r, g, b] or [r, g, b, a]");
            else if (key == "diagonal" && !value.is_boolean()) problems.push_back(where + "\"diagonal\" must be true or false");
            else if (key != "kind" && key != "a" && key != "b" && key != "lit" && key != "diagonal" &&
                     (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 4096))
                problems.push_back(where + "\"" + key + "\" must be a whole number 0..4096");
        }
    }
    static const std::vector<std::string> materialKeys = {"color", "shader", "emission", "texture", "tiling",
                                                          "doubleSided", "transparent"};
    const json materials = JsonObject(palette, "materials");
    for (const auto& [name, m] : materials.items()) {
        const std::string where = "palette material \"" + name + "\": ";
        if (!m.is_object()) {
            problems.push_back(where + "must be an object such as {\"color\": [r, g, b]}");
            continue;
        }
        for (const auto& [key, value] : m.items()) {
            if (!Contains(materialKeys, key)) problems.push_back(where + "unknown field \"" + key + "\"; accepted: " + Join(materialKeys));
            else if ((key == "color" || key == "emission") && !IsNumberList(value, 3, 4))
                problems.push_back(where + "\"" + key + "\" must be [r, g, b] or [r, g, b, a]");
            else if (key == "shader" && value != "lit" && value != "unlit")
                problems.push_back(where + "\"shader\" must be \"lit\" or \"unlit\"");
            else if (key == "tiling" && !IsNumberList(value, 2, 2)) problems.push_back(where + "\"tiling\" must be [x, y]");
            else if ((key == "doubleSided" || key == "transparent") && !value.is_boolean())
                problems.push_back(where + "\"" + key + "\" must be true or false");
            else if (key == "texture" && (!value.is_string() || !textures.contains(value.get<std::string>())))
                problems.push_back(where + "texture " + value.dump() + " is not in the palette's textures");
        }
    }
}

// The root's TerrainInformation of a template, or null.
const json* RootTerrainInfo(const json& doc) {
    if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) return nullptr;
    const json& root = doc["root"];
    if (!root.contains("components") || !root["components"].is_array()) return nullptr;
    for (const json& c : root["components"])
        if (c.is_object() && JsonText(c, "type", "") == "TerrainInformation") return &c;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& TerrainValidator::NodeKeys() {
    static const std::vector<std::string> keys = {"id", "name", "tag", "layer", "active", "position", "rotation", "scale",
                                                  "mesh", "material", "materials", "collider", "components", "children",
                                                  "repeat"};
    return keys;
}

const std::vector<std::string>& TerrainValidator::MeshNames() {
    static const std::vector<std::string> names = {"box", "ramp", "cylinder", "sphere", "capsule", "plane"};
    return names;
}

std::vector<std::string> TerrainValidator::ValidateTemplate(const std::string& name, const json& doc,
                                                            const json& palette) {
    GameLayers::Register();
    std::vector<std::string> problems;
    TemplateCheck check{name, palette, problems, {}, {}, 0, 0};
    if (!doc.is_object() || JsonText(doc, "format", "") != "terrain-chunk") {
        check.Problem("document", "must be an object with \"format\": \"terrain-chunk\"");
        return problems;
    }
    for (const auto& [key, value] : doc.items())
        if (key != "format" && key != "root" && key != "note")
            check.Problem("document", "unknown field \"" + key + "\"; accepted: format, root, note");
    if (!doc.contains("root") || !doc["root"].is_object()) {
        check.Problem("document", "needs \"root\": the chunk's root node");
        return problems;
    }
    check.CheckNode(doc["root"], "root", 0);
    check.CheckReferences();
    if (check.terrainInfos == 0)
        check.Problem("root", "the root node needs a TerrainInformation component (codeTerrain, lengthTerrain)");
    return problems;
}

std::vector<std::string> TerrainValidator::Validate(const TerrainSet& set) {
    std::vector<std::string> problems;
    CheckPalette(set.palette, problems);

    // code -> template name, and each template's alternatives
    std::map<std::string, std::string> codeOwner;
    std::map<std::string, std::vector<std::string>> alternatives;
    std::set<std::string> names;
    for (const TerrainTemplateDef& t : set.templates) {
        if (!TerrainLoader::IsSafeName(t.name))
            problems.push_back("template name \"" + t.name + "\" is not accepted: use letters, digits, '_' and '-' only");
        if (!names.insert(t.name).second) problems.push_back("template \"" + t.name + "\" is listed twice");
        for (std::string& p : ValidateTemplate(t.name, t.doc, set.palette)) problems.push_back(std::move(p));
        const json* info = RootTerrainInfo(t.doc);
        if (!info) continue;
        const std::string code = JsonText(*info, "codeTerrain", "A00");
        auto [it, fresh] = codeOwner.emplace(code, t.name);
        if (!fresh)
            problems.push_back("template \"" + t.name + "\": code \"" + code + "\" is already the code of template \"" +
                               it->second + "\"; every template needs its own codeTerrain");
        if (info->contains("listTerrainRan") && (*info)["listTerrainRan"].is_array())
            for (const json& alt : (*info)["listTerrainRan"])
                if (alt.is_string()) alternatives[code].push_back(alt.get<std::string>());
    }
    for (const auto& [code, alts] : alternatives)
        for (const std::string& alt : alts)
            if (!codeOwner.count(alt))
                problems.push_back("template \"" + codeOwner[code] + "\": alternative \"" + alt +
                                   "\" is the code of no template");

    if (set.scenes.empty()) problems.push_back("the set has no scenes");
    if (set.ScenesOf(SceneFamily::normal).empty()) problems.push_back("the set needs at least one normal scene");
    for (size_t i = 0; i < set.scenes.size(); ++i) {
        const TerrainSceneDef& scene = set.scenes[i];
        const std::string where = "scene " + std::to_string(i) + " (\"" + scene.name + "\"): ";
        if (scene.codes.empty()) problems.push_back(where + "has no codes");
        for (const std::string& code : scene.codes) {
            if (!codeOwner.count(code)) {
                problems.push_back(where + "code \"" + code + "\" has no template");
                continue;
            }
            auto alts = alternatives.find(code);
            if (alts == alternatives.end()) continue;
            for (const std::string& alt : alts->second)
                if (codeOwner.count(alt) && !Contains(scene.codes, alt))
                    problems.push_back(where + "chunk \"" + code + "\" names alternative \"" + alt +
                                       "\", which is missing from this scene's codes (alternatives are taken from the "
                                       "scene's own instances)");
        }
    }
    return problems;
}
