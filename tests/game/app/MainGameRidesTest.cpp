// The rides and the scene exits in the assembled game: a double tap's hoverboard that absorbs one crash, the boat
// the bot meets on the water, and the bonus road left under the covering effect with the run's music back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "game/app/MainGameScene.h"
#include "game/core/Modules.h"
#include "game/runner/BoatController.h"
#include "game/runner/BonusLeap.h"
#include "game/runner/HeroController.h"
#include "game/runner/SkisController.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RoleRecorders.h"

namespace {

struct RideScene : gametest::HeadlessGame {
    MainGameScene::Parts parts;
    // the HUD's timer panels are another part of the game; these stand in for them
    gametest::RecordingPanels panels;

    // startChunk: the run starts at that chunk of the city scene instead of its first one.
    explicit RideScene(bool autoplay = false, int startChunk = -1) : HeadlessGame({540.0f, 960.0f}) {
        gametest::PlayAtOnce();
        if (startChunk >= 0) {
            Modules::indexTypeTerrain = 0;
            Modules::indexRunTerrain = startChunk;
        }
        parts = MainGameScene::Build(*engine, BuildContent(), autoplay, false);
        engine->roles().Provide<PowerUpPanels>(panels);
        EXPECT_TRUE(gametest::StepUntilPlaying(*engine)) << "the run never began";
    }
    HeroController& hero() const { return *parts.controller; }
    engine::GameObject* Ridden() const { return parts.hero->FindChild("Skis"); }
    void Tap(glm::vec2 at) {
        backend->Inject(engine::InputEvent::PointerDown(at));
        engine->StepFrame();
        backend->Inject(engine::InputEvent::PointerUp(at));
        engine->StepFrame();
    }
    bool Played(const std::string& clip) const {
        const auto& plays = audio().plays();
        return std::any_of(plays.begin(), plays.end(), [&](const auto& p) { return p.clip == clip; });
    }
    template <class Condition>
    int StepUntil(Condition done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine->StepFrame();
            if (done()) return frame;
        }
        return -1;
    }
};

}  // namespace

TEST(MainGameRides, ADoubleTapStartsAHoverboardThatAbsorbsTheFirstCrash) {
    RideScene run;
    run.engine->StepFrames(20);
    const int boards = Modules::totalSkis;
    run.Tap({270, 500});
    run.engine->StepFrames(3);
    run.Tap({270, 500});
    ASSERT_TRUE(Modules::useSkis) << "the double tap reached the hoverboard ride";
    EXPECT_EQ(Modules::totalSkis, boards - 1);
    ASSERT_NE(run.Ridden(), nullptr);
    EXPECT_NE(run.Ridden()->GetComponent<SkisController>(), nullptr);
    EXPECT_GT(Modules::speedPercentSkis, 0.0f);
    // nobody steers: the first head-on barrier costs the board, not the run
    EXPECT_GE(run.StepUntil([] { return !Modules::useSkis; }, 60 * 60), 0) << "the board never met a barrier";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(run.panels.hoverboardRemoved, 1);
}

TEST(MainGameRides, TheBotsRunMeetsTheWaterOnTheBoat) {
    // two chunks before the city's harbour
    RideScene run(true, 11);
    ASSERT_GE(run.StepUntil([] { return Modules::useBoat; }, 60 * 60), 0) << "the run never reached the water";
    ASSERT_NE(run.Ridden(), nullptr);
    EXPECT_NE(run.Ridden()->GetComponent<BoatController>(), nullptr) << "the boat is what the hero rides";
    EXPECT_TRUE(run.hero().typeAniRun == TypeAniRun::runSkis || run.hero().typeAniRun == TypeAniRun::runSkisMagnet);
}

TEST(MainGameRides, TheBonusRoadEndsUnderTheEffectWithTheRunsMusicBack) {
    RideScene run;
    run.engine->StepFrames(10);
    auto* bonus = run.engine->roles().Require<BonusLeap>();
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(Modules::panelBGEffectBonus.Get(), nullptr) << "the scene has its covering effect";
    run.audio().ClearPlays();
    bonus->StartBonusScene();
    EXPECT_TRUE(run.Played("music_bonus"));
    Modules::useBonus = true;
    run.audio().ClearPlays();
    bonus->DownBonusRoad(0, 0.0f, true);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    ASSERT_GE(run.StepUntil([] { return Modules::statusGame == StatusGame::play; }, 300), 0);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_TRUE(run.Played("music_run"));
    EXPECT_NEAR(run.parts.hero->transform().position().x, 0.0f, 1e-3f);
    // the cleared effect lets the swipes through again
    run.engine->StepFrames(120);
    run.backend->Inject(engine::InputEvent::PointerDown({270, 500}));
    run.engine->StepFrame();
    run.backend->Inject(engine::InputEvent::PointerMove({400, 500}));
    run.engine->StepFrame();
    run.backend->Inject(engine::InputEvent::PointerUp({400, 500}));
    run.engine->StepFrames(30);
    EXPECT_EQ(run.hero().numberLaneNew, 1);
}
