// The little scripts on power-up models: the wing clips play in their order and start again, and a jetpack shown
// away from the main game keeps its flames off.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "game/core/Modules.h"
#include "game/runner/RunAnimationWings.h"
#include "game/runner/TurnOffJectpackEffect.h"
#include "tests/support/GameFixture.h"

TEST(PowerUpScripts, WingClipsPlayInTheirOrderUntilTheOrderNamesNoClip) {
    gametest::HeadlessGame game;
    Modules::containMainGame = game.engine->CreateObject("MainGame");
    engine::GameObject* wings = game.engine->CreateObject("Wings");
    wings->SetActive(false);
    auto* player = wings->AddComponent<engine::Animation>();
    for (const char* name : {"Flap", "Glide"}) player->AddClip(engine::AnimationClip{name, 0.25f});
    auto* chain = wings->AddComponent<RunAnimationWings>();
    chain->listAnimations = {"Flap", "Glide"};
    chain->listIndex = {1, 0, 0, 7};
    wings->SetActive(true);
    EXPECT_TRUE(chain->mesRun);
    EXPECT_TRUE(player->IsPlaying("Glide"));
    game.engine->StepFrames(20);
    EXPECT_EQ(chain->indexRun, 1);
    EXPECT_TRUE(player->IsPlaying("Flap"));
    // a position that names no clip stops the chain instead of reading past the list
    game.engine->StepFrames(60);
    EXPECT_FALSE(chain->mesRun);
    EXPECT_EQ(chain->indexRun, 3);
    wings->SetActive(false);
    EXPECT_EQ(chain->indexRun, 0);

    // a good order starts again from its first clip
    chain->listIndex = {1, 0};
    wings->SetActive(true);
    game.engine->StepFrames(40);
    EXPECT_EQ(chain->indexRun, 0);
    EXPECT_TRUE(chain->mesRun);
    EXPECT_TRUE(player->IsPlaying("Glide"));
}

TEST(PowerUpScripts, AJetpackAwayFromTheMainGameHidesItsEffects) {
    for (bool mainShown : {true, false}) {
        gametest::HeadlessGame game;
        engine::GameObject* main = game.engine->CreateObject("MainGame");
        main->SetActive(mainShown);
        Modules::containMainGame = main;
        engine::GameObject* pack = game.engine->CreateObject("Jetpack");
        engine::GameObject* flame = game.engine->CreateObject("Flame", pack);
        pack->AddComponent<TurnOffJectpackEffect>()->listEffect.emplace_back(flame);
        game.engine->StepFrame();
        EXPECT_EQ(flame->activeSelf(), mainShown);
    }
}
