// The template set's checks as a whole: each template and the palette, codes, scenes and what the pool builds.
#include "game/world/TerrainValidator.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "game/core/GameLayers.h"
#include "game/world/TerrainJson.h"
#include "game/world/TerrainSchema.h"
#include "game/world/TerrainSet.h"

using nlohmann::json;

namespace {

// The root's TerrainInformation of a template, or null.
const json* RootTerrainInfo(const json& doc) {
    // The result points into `doc` and is good only while that document lives unchanged. Each key
    // is tested with contains first because the const operator[] must not be given a missing key.
    if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) return nullptr;
    const json& root = doc["root"];
    if (!root.contains("components") || !root["components"].is_array()) return nullptr;
    for (const json& c : root["components"])
        if (c.is_object() && JsonText(c, "type", "") == "TerrainInformation") return &c;
    return nullptr;
}

// What the templates of a set provide to its scenes.
struct Codes {
    std::map<std::string, std::string> owner;  // code -> template name
    // Code to the codes its template names in "listTerrainRan". Each key here is also a key of
    // `owner`.
    std::map<std::string, std::vector<std::string>> alternatives;
    std::map<std::string, int64_t> nodes;  // code -> nodes one instance builds
};

std::string SceneName(size_t index, const TerrainSceneDef& scene) {
    return "scene " + std::to_string(index) + " (" + JsonBrief(scene.name) + "): ";
}

// A scene over the cap is reported once here and left out of the checks that walk its codes.
bool CheckSceneSizes(const TerrainSet& set, std::vector<std::string>& problems) {
    bool fit = true;
    for (size_t i = 0; i < set.scenes.size() && problems.size() < TerrainValidator::kMaxProblems; ++i)
        if (set.scenes[i].codes.size() > TerrainValidator::kMaxCodesPerScene) {
            problems.push_back(SceneName(i, set.scenes[i]) + "lists " + std::to_string(set.scenes[i].codes.size()) +
                               " codes, more than the " + std::to_string(TerrainValidator::kMaxCodesPerScene) +
                               " a scene may hold");
            fit = false;
        }
    return fit;
}

void CheckScene(size_t index, const TerrainSceneDef& scene, const Codes& codes, std::vector<std::string>& problems) {
    const std::string where = SceneName(index, scene);
    if (scene.codes.empty()) problems.push_back(where + "has no codes");
    // A set, so a code listed five times is reported once. Repeats are allowed; PoolFits counts
    // each as another instance.
    const std::set<std::string> own(scene.codes.begin(), scene.codes.end());
    for (const std::string& code : own) {
        if (!codes.owner.count(code)) {
            problems.push_back(where + "code " + JsonBrief(code) + " has no template");
            continue;
        }
        auto alts = codes.alternatives.find(code);
        if (alts == codes.alternatives.end()) continue;
        // An alternative that no template provides is passed over here, because Validate reports
        // it once for the whole set rather than once per scene.
        for (const std::string& alt : alts->second)
            if (codes.owner.count(alt) && !own.count(alt))
                problems.push_back(where + "chunk \"" + code + "\" names alternative \"" + alt +
                                   "\", which is missing from this scene's codes (alternatives are taken from the "
                                   "scene's own instances)");
    }
}

// Every code of every scene is one chunk instance in the pool: their nodes together are what the set builds.
bool PoolFits(const TerrainSet& set, const Codes& codes, std::vector<std::string>& problems) {
    int64_t total = 0;
    for (const TerrainSceneDef& scene : set.scenes) {
        // Walks the raw list, repeats included: a code of 400 nodes listed 20 times adds 8000. A
        // code without a template adds nothing here; CheckScene is what reports it.
        for (const std::string& code : scene.codes)
            if (auto it = codes.nodes.find(code); it != codes.nodes.end()) total += it->second;
        // Tested after each scene, so the walk ends with the scene that passes the cap. Exactly
        // 100000 nodes still fit.
        if (total > TerrainValidator::kMaxPoolNodes) {
            problems.push_back("the scenes build more than " + std::to_string(TerrainValidator::kMaxPoolNodes) +
                               " nodes in all (every code is one chunk instance); use fewer codes or smaller chunks");
            return false;
        }
    }
    return true;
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

std::vector<std::string> TerrainValidator::Validate(const TerrainSet& set) {
    GameLayers::Register();
    std::vector<std::string> problems;
    // The palette goes first, so its problems head the list, and the front entry is the one
    // Refusal prints.
    CheckPalette(set.palette, problems);

    Codes codes;
    // Kept apart from the codes, since two templates with different names may still claim the same
    // code.
    std::set<std::string> names;
    for (const TerrainTemplateDef& t : set.templates) {
        // a set with this many problems is refused already; listing more would only cost memory
        if (problems.size() >= kMaxProblems) break;
        if (!TerrainLoader::IsSafeName(t.name))
            problems.push_back("template name " + JsonBrief(t.name) + " is not accepted: use letters, digits, '_' and '-' only");
        if (!names.insert(t.name).second) problems.push_back("template \"" + t.name + "\" is listed twice");
        TemplateResult checked = CheckTemplate(t.name, t.doc, set.palette);
        for (std::string& p : checked.problems) problems.push_back(std::move(p));
        const json* info = RootTerrainInfo(t.doc);
        // Without that component there is no code to record, so this template adds nothing to the
        // lookups that the scene checks use.
        if (!info) continue;
        // A template that gives no codeTerrain counts as "A00", so two such templates collide just
        // as if both had written it.
        const std::string code = JsonText(*info, "codeTerrain", "A00");
        // emplace leaves an existing entry alone, so the first template keeps the code and `it`
        // leads to its name for the message. The emplace into `nodes` below likewise keeps the
        // first count.
        auto [it, fresh] = codes.owner.emplace(code, t.name);
        if (!fresh)
            problems.push_back("template \"" + t.name + "\": code " + JsonBrief(code) + " is already the code of template \"" +
                               it->second + "\"; every template needs its own codeTerrain");
        codes.nodes.emplace(code, checked.nodes);
        // value() throws on anything but an object, which RootTerrainInfo has ruled out. A missing
        // list becomes an empty array.
        const json alts = info->value("listTerrainRan", json::array());
        // an alternative must be a code of the same scene, so no chunk can use more than a scene holds
        if (alts.is_array() && alts.size() > kMaxCodesPerScene)
            problems.push_back("template \"" + t.name + "\": \"listTerrainRan\" names more codes than the " +
                               std::to_string(kMaxCodesPerScene) + " a scene may hold");
        else if (alts.is_array())
            for (const json& alt : alts)
                if (alt.is_string()) codes.alternatives[code].push_back(alt.get<std::string>());
    }
    // Runs after the template loop because an alternative may be the code of a template listed
    // later. owner[code] inserts nothing: a code enters `owner` before it can enter
    // `alternatives`.
    for (const auto& [code, alts] : codes.alternatives)
        for (const std::string& alt : alts)
            if (!codes.owner.count(alt))
                problems.push_back("template \"" + codes.owner[code] + "\": alternative " + JsonBrief(alt) +
                                   " is the code of no template");

    if (set.scenes.empty()) problems.push_back("the set has no scenes");
    if (set.ScenesOf(SceneFamily::normal).empty()) problems.push_back("the set needs at least one normal scene");
    // The chain stops at the first step that fails: once an oversized scene or an overfull pool is
    // reported, no scene has its codes checked one by one.
    if (CheckSceneSizes(set, problems) && PoolFits(set, codes, problems))
        for (size_t i = 0; i < set.scenes.size() && problems.size() < kMaxProblems; ++i)
            CheckScene(i, set.scenes[i], codes, problems);
    // The cap is tested between templates and between scenes, and one of them can add several
    // problems, so the list may overshoot: 137 entries are cut to the first 100.
    if (problems.size() > kMaxProblems) problems.resize(kMaxProblems);
    return problems;
}

std::string TerrainValidator::Refusal(const std::vector<std::string>& problems) {
    if (problems.empty()) return {};
    // Three problems read as the first one followed by "(and 2 more problems)", two as "(and 1
    // more problem)". For a list from Validate the number is at most 99, because the list itself
    // is capped.
    const size_t more = problems.size() - 1;
    if (more == 0) return problems.front();
    return problems.front() + " (and " + std::to_string(more) + " more problem" + (more == 1 ? "" : "s") + ")";
}
