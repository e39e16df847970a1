// One template's checks: node shape, component fields, references, repeats and how many nodes it builds.
#include "game/world/TerrainValidator.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/platform/ContentFile.h"
#include "game/core/GameLayers.h"
#include "game/world/TemplateValue.h"
#include "game/world/TerrainJson.h"
#include "game/world/TerrainSchema.h"

using nlohmann::json;

namespace {

// Walks one template's JSON from its root node down and turns each broken rule into a line of text
// in a shared problem list. CheckTemplate first tests the document as a whole, then CheckNode
// recurses through the children, calling the field, component and repeat checks on the way. A
// TemplateCheck carries the state of that walk: the ids met, the references still to be resolved
// and two counters. References are compared with the ids after the walk, so CheckReferences has to
// follow CheckNode. Most problems do not stop the checking, so one pass can report several.
const std::vector<std::string>& ColliderKeys() {
    static const std::vector<std::string> keys = {"shape", "trigger", "size", "center", "radius", "height"};
    return keys;
}

// Wraps a kind and a range in a FieldInfo, so that plain node values can go through
// TemplateValue::Check like component fields.
engine::FieldInfo NodeField(engine::FieldKind kind, engine::FieldRange range = {}) {
    engine::FieldInfo field;
    field.kind = kind;
    field.range = range;
    return field;
}

// What a node's own values accept, checked as the component tables check theirs.
const engine::FieldInfo& Vec3Field() {
    static const engine::FieldInfo field = NodeField(engine::FieldKind::Vec3, TerrainSchema::Number());
    return field;
}

const engine::FieldInfo& PositiveField() {
    static const engine::FieldInfo field = NodeField(engine::FieldKind::Float, TerrainSchema::Positive());
    return field;
}

const engine::FieldInfo& TextsField() {
    static const engine::FieldInfo field = NodeField(engine::FieldKind::Texts);
    return field;
}

// Counts only up to just past the cap, so that nested repeats can never overflow the sum.
int64_t Capped(int64_t n) {
    // A result of kMaxNodes + 1 therefore means "too many" and is no exact count.
    return std::min<int64_t>(n, TerrainValidator::kMaxNodes + 1);
}

// One template's walk: ids, references, node count and problems.
struct TemplateCheck {
    std::string name;
    const json& palette;
    // Refers to the result's own list, so a problem added during the walk is already in what
    // CheckTemplate returns.
    std::vector<std::string>& problems;
    // Filled while walking and complete once the root's CheckNode call has returned.
    std::set<std::string> ids;
    std::vector<std::pair<std::string, std::string>> references;  // id, where it is named
    // Nodes as written in the document, each counted once whatever its repeat says; the built
    // count is CheckNode's return value.
    int nodes = 0;
    // Counts the component on whichever node it sits, not just on the root.
    int terrainInfos = 0;

    void Problem(const std::string& where, const std::string& what) {
        problems.push_back("template \"" + name + "\", " + where + ": " + what);
    }

    bool HasMaterial(const std::string& material) const {
        // The order matters: operator[] on a const json needs the key to exist, so each lookup
        // comes after its contains test.
        return palette.is_object() && palette.contains("materials") && palette["materials"].is_object() &&
               palette["materials"].contains(material);
    }

    // Apart from a collider that is no object, a problem here does not end the checks, so a wrong
    // shape and a wrong size are both reported.
    void CheckCollider(const std::string& where, const json& c) {
        if (!c.is_object()) {
            Problem(where, "\"collider\" must be an object such as {\"shape\": \"box\"}");
            return;
        }
        for (const auto& [key, value] : c.items())
            if (!ListContains(ColliderKeys(), key))
                Problem(where, "unknown collider field \"" + key + "\"; accepted: " + JoinNames(ColliderKeys()));
        const std::string shape = JsonText(c, "shape", "");
        if (shape != "box" && shape != "sphere" && shape != "capsule")
            Problem(where, "collider \"shape\" must be \"box\", \"sphere\" or \"capsule\"");
        if (c.contains("trigger") && !c["trigger"].is_boolean()) Problem(where, "collider \"trigger\" must be true or false");
        for (const char* key : {"size", "center"})
            if (c.contains(key))
                if (std::string e = TemplateValue::Check(Vec3Field(), c[key]); !e.empty())
                    Problem(where, std::string("collider \"") + key + "\": " + e);
        for (const char* key : {"radius", "height"})
            if (c.contains(key))
                if (std::string e = TemplateValue::Check(PositiveField(), c[key]); !e.empty())
                    Problem(where, std::string("collider \"") + key + "\": " + e);
    }

    // The caller passes the same seen set for each component of one node, which is how a second
    // component of the same type is noticed.
    void CheckComponent(const std::string& where, const json& c, std::set<std::string>& seen, bool isRoot) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Problem(where, "each component is an object with a \"type\"");
            return;
        }
        const std::string type = c["type"].get<std::string>();
        // Without a schema there is no table to judge the fields by, so an unknown type is
        // reported once and its fields are skipped.
        const ComponentSchema* schema = TerrainSchema::Find(type);
        if (!schema) {
            std::vector<std::string> types;
            for (const ComponentSchema& s : TerrainSchema::Components()) types.push_back(s.type);
            Problem(where, "unknown component type " + JsonBrief(c["type"]) + "; accepted: " + JoinNames(types));
            return;
        }
        // insert gives false when the type is already there; the repeated component still has its
        // fields checked below.
        if (!seen.insert(type).second) Problem(where, "component " + type + " appears twice on the node");
        if (type == "TerrainInformation") {
            // Counted before the root test, so a component put on a child node gives the "root
            // node only" problem without a second one saying that it is missing.
            ++terrainInfos;
            if (!isRoot) Problem(where, "TerrainInformation belongs on the root node only");
        }
        for (const auto& [key, value] : c.items())
            if (key != "type") CheckComponentField(where, *schema, key, value);
    }

    // One field of a component: a template-only one by its own check, a table field through the table.
    void CheckComponentField(const std::string& where, const ComponentSchema& schema, const std::string& key,
                             const json& value) {
        // Asked before the table, so a template-only field takes precedence over a table field of
        // the same name.
        if (const TemplateField* own = schema.TemplateOnly(key)) {
            if (std::string e = own->check(value); !e.empty()) Problem(where, schema.type + "." + key + ": " + e);
            return;
        }
        const engine::FieldInfo* field = schema.table->Find(key);
        if (!field) {
            Problem(where, schema.UnknownField(key));
            return;
        }
        // node ids are looked up once the whole template is walked, since a reference may name a later node
        std::string problem;
        const std::optional<engine::FieldValue> read = TemplateValue::Read(*field, value, nullptr, problem);
        // Two kinds of failure end up in one text: a value that could be read is judged by the
        // table's own check, and one that could not has its read error worded by the table. An
        // empty text means the field passed.
        problem = read ? schema.table->Check(key, *read) : schema.table->Problem(*field, problem);
        if (!problem.empty()) {
            Problem(where, problem);
            return;
        }
        // Reached for accepted values only. The place is stored with each id, so that a later
        // problem points to the field that names the node.
        for (const std::string& id : TemplateValue::ReferencedIds(*field, value))
            references.emplace_back(id, where + ", " + schema.type + "." + key);
    }

    // Checks a node and its subtree; returns how many nodes it builds, repeats included.
    int64_t CheckNode(const json& node, const std::string& path, int depth) {
        // Past the cap a node returns at once and its children are not entered, which bounds the
        // work on a huge document.
        if (++nodes > TerrainValidator::kMaxNodes) {
            // Equality rather than "greater than", so the problem is reported for the first node
            // over the cap and not again for those after it.
            if (nodes == TerrainValidator::kMaxNodes + 1)
                Problem(path, "more than " + std::to_string(TerrainValidator::kMaxNodes) + " nodes");
            return 1;
        }
        if (!node.is_object()) {
            Problem(path, "a node must be an object");
            return 1;
        }
        // Starts as the path and becomes the node's id when it has a usable one. Child paths are
        // built from it, for example: node "rail" > child 0.
        std::string where = path;
        if (node.contains("id")) {
            if (!node["id"].is_string() || node["id"].get<std::string>().empty()) {
                Problem(path, "\"id\" must be a non-empty string");
            } else {
                const std::string id = node["id"].get<std::string>();
                where = "node \"" + id + "\"";
                // The id stays in the set after a duplicate, so references to it still resolve.
                if (!ids.insert(id).second) Problem(where, "the id is used by another node of the template");
            }
        }
        // The test uses path and not where, since where changes when the root has an id. A child's
        // path contains " > child ", so it cannot equal "root".
        CheckFields(where, node, path == "root");
        const int64_t copies = node.contains("repeat") ? CheckRepeat(where, node["repeat"], path == "root") : 1;
        // Starts at one for the node itself; each child's subtree is added to it.
        int64_t built = 1;
        if (node.contains("children")) {
            if (!node["children"].is_array()) {
                Problem(where, "\"children\" must be a list of nodes");
            } else if (depth >= TerrainValidator::kMaxDepth) {
                // The root has depth 0. A node at depth kMaxDepth is accepted as long as it has no
                // "children" list; even an empty list is reported here.
                Problem(where, "nodes nest deeper than " + std::to_string(TerrainValidator::kMaxDepth) + " levels");
            } else {
                size_t i = 0;
                // The sum is capped after each child, so it stays small however long the list is.
                for (const json& child : node["children"])
                    built = Capped(built + CheckNode(child, where + " > child " + std::to_string(i++), depth + 1));
            }
        }
        // Each copy brings its whole subtree. A node with two plain children and a count of 3 has
        // built = 3 and returns 9; a parent repeated twice around it returns 2 * (1 + 9) = 20, as
        // long as the cap is not reached.
        return Capped(copies * built);
    }

    // The node's own fields: names, transform, look, collider and components.
    void CheckFields(const std::string& where, const json& node, bool isRoot) {
        // Unknown names are reported and the known fields are still checked, so a misspelt key
        // does not hide other problems.
        for (const auto& [key, value] : node.items())
            if (!ListContains(TerrainValidator::NodeKeys(), key))
                Problem(where, "unknown node field \"" + key + "\"; accepted: " + JoinNames(TerrainValidator::NodeKeys()));
        for (const char* key : {"name", "tag"})
            if (node.contains(key) && !node[key].is_string()) Problem(where, std::string("\"") + key + "\" must be a string");
        for (const char* key : {"position", "rotation", "scale"})
            if (node.contains(key))
                if (std::string e = TemplateValue::Check(Vec3Field(), node[key]); !e.empty())
                    Problem(where, std::string("\"") + key + "\": " + e);
        if (node.contains("active") && !node["active"].is_boolean()) Problem(where, "\"active\" must be true or false");
        if (node.contains("layer")) {
            const json& layer = node["layer"];
            // A negative index means that no layer has this name. The string test comes first
            // because get throws on another JSON type.
            if (!layer.is_string() || engine::Layers::NameToLayer(layer.get<std::string>()) < 0)
                Problem(where, "\"layer\" must be one of: Default, ZRN-Hero, ZRN-Terrain, ZRN-Barrier, ZRN-Night");
        }
        if (node.contains("mesh") &&
            (!node["mesh"].is_string() || !ListContains(TerrainValidator::MeshNames(), node["mesh"].get<std::string>())))
            Problem(where, "\"mesh\" must be one of: " + JoinNames(TerrainValidator::MeshNames()));
        CheckMaterials(where, node);
        if (node.contains("collider")) CheckCollider(where, node["collider"]);
        // A node without components is fine; the one component a template must have is checked in
        // CheckTemplate.
        if (!node.contains("components")) return;
        if (!node["components"].is_array()) {
            Problem(where, "\"components\" must be a list");
            return;
        }
        // Made anew for each node, so the same component type may appear on different nodes.
        std::set<std::string> seen;
        for (const json& c : node["components"]) CheckComponent(where, c, seen, isRoot);
    }

    // Gathers the names of both fields first, then looks them up in one place. A node may use
    // "material" and "materials" together, and a field of the wrong type adds no names.
    void CheckMaterials(const std::string& where, const json& node) {
        std::vector<std::string> names;
        if (node.contains("material")) {
            if (!node["material"].is_string()) Problem(where, "\"material\" must be a palette material name");
            else names.push_back(node["material"].get<std::string>());
        }
        if (node.contains("materials")) {
            // Has to pass before the loop below, which reads each entry as a string and would
            // throw on anything else.
            if (!TemplateValue::Check(TextsField(), node["materials"]).empty())
                Problem(where, "\"materials\" must be a list of palette material names");
            else
                for (const json& m : node["materials"]) names.push_back(m.get<std::string>());
        }
        for (const std::string& m : names)
            if (!HasMaterial(m)) Problem(where, "material " + JsonBrief(m) + " is not in the palette");
    }

    // Checks a repeat; returns how many copies it makes (1 when it is refused).
    int64_t CheckRepeat(const std::string& where, const json& r, bool isRoot) {
        // Does not return: the rest of the repeat is still checked, and its count still goes into
        // the built total.
        if (isRoot) Problem(where, "the root node cannot repeat");
        // The bounds are inclusive, so a count of 0 is refused. The tests run from left to right,
        // and "count" is read only after it is known to exist.
        if (!r.is_object() || !r.contains("count") || !TerrainSchema::IsWholeNumberIn(r["count"], 1, TerrainValidator::kMaxRepeat)) {
            Problem(where, "\"repeat\" must be {\"count\": 1.." + std::to_string(TerrainValidator::kMaxRepeat) +
                               ", \"step\": [x, y, z]}");
            // One copy lets the caller go on counting the subtree as if the node had no repeat.
            return 1;
        }
        // A missing or wrong step is reported, but the count is valid by now and is still
        // returned.
        if (!r.contains("step") || !TemplateValue::Check(Vec3Field(), r["step"]).empty())
            Problem(where, "\"repeat\" needs \"step\": [x, y, z] of numbers from -10000 to 10000");
        for (const auto& [key, value] : r.items())
            if (key != "count" && key != "step") Problem(where, "unknown repeat field \"" + key + "\"");
        // The conversion relies on the whole-number test above.
        return r["count"].get<int64_t>();
    }

    // Needs the complete id set, so it belongs after the walk. An id that is named in several
    // places is reported once for each.
    void CheckReferences() {
        for (const auto& [id, where] : references)
            if (!ids.count(id)) Problem(where, "refers to node " + JsonBrief(id) + ", which the template does not have");
    }
};

}  // namespace

// A document that is too deep, has the wrong format or lacks a root object ends the check early,
// since the walk could not rely on it. Later problems are collected together.
TerrainValidator::TemplateResult TerrainValidator::CheckTemplate(const std::string& name, const json& doc,
                                                                 const json& palette) {
    TemplateResult result;
    // Aggregate initialisation goes by position, so these values must keep the order in which
    // TemplateCheck declares its members.
    TemplateCheck check{name, palette, result.problems, {}, {}, 0, 0};
    // first, so that nothing below walks or copies a document nested past the content reader's cap
    if (engine::ContentFile::Depth(doc) > engine::ContentFile::kMaxJsonDepth) {
        check.Problem("document", "nested deeper than " + std::to_string(engine::ContentFile::kMaxJsonDepth) + " levels");
        return result;
    }
    if (!doc.is_object() || JsonText(doc, "format", "") != "terrain-chunk") {
        check.Problem("document", "must be an object with \"format\": \"terrain-chunk\"");
        return result;
    }
    for (const auto& [key, value] : doc.items())
        if (key != "format" && key != "root" && key != "note")
            check.Problem("document", "unknown field \"" + key + "\"; accepted: format, root, note");
    if (!doc.contains("root") || !doc["root"].is_object()) {
        check.Problem("document", "needs \"root\": the chunk's root node");
        return result;
    }
    // The literal "root" is also what CheckNode compares with to recognise the root node, so the
    // two must stay the same.
    result.nodes = check.CheckNode(doc["root"], "root", 0);
    // The second condition keeps this problem for repeats: when the written nodes alone exceed the
    // cap, CheckNode has already reported it.
    if (result.nodes > kMaxNodes && check.nodes <= kMaxNodes)
        check.Problem("root", "builds more than " + std::to_string(kMaxNodes) +
                                  " nodes counting every repeated copy; use fewer or smaller repeats");
    check.CheckReferences();
    // Zero means that no node had the component; a misplaced or doubled one is reported in
    // CheckComponent.
    if (check.terrainInfos == 0)
        check.Problem("root", "the root node needs a TerrainInformation component (codeTerrain, lengthTerrain)");
    return result;
}

// Gives back the problems without the node count; an empty list means the template is accepted.
std::vector<std::string> TerrainValidator::ValidateTemplate(const std::string& name, const json& doc,
                                                            const json& palette) {
    // Comes before the check, which looks layer names up in engine::Layers.
    GameLayers::Register();
    return CheckTemplate(name, doc, palette).problems;
}
