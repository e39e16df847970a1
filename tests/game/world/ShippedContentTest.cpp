// The shipped track in content/terrain: it loads and passes the validator, it uses every kind of content the
// chunks can carry, every chunk leaves a way through, no coin sits inside a barrier, and each scene streams.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "game/world/TerrainSchema.h"
#include "game/world/TerrainValidator.h"
#include "tests/game/world/WorldTestUtil.h"

using namespace worldtest;

namespace {

constexpr float kLane = 5.0f;
// A moving train starts at 150 ahead and closes at the run speed plus a third: it meets the hero 50 units of
// track nearer than where it stands.
constexpr float kTrainSweep = 50.0f;
// Heights the hero gets through: a jump clears tops up to this, a roll passes under bottoms from this.
constexpr float kJumpClears = 4.0f;
constexpr float kRollPasses = 1.6f;
constexpr float kEntryClear = 12.0f;
constexpr float kLaneChange = 4.0f;

const TerrainSet& Shipped() {
    static const TerrainSet set = [] {
        TerrainLoadResult r = TerrainLoader::LoadDirectory(std::string(RUNNER_SOURCE_DIR) + "/content/terrain");
        if (!r.set) ADD_FAILURE() << r.error;
        return r.set.value_or(TerrainSet{});
    }();
    return set;
}

glm::vec3 V3(const json& node, const char* key, glm::vec3 fallback) {
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

const json* FindComponent(const json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

struct Body {
    glm::vec3 lo, hi;
    float speedMove = 0;
    std::string kind;
    int root = -1;
    float rootNear = 0;  // near end of the whole barrier (a train's first car)
};

struct Ramp {
    float x, zEnd;
};

// What one template puts on the track, in chunk space (only unrotated parents are followed for boxes).
struct Layout {
    std::string name;
    float length = 0;
    std::vector<int> lanes;
    std::vector<Body> bodies;
    std::vector<Ramp> ramps;
    std::vector<glm::vec3> coins;
    std::vector<const json*> nodes;
    int roots = 0;
};

void Walk(const json& node, glm::vec3 origin, glm::vec3 parentScale, float rootSpeed, int root, Layout& out) {
    const int count = node.contains("repeat") ? node["repeat"]["count"].get<int>() : 1;
    const glm::vec3 step = node.contains("repeat") ? V3(node["repeat"], "step", glm::vec3(0)) : glm::vec3(0);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 pos = origin + parentScale * (V3(node, "position", glm::vec3(0)) + float(i) * step);
        const glm::vec3 scale = parentScale * V3(node, "scale", glm::vec3(1));
        const glm::vec3 rot = V3(node, "rotation", glm::vec3(0));
        float speed = rootSpeed;
        int owner = root;
        if (const json* bc = FindComponent(node, "BarrierController")) {
            speed = bc->value("speedMove", 0.0f);
            owner = out.roots++;
        }
        out.nodes.push_back(&node);
        if (const json* bi = FindComponent(node, "BarrierInformation")) {
            if (!bi->value("isWallLeft", false) && !bi->value("isWallRight", false) && bi->value("typeBarrier", "") != "neverFall")
                out.bodies.push_back({pos - 0.5f * scale, pos + 0.5f * scale, speed, bi->value("typeBarrier", "normal"), owner});
        }
        if (node.value("layer", "") == "ZRN-Terrain" && rot.x != 0.0f) {
            const float len = scale.z;
            out.ramps.push_back({pos.x, pos.z + 0.5f * len * std::cos(glm::radians(rot.x))});
        }
        if (const json* ii = FindComponent(node, "ItemInformation"))
            if (ii->value("typeItem", "") == "coin" && node.contains("collider")) out.coins.push_back(pos);
        if (node.contains("children") && rot == glm::vec3(0))
            for (const json& child : node["children"]) Walk(child, pos, scale, speed, owner, out);
    }
}

Layout LayoutOf(const TerrainTemplateDef& t) {
    Layout out;
    out.name = t.name;
    const json& root = t.doc["root"];
    out.length = FindComponent(root, "TerrainInformation")->value("lengthTerrain", 5.0f);
    Walk(root, glm::vec3(0), glm::vec3(1), 0, -1, out);
    for (Body& b : out.bodies) {
        b.rootNear = b.lo.z;
        for (const Body& other : out.bodies)
            if (b.root >= 0 && other.root == b.root) b.rootNear = std::min(b.rootNear, other.lo.z);
    }
    out.lanes = {-1, 0, 1};
    for (const json& child : root["children"])
        if (child.value("layer", "") == "ZRN-Terrain" && (child.value("id", "") == "ground" || child.value("id", "") == "water")) {
            const float width = V3(child, "scale", glm::vec3(1)).x;
            const float x = V3(child, "position", glm::vec3(0)).x;
            if (width > 20) out.lanes = {-2, -1, 0, 1, 2};
            else if (width > 15) out.lanes = x > 0 ? std::vector<int>{-1, 0, 1, 2} : std::vector<int>{-2, -1, 0, 1};
        }
    return out;
}

// Whether a body stops a hero running in lane x at z: too tall to jump and too low to roll under. A train with a
// ramp up to its near end is a roof to run on; a moving train is counted from where it meets the hero.
bool Walls(const Layout& l, const Body& b, float x, float z) {
    if (b.kind == "slowSpeed") return false;
    if (!(b.lo.x < x && x < b.hi.x)) return false;
    if (b.hi.y <= kJumpClears || b.lo.y >= kRollPasses) return false;
    const float near = b.lo.z - (b.speedMove < 0 ? kTrainSweep : 0.0f);
    if (z < near - 0.5f || z > b.hi.z + 0.5f) return false;
    for (const Ramp& r : l.ramps)
        if (std::abs(r.x - x) < 1.0f && std::abs(r.zEnd - b.rootNear) < 1.5f) return false;
    return true;
}

bool LaneFree(const Layout& l, int lane, float z) {
    for (const Body& b : l.bodies)
        if (Walls(l, b, lane * kLane, z)) return false;
    return true;
}

// Every problem of a chunk's way through, for the message.
std::vector<std::string> WayProblems(const Layout& l) {
    std::vector<std::string> out;
    const float half = 0.5f * l.length;
    for (const Body& b : l.bodies) {
        if (b.speedMove < 0 || b.hi.y <= kJumpClears || b.lo.y >= kRollPasses || b.kind == "slowSpeed") continue;
        const float lane = std::round(0.5f * (b.lo.x + b.hi.x) / kLane);
        if (std::abs(lane) <= 1 && b.lo.z < -half + kEntryClear && b.hi.z > -half && Walls(l, b, lane * kLane, b.lo.z))
            out.push_back("a wall in lane " + std::to_string(int(lane)) + " right at the entry");
    }
    for (const Body& b : l.bodies)
        if (b.speedMove < 0 && b.lo.z - kTrainSweep < -half - 0.5f)
            out.push_back("a moving train meets the hero before its own chunk begins, at z " + std::to_string(b.lo.z - kTrainSweep));
    std::map<int, bool> reach;
    for (int lane : l.lanes) reach[lane] = std::abs(lane) <= 1 && LaneFree(l, lane, -half);
    for (float z = -half + 0.5f; z <= half; z += 0.5f) {
        std::map<int, bool> next;
        bool any = false;
        for (int lane : l.lanes) {
            bool came = reach[lane];
            for (int from : {lane - 1, lane + 1}) {
                auto it = reach.find(from);
                if (it != reach.end() && it->second && LaneFree(l, lane, z + 0.5f * kLaneChange) &&
                    LaneFree(l, lane, z + kLaneChange))
                    came = true;
            }
            next[lane] = came && LaneFree(l, lane, z);
            any = any || next[lane];
        }
        reach = next;
        if (!any) {
            out.push_back("no lane gets through at z " + std::to_string(z));
            break;
        }
    }
    return out;
}

// Laid out once: the shipped set does not change while the tests run.
const std::vector<Layout>& Layouts(const TerrainSet& set) {
    static const std::vector<Layout> all = [&] {
        std::vector<Layout> out;
        for (const auto& t : set.templates) out.push_back(LayoutOf(t));
        return out;
    }();
    return all;
}

std::set<std::string> Used(const TerrainSet& set, const std::string& type, const std::string& field) {
    std::set<std::string> out;
    for (const Layout& l : Layouts(set)) {
        for (const json* node : l.nodes)
            if (const json* c = FindComponent(*node, type)) out.insert(c->contains(field) ? (*c)[field].dump() : "default");
    }
    return out;
}

}  // namespace

TEST(ShippedContent, LoadsAndPassesTheValidator) {
    const TerrainSet& set = Shipped();
    ASSERT_FALSE(set.templates.empty());
    const std::vector<std::string> problems = TerrainValidator::Validate(set);
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST(ShippedContent, ScenesHaveTheirSizeAndMostChunksVary) {
    const TerrainSet& set = Shipped();
    std::map<std::string, const TerrainTemplateDef*> byCode;
    for (const auto& t : set.templates)
        byCode[FindComponent(t.doc["root"], "TerrainInformation")->value("codeTerrain", "")] = &t;
    std::set<std::string> normalCodes;
    for (int s : set.ScenesOf(SceneFamily::normal)) normalCodes.insert(set.scenes[s].codes.begin(), set.scenes[s].codes.end());
    EXPECT_GE(set.ScenesOf(SceneFamily::normal).size(), 2u);
    EXPECT_GE(normalCodes.size(), 30u);
    ASSERT_FALSE(set.ScenesOf(SceneFamily::bonus).empty());
    ASSERT_FALSE(set.ScenesOf(SceneFamily::temple).empty());
    for (int s : set.ScenesOf(SceneFamily::bonus)) EXPECT_GE(std::set<std::string>(set.scenes[s].codes.begin(), set.scenes[s].codes.end()).size(), 6u);
    for (int s : set.ScenesOf(SceneFamily::temple)) EXPECT_GE(std::set<std::string>(set.scenes[s].codes.begin(), set.scenes[s].codes.end()).size(), 4u);
    int varied = 0;
    int water = 0;
    for (const std::string& code : normalCodes) {
        const json* ti = FindComponent(byCode.at(code)->doc["root"], "TerrainInformation");
        if (!ti->value("listTerrainRan", json::array()).empty() && ti->value("percentRan", 0) > 0) ++varied;
        if (ti->value("isWaterTerrain", false)) ++water;
    }
    EXPECT_GT(2 * varied, int(normalCodes.size())) << varied << " of " << normalCodes.size() << " chunks have alternatives";
    EXPECT_GE(water, 3);
}

// Each kind of content appears somewhere, so that every rule of the chunks is exercised by the shipped track.
TEST(ShippedContent, EveryKindOfContentIsUsed) {
    const TerrainSet& set = Shipped();
    std::set<std::string> items = Used(set, "ItemInformation", "typeItem");
    for (const std::string& kind : TerrainSchema::ItemKindNames())
        EXPECT_TRUE(items.count(json(kind).dump()) || (kind == "coin" && items.count("default"))) << "no " << kind << " item";
    std::set<std::string> barriers = Used(set, "BarrierInformation", "typeBarrier");
    for (const std::string& kind : TerrainSchema::BarrierKindNames())
        EXPECT_TRUE(barriers.count(json(kind).dump()) || (kind == "normal" && barriers.count("default"))) << "no " << kind << " barrier";
    std::set<std::string> falls = Used(set, "BarrierInformation", "typeFalling");
    for (const std::string& kind : TerrainSchema::FallingKindNames()) EXPECT_TRUE(falls.count(json(kind).dump())) << "no " << kind << " crash";
    for (const ComponentSchema& c : TerrainSchema::Components()) EXPECT_FALSE(Used(set, c.type, "type").empty()) << "no " << c.type;
    for (const char* field : {"supportSkis", "isWallLeft", "isWallRight", "neverDestroy"})
        EXPECT_TRUE(Used(set, "BarrierInformation", field).count("true")) << "no barrier with " << field;
    for (const char* field : {"objectOther", "objectMore"}) {
        std::set<std::string> lists = Used(set, "ItemInformation", field);
        std::set<std::string> more = Used(set, "BarrierController", field);
        lists.insert(more.begin(), more.end());
        lists.erase("default");
        EXPECT_FALSE(lists.empty()) << "no " << field;
    }
    EXPECT_TRUE(Used(set, "ItemInformation", "heightItem").count("true"));

    int hornTrains = 0;
    std::set<std::string> tags;
    std::set<int> laneCounts;
    std::set<std::string> chunkFields;
    for (size_t i = 0; i < set.templates.size(); ++i) {
        const auto& t = set.templates[i];
        const Layout& l = Layouts(set)[i];
        laneCounts.insert(int(l.lanes.size()));
        for (const auto& [key, value] : FindComponent(t.doc["root"], "TerrainInformation")->items()) chunkFields.insert(key);
        for (const json* node : l.nodes) {
            tags.insert(node->value("tag", "Untagged"));
            const json* bc = FindComponent(*node, "BarrierController");
            if (bc && bc->value("speedMove", 0.0f) < 0 && !bc->value("audioHorn", "").empty() && bc->contains("listLights") &&
                !bc->value("listMaterials", json::array()).empty())
                ++hornTrains;
        }
    }
    EXPECT_GE(hornTrains, 3) << "moving trains with horn, lights and liveries";
    for (const char* tag : {"Barrier", "MonoTrain", "GroundTrain", "WaterSurface", "WaterTemple"}) EXPECT_TRUE(tags.count(tag)) << tag;
    EXPECT_EQ(laneCounts, (std::set<int>{3, 4, 5}));
    for (const char* field : {"objectRotate", "objectTwoSide", "objectWater", "containDisplays", "containInsteads", "coinDisplays",
                              "coinInsteads", "listObjectChilds", "handelPerTime", "fakeFogWater", "highFogWater", "supportMenu"})
        EXPECT_TRUE(chunkFields.count(field)) << "no chunk sets " << field;
}

// A run is fair: in every chunk the hero can reach, at every point, a lane that a jump, a roll or nothing at all
// gets through, with lane changes given room; no wall starts right at a chunk's entry, where the hero may arrive
// in any lane; and coin lines never lead into a barrier.
TEST(ShippedContent, EveryChunkLeavesAWayThroughAndCoinsStayClearOfBarriers) {
    for (const Layout& l : Layouts(Shipped())) {
        for (const std::string& p : WayProblems(l)) ADD_FAILURE() << l.name << ": " << p;
        for (const glm::vec3& c : l.coins)
            for (const Body& b : l.bodies) {
                const glm::vec3 lo = b.lo - glm::vec3(0.3f), hi = b.hi + glm::vec3(0.3f);
                if (glm::all(glm::greaterThan(c, lo)) && glm::all(glm::lessThan(c, hi)))
                    ADD_FAILURE() << l.name << ": a coin inside a barrier at (" << c.x << ", " << c.y << ", " << c.z << ")";
            }
    }
}

// The pool is built from the shipped set and each normal scene streams past thousands of units with a full window.
TEST(ShippedContent, PoolBuildsAndEveryNormalSceneStreams) {
    World world(Shipped());
    ASSERT_TRUE(world.problems.empty());
    ASSERT_TRUE(world.pool->IsComplete());
    for (int scene : world.pool->listIndexScenesNormal) {
        Modules::indexTypeTerrain = scene;
        Modules::indexRunTerrain = 0;
        world.stream->ResetTerrain();
        Modules::speedAddMoreUse = 200;
        std::set<std::string> seen;
        for (int frame = 0; frame < 700; ++frame) {
            world.engine->StepFrame();
            ASSERT_EQ(world.Window().size(), 4u);
            for (const std::string& code : world.WindowCodes()) {
                ASSERT_NE(code, "?");
                seen.insert(code);
            }
        }
        EXPECT_GE(seen.size(), Shipped().scenes[scene].codes.size() / 2) << Shipped().scenes[scene].name;
    }
}

// Every surface of a train the hero can stand on names the train, so that landing on it, rolling on it and jumping
// off it count as being on a train.
TEST(ShippedContent, EveryTrainRoofNamesItsTrain) {
    int roofs = 0;
    for (const auto& t : Shipped().templates) {
        std::vector<const json*> stack{&t.doc["root"]};
        while (!stack.empty()) {
            const json& node = *stack.back();
            stack.pop_back();
            const std::string tag = node.value("tag", "");
            if ((tag == "MonoTrain" || tag == "GroundTrain") && node.contains("children")) {
                for (const json& part : node["children"]) {
                    if (!part.contains("collider")) continue;
                    const json* record = FindComponent(part, "BarrierInformation");
                    ASSERT_NE(record, nullptr) << t.name << ": " << part.value("name", "") << " of " << node.value("id", "");
                    EXPECT_EQ(record->value("parentBarrier", ""), node.value("id", "")) << t.name;
                    roofs += part.value("name", "") == "Roof";
                }
            }
            if (node.contains("children"))
                for (const json& child : node["children"]) stack.push_back(&child);
        }
    }
    EXPECT_GT(roofs, 10);
}
