// Trains take a livery each time they are laid: the palette's "livery_" materials are the game's list, and a
// train's stripe (its cars' second material) is painted in one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/WorldScene.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

TEST(TrainLiveries, ThePalettesLiveriesPaintEveryTrainsStripe) {
    gametest::HeadlessGame game;
    const WorldScene::Parts world = WorldScene::Build(*game.engine, BuildContent().Terrain());
    ASSERT_TRUE(world.refused.empty()) << world.refused;
    world.pool->BuildAll();
    ASSERT_EQ(Modules::listMaterTrain.size(), 5u);
    std::vector<glm::vec4> liveries;
    for (const auto& livery : Modules::listMaterTrain) liveries.push_back(livery->GetColor("_Color"));

    std::vector<BarrierController*> barriers;
    world.pool->gameObject().GetComponentsInChildren(barriers, true);
    int trains = 0;
    Modules::statusGame = StatusGame::play;
    for (BarrierController* train : barriers) {
        if (train->listMaterials.empty()) continue;
        ++trains;
        train->percentShow = 100;
        train->CallStart();
        for (const auto& car : train->listMaterials) {
            auto* look = car->GetComponent<engine::MeshRenderer>();
            ASSERT_GE(look->materialCount(), 2u);
            const glm::vec4 stripe = look->sharedMaterial(1)->GetColor("_Color");
            EXPECT_NE(std::find(liveries.begin(), liveries.end(), stripe), liveries.end());
        }
    }
    EXPECT_GT(trains, 10);
}
