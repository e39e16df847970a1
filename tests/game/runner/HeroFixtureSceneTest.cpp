// The window scene of the test track, run headless: the scripted moves change lanes and jump.
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/showcase/HeroFixture.h"
#include "tests/game/core/BuildContent.h"

TEST(HeroFixtureScene, TheScriptedRunChangesLanesAndJumpsUntilThePlayerTakesOver) {
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    ASSERT_EQ(HeroFixture::BuildScene(engine, BuildContent()), "");
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    bool leftLane = false, jumped = false;
    for (int frame = 0; frame < 150; ++frame) {
        engine.StepFrame();
        leftLane |= hero->numberLaneNew != 0;
        jumped |= hero->mesStartJump;
    }
    EXPECT_TRUE(leftLane);
    EXPECT_TRUE(jumped);
}
