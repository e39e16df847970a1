// Leaving the bonus road and the temple: one exit at a time, the wait before the screen closes, nothing reset
// until the effect covers the screen, then the hero above the middle lane, the speed and the chaser put back.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/runner/BonusSceneExit.h"
#include "game/ui/BonusEffectPanel.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

struct ExitTrack : HeroTrack {
    gametest::RecordingPanels panels;
    gametest::RecordingRides rides;
    BonusSceneExit* exit = nullptr;
    ExitTrack() {
        engine->roles().Provide<PowerUpPanels>(panels);
        engine->roles().Provide<RideEffects>(rides);
        const std::string refused = BonusEffectPanel::Build(*engine, BuildContent().Clips().string());
        EXPECT_TRUE(refused.empty()) << refused;
        exit = BonusSceneExit::Provide(*engine, *engine->CreateObject("Exit"), hero(), nullptr);
        StartRun();
    }
    bool Covered() { return exit->BonusEffectShown(); }
    // Seconds until the hero is back in play, or -1.
    float SecondsToPlay() {
        const int frames = StepUntil([] { return Modules::statusGame == StatusGame::play; }, 900);
        return frames < 0 ? -1.0f : static_cast<float>(frames) / 60.0f;
    }
};

}  // namespace

TEST(BonusSceneExit, TheBonusRoadEndsUnderTheCoveredScreenAboveTheMiddleLane) {
    ExitTrack track;
    Modules::useBonus = true;
    track.hero().numberLaneNew = track.hero().numberLaneOld = 1;
    track.exit->DownBonusRoad(0, 0.0f, true);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(track.hero().overBonusRoad);
    EXPECT_TRUE(Modules::panelBGEffectBonus->activeSelf());
    // a crash right after falling off the end asks again: ignored
    track.exit->DownBonusRoad(1, 0.0f, true);
    EXPECT_NE(track.hero().mesAniRunNow, TypeAniRun::dieBack);
    track.Step(3);
    EXPECT_TRUE(Modules::useBonus) << "nothing is reset before the screen is covered";
    EXPECT_GT(track.SecondsToPlay(), 0.4f) << "the effect takes its time to cover the screen";
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_FALSE(track.hero().overBonusRoad);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    EXPECT_EQ(track.hero().numberLaneNew, 0);
    EXPECT_NEAR(track.position().x, 0.0f, 1e-4f);
    EXPECT_GT(track.position().y, 15.0f) << "the hero drops in from high above the track";
    EXPECT_TRUE(track.hero().checkFalling);
    track.Step(60);
    EXPECT_EQ(Modules::panelBGEffectBonus->GetComponent<engine::Animator>()->currentStateName(),
              "BGEffectBonusRoadHidden")
        << "the effect opens the screen again";
}

TEST(BonusSceneExit, TheBonusBoxAndTheTempleChestWaitBeforeTheScreenCloses) {
    struct Case {
        bool temple;
        float delay;
    };
    for (const Case c : {Case{false, 2.0f}, Case{true, 4.0f}}) {
        ExitTrack track;
        (c.temple ? Modules::useTemple : Modules::useBonus) = true;
        Modules::speedTempleRunBefore = 0.9f;
        Modules::speedGame = 1.1f;
        if (c.temple)
            track.exit->DownTemple(2, c.delay, false);
        else
            track.exit->DownBonusRoad(2, c.delay, false);
        EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::idleMenu) << "the hero idles meanwhile";
        track.Step(static_cast<int>(c.delay * 60.0f) - 6);
        EXPECT_EQ(Modules::panelBGEffectBonus->GetComponent<engine::Animator>()->currentStateName(),
                  "BGEffectBonusRoadHidden")
            << "the screen starts to close only after " << c.delay << " s";
        EXPECT_GT(track.SecondsToPlay(), 0.0f);
        // leaving the temple gives back the speed from before it; the bonus road leaves the speed alone
        EXPECT_FLOAT_EQ(Modules::speedGame, c.temple ? 0.9f : 1.1f) << c.temple;
    }
}

TEST(BonusSceneExit, AChaserCloseBeforeTheSceneComesBackAndDropsBackLater) {
    for (const int distance : {1, 2}) {
        ExitTrack track;
        // the drop-back the run's start set is done with
        track.hero().CancelInvoke("StepBackEnemy");
        Modules::useTemple = true;
        Modules::SetDistanceEnemy(distance);
        track.exit->DownTemple(1, 0.0f, true);
        EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::dieBack);
        EXPECT_GT(track.SecondsToPlay(), 0.0f);
        EXPECT_EQ(track.hero().IsInvoking("StepBackEnemy"), distance <= 1) << distance;
    }
}
