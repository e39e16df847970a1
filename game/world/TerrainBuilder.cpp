// Building a chunk template's node tree, its repeats and its components with their references.
#include "game/world/TerrainBuilder.h"

#include "engine/core/Engine.h"
#include "game/core/GameLayers.h"
#include "game/world/TemplateValue.h"
#include "game/world/TerrainSchema.h"

using nlohmann::json;

namespace {

glm::vec3 Vec3(const json& node, const char* key, const glm::vec3& fallback) {
    // The key must be tested first, because operator[] on a const json object is undefined for a
    // missing key. When the key is present, an array of three numbers is taken for granted.
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace

TerrainBuilder::TerrainBuilder(engine::Engine& engine, const json& palette) : engine_(engine) {
    GameLayers::Register();
    MakePalette(palette);
}

// Works in two passes: the whole tree of objects is made first, then the components. A component
// may therefore refer to a node that comes later in the template. The pending entries point into
// doc, which must stay unchanged until the call returns.
engine::GameObject* TerrainBuilder::Build(const json& doc, engine::GameObject* parent) {
    ids_.clear();
    std::vector<Pending> pending;
    const json& root = doc["root"];
    root_ = &root;
    // The root goes straight to MakeObject rather than through BuildNode, so a "repeat" on the
    // root has no effect.
    engine::GameObject* made = MakeObject(root, parent, "", glm::vec3(0.0f), pending);
    for (const Pending& p : pending) AddComponents(p);
    ids_.clear();
    return made;
}

engine::GameObject* TerrainBuilder::MakeObject(const json& node, engine::GameObject* parent, const std::string& suffix,
                                               const glm::vec3& offset, std::vector<Pending>& pending) {
    const std::string id = node.value("id", "");
    engine::GameObject* object = engine_.CreateObject(node.value("name", id.empty() ? std::string("Node") : id), parent);
    // a prototype: nothing in it wakes until a pool copy is shown
    if (&node == root_) object->SetActive(false);
    // emplace does not overwrite, so if an id occurs twice, references find the object made first.
    if (!id.empty()) ids_.emplace(id + suffix, object);
    if (node.contains("tag")) object->SetTag(node["tag"].get<std::string>());
    if (node.contains("layer")) object->SetLayer(std::string_view(node["layer"].get<std::string>()));
    // The offset is added to the local position, so repeated copies are spaced along the parent's
    // axes, not the world's.
    object->transform().SetLocal(Vec3(node, "position", glm::vec3(0.0f)) + offset,
                                 engine::Transform::FromEuler(Vec3(node, "rotation", glm::vec3(0.0f))),
                                 Vec3(node, "scale", glm::vec3(1.0f)));
    AddLooks(node, *object);
    if (node.contains("collider")) AddCollider(node["collider"], *object);
    if (node.contains("components")) pending.push_back({&node, object, suffix});
    // Children inherit the suffix but not the offset: they already move with their parent, and
    // adding it again would shift them twice.
    if (node.contains("children"))
        for (const json& child : node["children"]) BuildNode(child, object, suffix, pending);
    // The root's own "active" key is ignored, since it would undo the inactive state set above.
    if (node.contains("active") && &node != root_) object->SetActive(node["active"].get<bool>());
    return object;
}

void TerrainBuilder::BuildNode(const json& node, engine::GameObject* parent, const std::string& suffix,
                               std::vector<Pending>& pending) {
    if (!node.contains("repeat")) {
        MakeObject(node, parent, suffix, glm::vec3(0.0f), pending);
        return;
    }
    const json& repeat = node["repeat"];
    const int count = repeat["count"].get<int>();
    const glm::vec3 step = Vec3(repeat, "step", glm::vec3(0.0f));
    // With count 3, step (0, 0, 5) and id "coin", this makes coin, coin#1 and coin#2 at z offsets
    // 0, 5 and 10. Suffixes build up in nested repeats: inner copy 2 within outer copy 1 gets
    // "#1#2". A count of 0 makes nothing.
    for (int i = 0; i < count; ++i) {
        // the first copy keeps the authored ids; copy i (from 1) names them id#i
        const std::string copySuffix = i == 0 ? suffix : suffix + "#" + std::to_string(i);
        MakeObject(node, parent, copySuffix, step * static_cast<float>(i), pending);
    }
}

void TerrainBuilder::AddComponents(const Pending& p) {
    // For a component inside copy "#2", the id "door" is tried as "door#2" and then as plain
    // "door", so nodes outside the repeat can be reached too. An id found neither way gives null.
    const NodeLookup find = [this, &p](std::string_view id) -> engine::GameObject* {
        // a reference inside a repeated copy finds that copy's node first
        if (!p.suffix.empty()) {
            auto it = ids_.find(std::string(id) + p.suffix);
            if (it != ids_.end()) return it->second;
        }
        auto it = ids_.find(std::string(id));
        return it == ids_.end() ? nullptr : it->second;
    };
    for (const json& c : (*p.node)["components"]) {
        const ComponentSchema* schema = TerrainSchema::Find(c["type"].get<std::string>());
        // A type without a schema is skipped along with its fields, and the remaining components
        // are still added.
        if (!schema) continue;
        engine::Component* component = schema->add(*p.object);
        // nlohmann::json iterates an object's keys in sorted order, so fields are set
        // alphabetically, not in the order written.
        for (const auto& [key, value] : c.items())
            if (key != "type") SetField(*schema, *component, key, value, find);
    }
}

void TerrainBuilder::SetField(const ComponentSchema& schema, engine::Component& component, const std::string& name,
                              const json& value, const NodeLookup& find) {
    std::string problem;
    // Template-only fields are looked up first, so such a name wins over a table field of the same
    // name.
    if (const TemplateField* own = schema.TemplateOnly(name)) {
        problem = own->check(value);
        if (problem.empty()) own->set(component, value);
        else problem = schema.type + "." + name + ": " + problem;
    } else if (const engine::FieldInfo* field = schema.table->Find(name)) {
        // Two refusals are possible: Read rejects a value of the wrong JSON shape, and only a
        // value it could read goes on to schema.set, whose answer becomes the problem text.
        if (auto read = TemplateValue::Read(*field, value, find, problem)) problem = schema.set(component, name, *read);
        else problem = schema.table->Problem(*field, problem);
    } else {
        problem = schema.UnknownField(name);
    }
    // a validated template never gets here; a template built unchecked says what it lost
    if (!problem.empty()) engine_.log().Info("terrain template field not set: " + problem);
}
