// Jumps on the test track: heights, hang and air time, the power jump and its roof rule, and the flight kinds.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

// Heights are measured from 0, the level of the track. If framesInAir is still 0 after Follow, the
// hero did not land within its frame limit.
struct JumpRecord {
    float apex = 0;
    int framesAtApex = 0;
    int framesInAir = 0;
};

// Follows one jump from take-off to landing.
JumpRecord Follow(HeroTrack& track) {
    // Steps the track itself, so the jump must already have been requested, and the counts begin
    // at the call rather than at take-off. The limit of 600 frames, ten seconds, keeps a jump that
    // never lands from hanging the test.
    JumpRecord r;
    for (int frame = 1; frame <= 600; ++frame) {
        track.Step();
        const float y = track.position().y;
        // A new top must beat the old one by more than 1e-4, so that float noise during the hang
        // does not restart the count.
        if (y > r.apex + 1e-4f) {
            r.apex = y;
            r.framesAtApex = 0;
        }
        // The frame that reaches the top counts as well: the reset above sets 0 and this line
        // makes it 1. Reached on frame 30 and held through 34, the top gives 5.
        if (std::abs(y - r.apex) <= 1e-4f) ++r.framesAtApex;
        // All three flags are needed: mesStartJump covers the rise and checkFalling the fall, so
        // the hero is down only when both are clear and the jump is marked done.
        if (track.hero().doneJumpHero && !track.hero().checkFalling && !track.hero().mesStartJump) {
            r.framesInAir = frame;
            break;
        }
    }
    return r;
}

// The rides, the bonus scene and the timer panels a jump of every kind meets, as recorders.
struct JumpTrack : HeroTrack {
    gametest::RecordingBonus bonus;
    gametest::RecordingPanels panels;
    gametest::RecordingRides rides;
    JumpTrack() {
        engine->roles().Provide<BonusLeap>(bonus);
        engine->roles().Provide<PowerUpPanels>(panels);
        engine->roles().Provide<RideEffects>(rides);
    }
};

}  // namespace

// The hang of 0.08 s is 4.8 frames, and 5 to 7 are accepted. The whole jump takes 0.9 s within
// 0.06, which is 51 to 57 frames at 60 a second.
TEST(HeroJump, ANormalJumpRisesFourUnitsAndSpendsNearlyAFifthOfTwoSecondsInTheAir) {
    JumpTrack track;
    track.StartRun();
    track.hero().MoveUp(true);
    EXPECT_EQ(track.hero().statusHero, StatusHero::jump);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::jumpNormal);
    const JumpRecord r = Follow(track);
    EXPECT_NEAR(r.apex, 4.0f, 0.05f);
    // the hang: 0.08 s at the top before the fall
    EXPECT_NEAR(r.framesAtApex, 6, 1);
    EXPECT_NEAR(r.framesInAir / 60.0, 0.9, 0.06);
    EXPECT_EQ(track.hero().statusHero, StatusHero::run);
    EXPECT_NEAR(track.position().y, 0.0f, 0.05f);
}

TEST(HeroJump, TheRiseEasesOffAsItClimbs) {
    JumpTrack track;
    track.StartRun();
    track.hero().MoveUp(true);
    track.Step();
    // The divisor of the rise has grown to 1.01 after one frame; as it grows, each frame climbs
    // less.
    EXPECT_FLOAT_EQ(track.hero().timeBeginJump, 1.01f);
    const float firstStep = track.position().y;
    track.Step(9);
    // Ten frames have run by now, so the climb compared with the first is that of the eleventh.
    const float tenthStepStart = track.position().y;
    track.Step();
    EXPECT_LT(track.position().y - tenthStepStart, firstStep) << "later frames climb less";
}

// The engine still steps frames while the time scale is 0. If the divisor grew per frame
// regardless, 30 paused frames would weaken the rest of the rise.
TEST(HeroJump, APauseDuringTheRiseLeavesItsEasingWhereItWas) {
    JumpTrack track;
    track.StartRun();
    track.hero().MoveUp(true);
    track.Step(5);
    const float divisor = track.hero().timeBeginJump;
    const float y = track.position().y;
    track.engine->time().timeScale = 0.0f;
    track.Step(30);
    EXPECT_FLOAT_EQ(track.hero().timeBeginJump, divisor);
    EXPECT_FLOAT_EQ(track.position().y, y);
}

// The extra world speed is set by the jump request itself, before any frame runs, and has to be
// back at 0 once the hero is down.
TEST(HeroJump, APowerJumpRisesSevenAndSpeedsTheWorldUntilLanding) {
    JumpTrack track;
    track.StartRun();
    Modules::usePower = true;
    track.hero().MoveUp(true);
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.35f);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::jumpPower);
    const JumpRecord r = Follow(track);
    EXPECT_NEAR(r.apex, 7.0f, 0.05f);
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.0f);
}

// The roof is the one over lane 1, hence the lane change first. It cuts the height from 7 to 4 but
// leaves the 0.35 of extra speed alone.
TEST(HeroJump, APowerJumpUnderALowRoofRisesOnlyTheNormalHeightButKeepsItsSpeed) {
    JumpTrack track;
    track.StartRun();
    track.hero().MoveRight(true);
    track.FinishLaneChange();
    Modules::usePower = true;
    track.hero().MoveUp(true);
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.35f);
    track.Step(30);
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.35f);
    // Follow starts 30 frames into the jump here, so its apex is usable but its air time would
    // come out half a second short.
    const JumpRecord r = Follow(track);
    EXPECT_NEAR(std::max(r.apex, 0.0f), 4.0f, 0.05f);
}

// The five flights make the body kinematic; the normal and power jumps leave it dynamic. Gravity
// is off at take-off for both groups, so it does not pull against the rise.
TEST(HeroJump, EachKindSetsItsSpeedHeightAndBody) {
    struct Case {
        const char* what;
        void (*set)();
        float height;
        float lerp;
        bool kinematic;
    };
    const Case cases[] = {
        {"trampoline", [] { Modules::useJumper = true; }, 20, 0.015f, true},
        {"jetpack", [] { Modules::useRocket = true; }, 20, 0.02f, true},
        {"cable", [] { Modules::useCable = true; }, 20, 0.02f, true},
        {"jet ball", [] { Modules::useJetBall = true; }, 20, 0.02f, true},
        {"bonus leap", [] { Modules::statusGame = StatusGame::bonusEffect; }, 10, 0.02f, true},
        {"normal", [] {}, 4, 1, false},
        {"power", [] { Modules::usePower = true; }, 7, 0.5f, false},
    };
    for (const Case& c : cases) {
        // The flags in Modules are static, so the cases count on a new track starting with them
        // cleared: "normal" sets nothing and still has to get a height of 4.
        JumpTrack track;
        track.StartRun();
        c.set();
        track.hero().JumpHero(false);
        EXPECT_NEAR(track.hero().maxHeightJump, c.height, 0.05f) << c.what;
        EXPECT_FLOAT_EQ(track.hero().timeLerpJump, c.lerp) << c.what;
        auto* body = track.fixture.hero->GetComponent<engine::RigidBody>();
        EXPECT_EQ(body->isKinematic(), c.kinematic) << c.what;
        EXPECT_FALSE(body->useGravity()) << c.what;
        EXPECT_TRUE(track.hero().mesStartJump) << c.what;
    }
}

// The argument alone brings the 0.35 of speed. Power is not switched on, so the height stays at 4
// instead of 7.
TEST(HeroJump, AWaterRampJumpUsesTheNormalHeightWithTheSneakerSpeed) {
    JumpTrack track;
    track.StartRun();
    track.hero().JumpHero(true);
    EXPECT_NEAR(track.hero().maxHeightJump, 4.0f, 0.05f);
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.35f);
}

TEST(HeroJump, AFlightFromTheOuterLanePullsBackOneLane) {
    JumpTrack track;
    // A plane 21 wide gives five lanes, which makes lane 2 a real outer lane and not the place
    // beyond one.
    track.piece("LanePlane").transform().SetLocalScale({21, 0.2f, 400});
    track.StartRun();
    track.hero().MoveRight(true);
    track.FinishLaneChange();
    track.hero().MoveRight(true);
    track.FinishLaneChange();
    ASSERT_EQ(track.hero().numberLaneOld, 2);
    Modules::useRocket = true;
    track.hero().JumpHero(false);
    EXPECT_EQ(track.hero().numberLaneNew, 1);
}

// On a jump from the ground a second MoveUp is kept for the landing; in a flight the request is
// dropped, so nothing fires once the flight is over.
TEST(HeroJump, DuringAFlightJumpAndRollRequestsAreNotEvenBuffered) {
    JumpTrack track;
    track.StartRun();
    Modules::useRocket = true;
    track.hero().JumpHero(false);
    track.Step(3);
    track.hero().MoveUp(true);
    EXPECT_EQ(track.hero().addMoreMove, MoreMove::none);
    track.hero().MoveDown(true);
    EXPECT_EQ(track.hero().addMoreMove, MoreMove::none);
    EXPECT_FALSE(track.hero().isDown);
}

TEST(HeroJump, ATrampolineHangsLongerAtTheTopThanANormalJump) {
    JumpTrack track;
    track.StartRun();
    Modules::useJumper = true;
    track.hero().JumpHero(false);
    ASSERT_GT(track.StepUntil([&] { return track.position().y >= 20.0f - 1e-4f; }), 0);
    // trampoline hang then the normal hang, then the fall
    const int held = track.StepUntil([&] { return track.hero().checkFalling; });
    // The two hangs add up to 0.33 s, or 19.8 frames; 18 to 22 are accepted.
    EXPECT_NEAR(held / 60.0, 0.25 + 0.08, 2.5 / 60.0);
}
