// The hero's run as a whole: restarts, menu copies, the push down, leaving the ground and the guide steps.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

// Drives the hero through restarts, moves and falls on a headless track and compares the
// controller's fields, its body and its current clip with the expected ones. State sits in two
// places: the hero, which belongs to the track's fixture, and the global Modules record, which
// building a HeroTrack resets. Whatever a test sets in Modules therefore has to come after the
// track is built. The two clip tables build a new track for each case, so no riding state leaks
// from one row into the next.
TEST(HeroRun, ARevivalRestartsThreeUnitsUpInTheMiddleLaneWithNothingPending) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveRight(true);
    track.Step(3);
    // The restart now has two things to clear: the lane change begun three frames ago and this
    // queued jump.
    track.hero().addMoreMove = MoreMove::up;
    track.hero().ReStart(3.0f);
    EXPECT_FLOAT_EQ(track.position().x, 0.0f);
    EXPECT_NEAR(track.position().y, 3.0f, 0.05f);
    EXPECT_EQ(track.hero().numberLaneOld, 0);
    EXPECT_EQ(track.hero().numberLaneNew, 0);
    EXPECT_TRUE(track.hero().doneMoveLeftRight);
    EXPECT_FALSE(track.hero().mesStartMove);
    EXPECT_EQ(track.hero().addMoreMove, MoreMove::none);
    EXPECT_EQ(track.hero().statusHero, StatusHero::run);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_TRUE(track.hero().IsInvoking("CheckCeintBlock"));
    // The comparison is exact: the remembered point has to be the new position, not one from
    // before the restart.
    EXPECT_EQ(track.hero().oldPointBefore, track.position());
}

TEST(HeroRun, TheDownwardPushGrowsWithTheRunSpeed) {
    HeroTrack track;
    track.StartRun();
    for (float speed : {0.75f, 1.58f}) {
        Modules::speedGame = speed;
        track.hero().AddForceHero(5.0f);
        // The push of 5 is multiplied by the speed and by 2, so 0.75 gives -7.5 and 1.58 gives
        // -15.8. No frame passes between the two rounds, so the second also shows that the push
        // replaces the vertical velocity; added up, it would be -23.3.
        EXPECT_NEAR(track.hero().myRigid->velocity().y, -5.0f * speed * 2.0f, 1e-4f) << speed;
    }
}

TEST(HeroRun, AMenuCopyLosesItsBodyAndColliderAndRunsNoLogic) {
    HeroTrack track;
    track.StartRun();
    track.hero().SetupShowMenu(1);
    track.Step();
    EXPECT_FALSE(track.hero().myRigid);
    EXPECT_FALSE(track.hero().myCollider);
    // On a running hero this call sets the height to 3, so a height near 0 afterwards shows that
    // it was ignored.
    track.hero().ReStart(3.0f);
    EXPECT_NEAR(track.position().y, 0.0f, 0.05f) << "a menu copy is not restarted";
}

TEST(HeroRun, GroundGivingWayUnderTheHeroStartsAFall) {
    HeroTrack track;
    track.StartRun();
    // Rules out a fall already under way, so the one seen two frames later comes from the missing
    // ground.
    ASSERT_FALSE(track.hero().checkFalling);
    track.piece("Ground").SetActive(false);
    track.Step(2);
    EXPECT_TRUE(track.hero().checkFalling);
    EXPECT_EQ(track.hero().statusHero, StatusHero::fall);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::fallNormal);
}

TEST(HeroRun, ALaneChangeBegunWhileFallingSinksWithTheFall) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveUp(true);
    // StepUntil gives -1 when its limit runs out, so a result above 0 proves that the fall has
    // begun before the lane change is asked for.
    ASSERT_GT(track.StepUntil([&] { return track.hero().checkFalling; }), 0);
    track.hero().MoveRight(true);
    ASSERT_TRUE(track.hero().checkInAir);
    // One frame lies between the two heights. At 15 units a second that is a drop of at least
    // 0.25, and the 1e-3 allows for rounding.
    const float before = track.position().y;
    track.Step();
    // the sideways step lowers the hero by 15 units a second on top of the fall
    EXPECT_LT(track.position().y, before - 15.0f / 60.0f + 1e-3f);
}

// Steps 0 to 3 wait for left, right, up and down, in that order. Two moves that do not fit are
// tried as well, a right at step 0 and a roll at step 2, and the counter has to stay where it is.
TEST(HeroRun, TheGuideAdvancesOneStepPerMoveOnlyFromItsOwnStep) {
    HeroTrack track;
    gametest::RecordingGuide page;
    gametest::RecordingFlyCam flyCam;
    track.engine->roles().Provide<MainPageGuide>(page);
    track.engine->roles().Provide<FlyCamLink>(flyCam);
    // key hints for a computer: each step idles one key and plays the next
    engine::GameObject* keys[4];
    const char* names[] = {"KeyLeft", "KeyRight", "KeyUp", "KeyDown"};
    for (int i = 0; i < 4; ++i) {
        keys[i] = track.engine->CreateObject(names[i]);
        keys[i]->AddComponent<engine::Animator>();
    }
    track.hero().keyLeft = keys[0];
    track.hero().keyRight = keys[1];
    track.hero().keyUp = keys[2];
    track.hero().keyDown = keys[3];
    track.StartRun();
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;

    track.hero().MoveRight(true);
    EXPECT_EQ(Modules::stepGuide, 0) << "a right move does not advance step 0";
    // The lane change is stepped to its end so that the next move starts from rest and not on top
    // of this one.
    track.FinishLaneChange();
    track.hero().MoveLeft(true);
    EXPECT_EQ(Modules::stepGuide, 1);
    // The keys array follows the order of the steps, so the key to play has the new step number as
    // its index: 1 here, 3 after the jump.
    EXPECT_TRUE(keys[1]->GetComponent<engine::Animator>()->IsTriggerSet("TriPlay"));
    track.FinishLaneChange();
    track.hero().MoveRight(true);
    EXPECT_EQ(Modules::stepGuide, 2);
    track.FinishLaneChange();
    track.hero().MoveDown(true);
    EXPECT_EQ(Modules::stepGuide, 2) << "a roll does not advance step 2";
    track.StepUntil([&] { return !track.hero().isDown; });
    track.hero().MoveUp(true);
    EXPECT_EQ(Modules::stepGuide, 3);
    EXPECT_TRUE(keys[3]->GetComponent<engine::Animator>()->IsTriggerSet("TriPlay"));
    track.FinishJump();
    track.Step(20);
    track.hero().MoveDown(true);
    EXPECT_EQ(Modules::stepGuide, 4);
    for (engine::GameObject* key : keys) EXPECT_FALSE(key->activeSelf()) << key->name();
    // There is one text for each of the four advances; the two moves that did not fit added none.
    EXPECT_EQ(page.texts, (std::vector<std::string>{"playSwipeRight", "playSwipeUp", "playSwipeDown", "playCatchFlyCam"}));
    EXPECT_EQ(flyCam.guideCalls, 1) << "the guide's last step calls its fly-cam";
}

TEST(HeroRun, ClipsPlayAtTheirActionSpeeds) {
    struct Case {
        const char* what;
        void (*act)(HeroController&);
        TypeAniRun kind;
        float speed;
        engine::WrapMode wrap;
    };
    const Case cases[] = {
        {"run", [](HeroController&) {}, TypeAniRun::runNormal, 1.5f, engine::WrapMode::Loop},
        {"lane change", [](HeroController& h) { h.MoveLeft(true); }, TypeAniRun::moveNormalLeft, 1.8f,
         engine::WrapMode::Once},
        {"jump", [](HeroController& h) { h.MoveUp(true); }, TypeAniRun::jumpNormal, 3.75f, engine::WrapMode::Once},
        {"roll", [](HeroController& h) { h.MoveDown(true); }, TypeAniRun::downNormal, 3.0f, engine::WrapMode::Once},
    };
    for (const Case& c : cases) {
        HeroTrack track;
        // This is the fixture's own start, without the five settling frames of
        // HeroTrack::StartRun. The test steps no frame after the action either, so the clip read
        // below is the one the action has just begun.
        track.fixture.StartRun();
        c.act(track.hero());
        EXPECT_EQ(track.hero().mesAniRunNow, c.kind) << c.what;
        const engine::AnimationState* state = track.hero().aniHero->currentState();
        ASSERT_NE(state, nullptr) << c.what;
        EXPECT_FLOAT_EQ(state->speed, c.speed) << c.what;
        EXPECT_EQ(state->wrapMode, c.wrap) << c.what;
    }
}

TEST(HeroRun, TheReturnToTheRunLoopPlaysTheLoopOfTheRidingState) {
    struct Case {
        TypeAniRun kind;
        void (*state)();
        const char* clip;
        float speed;
    };
    // The kind alone does not settle the clip: runSkis plays RunSkis, but RunBoat while useBoat is
    // set. The rocket loop is the one row at half the usual speed.
    const Case cases[] = {
        {TypeAniRun::runNormal, [] {}, "RunNormal", 1.5f},
        {TypeAniRun::runNormal, [] { Modules::usePower = true; }, "RunSneaker", 1.5f},
        {TypeAniRun::runMagnet, [] { Modules::usePower = true; }, "RunSneakerMagnet", 1.5f},
        {TypeAniRun::runSkis, [] {}, "RunSkis", 1.5f},
        {TypeAniRun::runSkis, [] { Modules::useBoat = true; }, "RunBoat", 1.5f},
        {TypeAniRun::runSkisMagnet, [] { Modules::useBoat = true; }, "RunBoatMagnet", 1.5f},
        {TypeAniRun::runRocket, [] {}, "RunRocket", 0.75f},
        {TypeAniRun::runCableMagnet, [] {}, "RunCableMagnet", 1.5f},
        {TypeAniRun::runJetBall, [] {}, "RunJetBall", 1.5f},
    };
    for (const Case& c : cases) {
        HeroTrack track;
        track.StartRun();
        c.state();
        track.hero().typeAniRun = c.kind;
        track.hero().SetReturnRunBasic(false);
        const engine::AnimationState* state = track.hero().aniHero->currentState();
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->name, c.clip) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(state->speed, c.speed) << c.clip;
        EXPECT_EQ(state->wrapMode, engine::WrapMode::Loop) << c.clip;
        // The kind is kept even where a flag swapped the clip: RunBoat plays, yet the field still
        // says runSkis.
        EXPECT_EQ(track.hero().mesAniRunNow, c.kind) << c.clip;
    }
}
