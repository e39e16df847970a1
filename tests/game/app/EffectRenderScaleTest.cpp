// The effect level of the settings sets the size the real game scene's 3D world is drawn at, at start and
// whenever the player changes it mid-run.
#include <gtest/gtest.h>

#include "engine/render/RenderWorld.h"
#include "game/app/EffectRenderScale.h"
#include "game/app/MainGameScene.h"
#include "game/core/Modules.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

namespace {

float SceneScale(engine::Engine& engine) { return engine::RenderWorld::Find(engine)->settings().renderScale; }

}  // namespace

TEST(EffectRenderScale, TheEffectLevelSetsTheSceneSizeAtStartAndWhenItChanges) {
    gametest::HeadlessGame game({540.0f, 960.0f});
    Modules::reducedEffect = 2;  // as loaded from the saved settings
    const MainGameScene::Parts parts = MainGameScene::Build(*game.engine, BuildContent(), false, false);
    ASSERT_TRUE(parts.refused.empty()) << parts.refused;
    game.engine->StepFrame();
    EXPECT_FLOAT_EQ(SceneScale(*game.engine), EffectRenderScale::kLow) << "low at start";

    struct Step {
        int32_t level;
        float scale;
    };
    // the settings dialog cycles low, medium, high; a tampered store's number beyond the ends reads as the end
    for (Step s : {Step{1, EffectRenderScale::kMedium}, Step{0, EffectRenderScale::kHigh}, Step{2, EffectRenderScale::kLow},
                   Step{7, EffectRenderScale::kLow}, Step{-3, EffectRenderScale::kHigh}}) {
        Modules::reducedEffect = s.level;
        game.engine->StepFrame();
        EXPECT_FLOAT_EQ(SceneScale(*game.engine), s.scale) << "level " << s.level;
    }
    EXPECT_EQ(EffectRenderScale::kHigh, 1.0f) << "high draws the scene at the window's size";
    EXPECT_LT(EffectRenderScale::kLow, EffectRenderScale::kMedium);
}
