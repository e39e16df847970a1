// The shipped track: every template and scene passes the validator, the pool builds, every scene streams with
// a full window, and the content uses the rules a run depends on somewhere.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "game/world/TerrainValidator.h"
#include "tests/game/world/WorldTestUtil.h"

using namespace worldtest;

namespace {

const std::filesystem::path kShipped = std::filesystem::path(RUNNER_SOURCE_DIR) / "content/terrain";

// Every component type and item kind named anywhere in a template.
void Collect(const json& node, std::set<std::string>& types, std::set<std::string>& items) {
    if (node.contains("components"))
        for (const json& c : node["components"]) {
            types.insert(c.value("type", ""));
            if (c.contains("typeItem")) items.insert(c["typeItem"].get<std::string>());
            if (c.value("type", "") == "ItemInformation" && !c.contains("typeItem")) items.insert("coin");
        }
    if (node.contains("children"))
        for (const json& child : node["children"]) Collect(child, types, items);
}

}  // namespace

TEST(ShippedContent, EveryTemplateAndSceneIsValidAndStreams) {
    if (!std::filesystem::exists(kShipped / TerrainLoader::kScenesFile)) GTEST_SKIP() << "no shipped terrain yet";
    TerrainLoadResult loaded = TerrainLoader::LoadDirectory(kShipped);
    ASSERT_TRUE(loaded.set) << loaded.error;
    const TerrainSet& set = *loaded.set;
    std::string problems;
    for (const std::string& p : TerrainValidator::Validate(set)) problems += p + "\n";
    ASSERT_TRUE(problems.empty()) << problems;

    World world(set);
    ASSERT_EQ(world.pool->runTime, world.pool->totalObject);
    for (const auto& scene : world.pool->listUseTerrain)
        for (const auto& chunk : scene.listTerrain) ASSERT_TRUE(chunk) << "an empty slot in the pool";

    // each normal scene streams through a wrap at full window, about 5 units a frame
    Modules::speedAddMoreUse = 400;
    for (int scene : set.ScenesOf(SceneFamily::normal)) {
        Modules::indexTypeTerrain = scene;
        Modules::indexRunTerrain = 0;
        world.stream->ResetTerrain();
        ASSERT_EQ(world.stream->indexScenesNow, scene);
        const int n = world.stream->SceneLength(scene);
        int recycles = 0;
        const TerrainInformation* oldest = world.Window().front();
        for (int f = 0; f < 40000 && recycles < n + 4; ++f) {
            world.engine->StepFrame();
            ASSERT_EQ(world.Window().size(), 4u) << "scene " << set.scenes[static_cast<size_t>(scene)].name;
            if (world.Window().front() != oldest) {
                ++recycles;
                oldest = world.Window().front();
            }
        }
        EXPECT_GE(recycles, n + 4);
    }
}

TEST(ShippedContent, TheTrackUsesTheRulesARunNeeds) {
    if (!std::filesystem::exists(kShipped / TerrainLoader::kScenesFile)) GTEST_SKIP() << "no shipped terrain yet";
    TerrainLoadResult loaded = TerrainLoader::LoadDirectory(kShipped);
    ASSERT_TRUE(loaded.set) << loaded.error;
    const TerrainSet& set = *loaded.set;
    EXPECT_GE(set.templates.size(), 30u);
    EXPECT_GE(set.ScenesOf(SceneFamily::normal).size(), 2u);
    ASSERT_FALSE(set.ScenesOf(SceneFamily::bonus).empty());
    for (int s : set.ScenesOf(SceneFamily::bonus)) EXPECT_GE(set.scenes[static_cast<size_t>(s)].codes.size(), 6u);
    ASSERT_FALSE(set.ScenesOf(SceneFamily::temple).empty());
    for (int s : set.ScenesOf(SceneFamily::temple)) EXPECT_GE(set.scenes[static_cast<size_t>(s)].codes.size(), 4u);

    std::set<std::string> types, items;
    int water = 0, fog = 0, alternatives = 0, movingTrains = 0, horns = 0;
    for (const TerrainTemplateDef& t : set.templates) {
        Collect(t.doc["root"], types, items);
        const json& info = t.doc["root"]["components"][0];
        water += info.value("isWaterTerrain", false) ? 1 : 0;
        fog += info.value("fakeFogWater", false) ? 1 : 0;
        alternatives += info.contains("listTerrainRan") && !info["listTerrainRan"].empty() ? 1 : 0;
        const std::string text = t.doc.dump();
        movingTrains += text.find("\"speedMove\":-") != std::string::npos ? 1 : 0;
        horns += text.find("\"audioHorn\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(water, 0) << "water chunks for the boat";
    EXPECT_GT(fog, 0) << "a fog plane over water";
    EXPECT_GE(alternatives * 2, static_cast<int>(set.templates.size()) / 2) << "most chunks should vary";
    EXPECT_GT(movingTrains, 0);
    EXPECT_GT(horns, 0);
    for (const char* type : {"BarrierController", "BarrierInformation", "ItemInformation", "Crossroads", "BonusRoadDown",
                             "OpenChestTemple"})
        EXPECT_TRUE(types.count(type)) << "no template uses " << type;
    for (const char* kind : {"coin", "key", "magnet", "jetpack", "trampoline", "roadBonus", "chestTemple", "startTunner",
                             "endTunner", "waterRamp"})
        EXPECT_TRUE(items.count(kind)) << "no template carries a " << kind;
}
