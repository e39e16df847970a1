// The chaser on the test track: its distance through stumbles and drop-backs, the catch, the boat and the
// hoverboard that keep it off, its delayed copy of the hero, its places, voice lines and end clips.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/physics/Contact.h"
#include "game/runner/EnemyController.h"
#include "game/world/BarrierInformation.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

// A run with a live chaser, whose distance is 0 when the hero is caught, 1 when it is close and 2
// when it is far. The recorders take their roles before StartRun, so calls made during the start
// already reach them.
struct ChaseTrack : HeroTrack {
    gametest::RecordingRun run;
    gametest::RecordingPanels panels;
    ChaseTrack() {
        engine->roles().Provide<RunLifecycle>(run);
        engine->roles().Provide<PowerUpPanels>(panels);
        StartRun();
    }
    EnemyController& chaser() { return *fixture.chaser; }
    void Seconds(float seconds) { engine->StepFrames(static_cast<int>(seconds * 60.0f)); }
    // The hero runs into a slowing obstacle: a stumble.
    void Stumble() {
        // The contact is built by hand and passed straight to the hero, so the stumble takes
        // effect within this call and no frame has to be stepped. The obstacle must be of the
        // slowSpeed type, and the contact point lies 1.5 above and 0.8 ahead of the hero's
        // position.
        engine::GameObject& obstacle = piece("Barrier");
        obstacle.GetComponent<BarrierInformation>()->typeBarrier = TypeBarrier::slowSpeed;
        engine::Contact contact;
        contact.gameObject = &obstacle;
        contact.gameObjectId = obstacle.id();
        contact.points = {position() + glm::vec3(0.0f, 1.5f, 0.8f)};
        hero().OnContactBegin(contact);
    }
    // Searches every play recorded so far, so it tells that a clip was heard but not when.
    bool Played(const std::string& clip) const {
        const auto& plays = audio().plays();
        return std::any_of(plays.begin(), plays.end(), [&](const auto& p) { return p.clip == clip; });
    }
    const std::string& ChaserClip() { return chaser().aniEnemy.Get()->currentClip(); }
};

}  // namespace

// The chaser starts close, drops back after 7 s; a stumble brings it close again for 7 s, and a second stumble
// in that time is the catch.
TEST(Chaser, TwoStumblesSixSecondsApartAreCaughtEightSecondsApartAreNot) {
    struct Case {
        float gap;
        bool caught;
    };
    // Both cases stumble first at 7.5 s, taking the distance from 2 to 1. After 6 s it is still 1,
    // so the next stumble makes it 0, the catch. After 8 s the 7 s drop-back has restored 2, and
    // the same stumble only leads to 1.
    for (const Case c : {Case{6.0f, true}, Case{8.0f, false}}) {
        ChaseTrack track;
        EXPECT_EQ(Modules::GetDistanceEnemy(), 1) << "close behind at the start";
        track.Seconds(7.5f);
        ASSERT_EQ(Modules::GetDistanceEnemy(), 2) << "dropped back after 7 s";
        track.Stumble();
        EXPECT_EQ(Modules::GetDistanceEnemy(), 1);
        EXPECT_EQ(track.haptics().played().back(), engine::HapticPattern::warning) << "a stumble is felt";
        track.Seconds(c.gap);
        track.Stumble();
        EXPECT_EQ(Modules::statusGame == StatusGame::over, c.caught) << "gap " << c.gap;
        EXPECT_EQ(track.hero().statusHero == StatusHero::fallC, c.caught) << "gap " << c.gap;
        EXPECT_EQ(Modules::GetDistanceEnemy(), c.caught ? 0 : 1) << "gap " << c.gap;
    }
}

TEST(Chaser, TheDropBackNeverTakesTheChaserBeyondFar) {
    ChaseTrack track;
    track.Seconds(7.5f);
    ASSERT_EQ(Modules::GetDistanceEnemy(), 2);
    // Called at distance 2 already, so one more step back must leave the value where it is.
    track.hero().UpdateFarEnemy();
    EXPECT_EQ(Modules::GetDistanceEnemy(), 2);
}

TEST(Chaser, OnTheBoatTheDistanceStaysAtTwoOrMore) {
    ChaseTrack track;
    Modules::SetDistanceEnemy(2);
    Modules::useBoat = true;
    // Off the water two stumbles would be enough, 2 to 1 to 0, so three would end the run if the
    // boat did not hold the distance.
    for (int i = 0; i < 3; ++i) track.Stumble();
    EXPECT_EQ(Modules::GetDistanceEnemy(), 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // Setting the distance directly is refused too, so the limit holds in the setter itself and
    // not just in the stumble.
    Modules::SetDistanceEnemy(1);
    EXPECT_EQ(Modules::GetDistanceEnemy(), 2) << "no step closer is taken on water";
}

TEST(Chaser, OnTheHoverboardTheCatchCostsTheBoardAndSendsTheChaserBack) {
    ChaseTrack track;
    Modules::useSkis = true;
    // The run starts at distance 1, so this single stumble is already a catch. The board pays for
    // it: the panel is told once, the flag drops, and the hero runs on.
    track.Stumble();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(track.panels.hoverboardRemoved, 1);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::GetDistanceEnemy(), 2);
    EXPECT_EQ(track.hero().statusHero, StatusHero::run);
    // the chaser goes back to its far place and out of sight
    track.Seconds(4.0f);
    EXPECT_FLOAT_EQ(track.chaser().transform().position().z, track.chaser().pointZFar);
    EXPECT_FALSE(track.chaser().gameObject().GetChild(0)->activeSelf());
}

TEST(Chaser, TheChaserRepeatsTheHerosMovesTenFramesLate) {
    ChaseTrack track;
    const float startX = track.chaser().transform().position().x;
    track.hero().MoveUp(true);
    // The wait is counted in frames from the hero's jump and compared with timeDelayFollow, give
    // or take one frame for the order of updates. A timeout gives a negative count and fails the
    // same check.
    const int jumpAt = track.StepUntil([&] { return track.chaser().mesRunAniNow == StatusHero::jump; }, 30);
    EXPECT_NEAR(jumpAt, track.chaser().timeDelayFollow, 1);
    EXPECT_EQ(track.ChaserClip(), track.chaser().aniJump);
    // The jump has to be over, and its delayed copy played out, before the lane change, so that
    // the two moves are not mixed up.
    ASSERT_GT(track.FinishJump(), 0);
    track.Step(30);
    track.hero().MoveRight(true);
    // Five frames are inside the delay of ten, so the chaser must not have moved sideways at all.
    // After 35 it has made the whole step of moveLeftRight.
    track.Step(5);
    EXPECT_FLOAT_EQ(track.chaser().transform().position().x, startX) << "not yet: it follows 10 frames late";
    track.Step(30);
    EXPECT_NEAR(track.chaser().transform().position().x, startX + track.hero().moveLeftRight, 0.01f);
}

TEST(Chaser, ItComesNearAndGoesFarWithTheDistanceAndCallsOutInTheCurrentLanguage) {
    struct Case {
        int language;
        bool voice;
    };
    // the shipped voice lines hold one clip, for the first language only
    for (const Case c : {Case{0, true}, Case{3, false}}) {
        ChaseTrack track;
        Modules::indexLanguage = c.language;
        EXPECT_FLOAT_EQ(track.chaser().transform().position().z, track.chaser().pointZNear);
        EXPECT_TRUE(track.chaser().gameObject().GetChild(0)->activeSelf()) << "shown close behind";
        // Ten seconds cover the 7 s until the drop-back and the way to the far place, where the
        // model is hidden.
        track.Seconds(10.0f);
        EXPECT_FLOAT_EQ(track.chaser().transform().position().z, track.chaser().pointZFar);
        EXPECT_FALSE(track.chaser().gameObject().GetChild(0)->activeSelf()) << "hidden when far";
        EXPECT_EQ(track.Played("police_far"), c.voice) << "language " << c.language;
        track.Stumble();
        // Four seconds let the chaser come up again but stay under the 7 s after which it would
        // drop back.
        track.Seconds(4.0f);
        EXPECT_FLOAT_EQ(track.chaser().transform().position().z, track.chaser().pointZNear);
        EXPECT_TRUE(track.chaser().gameObject().GetChild(0)->activeSelf());
        EXPECT_EQ(track.Played("police_near"), c.voice) << "language " << c.language;
    }
}

TEST(Chaser, AtTheEndOfTheRunItGrabsACaughtHeroAndStandsOverACrashedOne) {
    struct Case {
        TypeFalling kind;
        bool grab;
    };
    // The kind of fall picks the end clip: policeCatch gives the attack clip, a frontal crash the
    // standing one. Two frames are enough for the chaser to notice the end of the run.
    for (const Case c : {Case{TypeFalling::policeCatch, true}, Case{TypeFalling::front, false}}) {
        ChaseTrack track;
        track.hero().ColliderWithBarrier(c.kind);
        track.Step(2);
        EXPECT_TRUE(track.chaser().overGame);
        EXPECT_EQ(track.ChaserClip(), c.grab ? track.chaser().aniAttack : track.chaser().aniStan);
    }
}

TEST(Chaser, AMenuClipPlaysAtItsSpeedAndSaysHowLongItTakes) {
    ChaseTrack track;
    const engine::AnimationState* start = track.chaser().aniEnemy.Get()->FindState(track.chaser().aniRunStart);
    ASSERT_NE(start, nullptr);
    // The returned time is the clip's length divided by the speed, so a clip of 2.7 s at 1.35
    // would take 2 s. An unknown name gives 0, which a caller can wait on without a special case.
    EXPECT_FLOAT_EQ(track.chaser().CallAniMenu(track.chaser().aniRunStart, 1.35f), start->length / 1.35f);
    EXPECT_EQ(track.ChaserClip(), track.chaser().aniRunStart);
    EXPECT_FLOAT_EQ(track.chaser().CallAniMenu("NoSuchClip", 1.0f), 0.0f);
}
