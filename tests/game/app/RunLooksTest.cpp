// What the player sees of a run on the game's own scene: the models of missed coins and pickups go once they are
// behind the hero, so that none sweeps past the camera's lens.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/app/MainGameScene.h"
#include "game/core/Modules.h"
#include "game/world/ItemInformation.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

namespace {

void ForEachObject(engine::GameObject& object, const std::function<void(engine::GameObject&)>& call) {
    call(object);
    for (size_t i = 0; i < object.childCount(); ++i) ForEachObject(*object.GetChild(i), call);
}

// Active models of active items that have come further back than the hero.
int ModelsBehindHero(engine::Engine& engine, float behind) {
    int shown = 0;
    for (const auto& root : engine.tree().roots())
        ForEachObject(*root, [&](engine::GameObject& object) {
            const auto* item = object.GetComponent<ItemInformation>();
            if (!item || !object.activeInHierarchy() || object.transform().position().z > -behind) return;
            for (size_t i = 0; i < object.childCount(); ++i) {
                engine::GameObject* child = object.GetChild(i);
                if (child->GetComponent<ItemInformation>() || !child->activeInHierarchy()) continue;
                ForEachObject(*child, [&](engine::GameObject& part) {
                    if (const auto* drawn = part.GetComponent<engine::MeshRenderer>(); drawn && drawn->enabled())
                        ++shown;
                });
            }
        });
    return shown;
}

}  // namespace

TEST(RunLooks, MissedItemsShowNoModelBehindTheHero) {
    gametest::HeadlessGame game({540.0f, 960.0f});
    gametest::PlayAtOnce();
    MainGameScene::Parts parts = MainGameScene::Build(*game.engine, BuildContent(), true, false);
    ASSERT_NE(parts.controller, nullptr);
    ASSERT_TRUE(gametest::StepUntilPlaying(*game.engine)) << "the run never began";
    int checked = 0;
    for (int frame = 0; frame < 60 * 30 && Modules::statusGame == StatusGame::play; ++frame) {
        game.engine->StepFrame();
        if (frame % 10 != 0) continue;
        // one frame's step may carry an item a little past the line before its own step hides it
        ASSERT_EQ(ModelsBehindHero(*game.engine, ItemInformation::kModelsBehindHero + 1.0f), 0) << "frame " << frame;
        ++checked;
    }
    EXPECT_GT(checked, 60);
}
