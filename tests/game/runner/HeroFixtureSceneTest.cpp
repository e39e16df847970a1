// The window scene of the test track, run headless: the scripted moves change lanes and jump.
#include <gtest/gtest.h>

#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/showcase/HeroFixture.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

// Steps the fixture's scene for 150 frames with no input from the test, and latches two facts
// about the hero along the way: that its target lane left 0, and that a jump began.
TEST(HeroFixtureScene, TheScriptedRunChangesLanesAndJumpsUntilThePlayerTakesOver) {
    gametest::HeadlessGame game;
    ASSERT_EQ(HeroFixture::BuildScene(*game.engine, BuildContent()), "");
    ASSERT_TRUE(Modules::mainCharacter) << "the scene built no hero";
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    bool leftLane = false, jumped = false;
    for (int frame = 0; frame < 150; ++frame) {
        game.engine->StepFrame();
        // Sampled on each frame, since a later move may bring the target back to lane 0.
        leftLane |= hero->numberLaneNew != 0;
        jumped |= hero->mesStartJump;
    }
    EXPECT_TRUE(leftLane);
    EXPECT_TRUE(jumped);
}
