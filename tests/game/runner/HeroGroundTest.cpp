// Ground probes and fall-out rules on the test track, and the half-second roof check.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/world/BarrierInformation.h"
#include "game/world/BonusRoadDown.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

// Records what the hero asks of the rest of the game.
struct Recorder {
    gametest::RecordingBonus bonus;
    gametest::RecordingRun run;
    gametest::RecordingRides rides;
    gametest::RecordingHud hud;
    gametest::RecordingHoverboard board;
};

// A HeroTrack whose bonus, run, ride, HUD and hoverboard roles are answered by recorders, so what
// the hero asks of them can be read back as a count or a list. They are provided in the
// constructor, before a test starts the run, so calls made by the start itself are caught too.
struct GroundTrack : HeroTrack {
    Recorder recorder;
    GroundTrack() {
        engine::RoleRegistry& roles = engine->roles();
        roles.Provide<BonusLeap>(recorder.bonus);
        roles.Provide<RunLifecycle>(recorder.run);
        roles.Provide<RideEffects>(recorder.rides);
        roles.Provide<RunHud>(recorder.hud);
        roles.Provide<HoverboardRide>(recorder.board);
        TaskData::recording = true;
    }
    // Keeps the order in which the stay reports came in; the roof test depends on it when it reads
    // entries 0 and 6.
    std::vector<int> StayTasks() const {
        std::vector<int> tasks;
        for (const auto& r : TaskData::reports)
            if (r.kind == TaskData::ReportKind::stay) tasks.push_back(r.indexTask);
        return tasks;
    }
    // Moves the hero at once, without running a frame. Callers make the body kinematic first, so
    // that gravity does not carry it off the chosen height in the frames that follow.
    void Teleport(glm::vec3 p) {
        fixture.hero->transform().SetPosition(p);
    }
    // The box is 0.2 thick and centred on its position, so its top lies 0.1 higher: a plate at 0.5
    // gives a surface at 0.6. On the default layer it is a mere prop to the ground probe.
    engine::GameObject& Plate(glm::vec3 position, const char* layer = "Default") {
        engine::GameObject* plate = engine->CreateObject("Plate");
        plate->SetLayer(layer);
        plate->transform().SetPosition(position);
        plate->transform().SetLocalScale({3, 0.2f, 3});
        plate->AddComponent<engine::BoxCollider>();
        return *plate;
    }
};

}

// Each block builds its own track, so plates and switched-off pieces do not carry over. The answer
// is a height, and 0 is both the level of the bare track and the answer when no ground is found.
TEST(HeroGround, GroundNearIsTheFirstWalkableSurfaceBelowTheMiddleLane) {
    {
        GroundTrack track;
        track.StartRun();
        EXPECT_FLOAT_EQ(track.hero().GetGroundNear(), 0.0f);
    }
    {
        // a prop that is not ground is looked through
        GroundTrack track;
        track.StartRun();
        track.Plate({0, 0.5f, 0});
        track.Step();
        EXPECT_FLOAT_EQ(track.hero().GetGroundNear(), 0.0f);
    }
    {
        // a barrier lying on the terrain layer is no ground unless it is one that is never destroyed
        GroundTrack track;
        track.StartRun();
        engine::GameObject& plate = track.Plate({0, 0.5f, 0}, "ZRN-Terrain");
        auto* barrier = plate.AddComponent<BarrierInformation>();
        track.Step();
        EXPECT_FLOAT_EQ(track.hero().GetGroundNear(), 0.0f);
        // The flag is read when the probe runs: no frame passes between setting it and the answer
        // changing from 0 to 0.6.
        barrier->neverDestroy = true;
        EXPECT_FLOAT_EQ(track.hero().GetGroundNear(), 0.6f);
    }
    {
        // water counts 2.5 higher, where the boat floats
        GroundTrack track;
        track.StartRun();
        // At this local height the water surface counts as 0.5, which makes the expected ground
        // 0.5 + 2.5 = 3.
        track.piece("Water").transform().SetLocalPosition({0, 0.25f, 0});
        track.Step();
        EXPECT_FLOAT_EQ(track.hero().GetGroundNear(), 0.5f + 2.5f);
    }
    {
        // six props stacked under the ray start use up the casts
        GroundTrack track;
        track.StartRun();
        track.hero().pointCheckRay->transform().SetLocalPosition({0, 30, 0});
        // The plates lie at 25, 22, 19, 16, 13 and 10. Each costs one cast to look through, so
        // none is left for the ground and the probe falls back to 0.
        for (int i = 0; i < 6; ++i) track.Plate({0, 25.0f - 3.0f * static_cast<float>(i), 0});
        track.Step();
        EXPECT_FLOAT_EQ(track.hero().GetGroundNear(), 0.0f);
    }
    {
        GroundTrack track;
        track.StartRun();
        track.piece("Ground").SetActive(false);
        EXPECT_FLOAT_EQ(track.hero().GetGroundNear(), 0.0f) << "no ground at all";
    }
}

// The argument of CheckNearGround is a reach in units: with the ground at 0, a reach of 5.5 finds
// it from a height of 2 but not from 10.
TEST(HeroGround, AirAndNearGroundProbes) {
    GroundTrack track;
    track.StartRun();
    EXPECT_FALSE(track.hero().CheckOnTheAir());
    EXPECT_TRUE(track.hero().CheckNearGround(5.5f));
    track.hero().myRigid->SetKinematic(true);
    track.Teleport({0, 2, 0});
    EXPECT_TRUE(track.hero().CheckOnTheAir());
    EXPECT_TRUE(track.hero().CheckNearGround(5.5f));
    track.Teleport({0, 10, 0});
    EXPECT_FALSE(track.hero().CheckNearGround(5.5f));
    // a closed trapdoor far below still counts as near; an open one never does
    engine::GameObject& trap = track.Plate({0, 1.0f, 0}, "ZRN-Terrain");
    // The plate's top is at 1.1, 8.9 below the hero and so beyond the reach of 5.5. Only the
    // closed trapdoor turns the answer to true.
    auto* trapdoor = trap.AddComponent<BonusRoadDown>();
    track.Step();
    EXPECT_TRUE(track.hero().CheckNearGround(5.5f));
    trapdoor->startRunTrap = true;
    // A reach of 10.5 would take in even the ground 10 below, so the false comes from the open
    // trapdoor and not from the distance.
    EXPECT_FALSE(track.hero().CheckNearGround(0.5f + 10.0f));
    trap.SetActive(false);
    track.Step();
    track.piece("Ground").SetActive(false);
    EXPECT_FALSE(track.hero().CheckNearGround(5.5f)) << "the plane far below is not near";
    track.piece("LanePlane").SetActive(false);
    EXPECT_TRUE(track.hero().CheckNearGround(5.5f)) << "nothing below at all counts as near";
}

// On the bonus road and in the temple a fall below -5 calls the matching way back and the run goes
// on. On the normal track -6 has no effect yet, and the run ends only below -50.
TEST(HeroGround, FallingOutEndsTheRunOrReturnsFromTheBonusRoad) {
    struct Case {
        const char* what;
        float y;
        bool bonus, temple;
        int downBonus, downTemple;
        StatusGame status;
    };
    const Case cases[] = {
        {"bonus road below -5", -6, true, false, 1, 0, StatusGame::play},
        {"temple below -5", -6, false, true, 0, 1, StatusGame::play},
        {"normal track at -6", -6, false, false, 0, 0, StatusGame::play},
        {"normal track below -50", -51, false, false, 0, 0, StatusGame::over},
    };
    for (const Case& c : cases) {
        GroundTrack track;
        track.StartRun();
        Modules::useBonus = c.bonus;
        Modules::useTemple = c.temple;
        track.hero().myRigid->SetKinematic(true);
        track.Teleport({0, c.y, 0});
        track.Step();
        EXPECT_EQ(track.recorder.bonus.downBonus, c.downBonus) << c.what;
        EXPECT_EQ(track.recorder.bonus.downTemple, c.downTemple) << c.what;
        EXPECT_EQ(Modules::statusGame, c.status) << c.what;
        // The end of the run has to be announced exactly once, and not at all while the status
        // stays at play.
        EXPECT_EQ(track.recorder.run.gameOver, c.status == StatusGame::over ? 1 : 0) << c.what;
    }
}

TEST(HeroGround, TheHalfSecondCheckForbidsTheHoverbikeUnderARoofAndCountsLaneTime) {
    GroundTrack track;
    track.StartRun();
    // At 60 frames a second this is half a second, enough for the check to have reported to the
    // HUD.
    track.Step(30);
    ASSERT_FALSE(track.recorder.hud.hoverbike.empty());
    EXPECT_TRUE(track.recorder.hud.hoverbike.back()) << "open sky over lane 0";
    track.hero().MoveRight(true);
    track.FinishLaneChange();
    track.Step(30);
    EXPECT_FALSE(track.recorder.hud.hoverbike.back()) << "the roof over lane 1";
    const std::vector<int> stays = track.StayTasks();
    // The size is asserted before entries 0 and 6 are read, because indexing a vector past its end
    // is undefined.
    ASSERT_GE(stays.size(), 7u);
    EXPECT_EQ(stays[0], 11);
    EXPECT_EQ(stays[6], 159);
}

// The water is put in place and given a frame before the start, since the start itself looks at
// what lies below the hero.
TEST(HeroGround, ARunThatStartsAboveWaterCallsTheBoat) {
    GroundTrack track;
    track.piece("Water").transform().SetLocalPosition({0, -0.15f, 10});
    track.Step();
    // at the restart itself: the frames after it bring the ground and water contacts, which start and end the boat
    track.fixture.StartRun();
    EXPECT_EQ(track.recorder.rides.boat, 1);
}
