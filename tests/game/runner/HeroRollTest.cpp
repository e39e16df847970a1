// Rolls on the test track: the squashed collider, the push down in mid-air, the roll's length and its buffer.
#include <gtest/gtest.h>

#include "tests/support/HeroTrack.h"

namespace {

// Each test builds its own HeroTrack, starts a run, asks for a roll and reads the controller's
// fields, either at once or after stepping frames. The two helpers read the collider's transform
// afresh on every call, so a value taken after a step is the current one. Checks placed straight
// after MoveDown or MoveLeft step no frame first, because the change has to happen inside the
// call.
glm::vec3 ColliderScale(HeroTrack& track) { return track.hero().myCollider->transform().localScale(); }
float ColliderY(HeroTrack& track) { return track.hero().myCollider->transform().localPosition().y; }

}

TEST(HeroRoll, ARollHalvesTheColliderForItsClipAndThenRestoresIt) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveDown(true);
    EXPECT_TRUE(track.hero().isDown);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::downNormal);
    // Scale and offset are halved together, 3.0 to 1.5 and 1.5 to 0.75, so the collider shrinks
    // toward its parent's origin and not around its own centre.
    EXPECT_FLOAT_EQ(ColliderScale(track).y, 1.5f);
    EXPECT_FLOAT_EQ(ColliderY(track), 0.75f);
    EXPECT_FLOAT_EQ(ColliderScale(track).x, 1.6f) << "only the height is squashed";
    const int frames = track.StepUntil([&] { return !track.hero().isDown; });
    // 0.7 s is 42 frames, give or take two. A timeout gives -1 and fails here too.
    EXPECT_NEAR(frames / 60.0, 0.7, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(ColliderScale(track).y, 3.0f);
    EXPECT_FLOAT_EQ(ColliderY(track), 1.5f);
    EXPECT_EQ(track.hero().statusHero, StatusHero::run);
    EXPECT_NEAR(track.position().y, 0.0f, 0.05f) << "the hero stays on its feet";
}

TEST(HeroRoll, ARollInMidAirEndsTheJumpAndPushesTheHeroStraightDown) {
    HeroTrack normal, rolled;
    for (HeroTrack* track : {&normal, &rolled}) {
        track->StartRun();
        track->hero().MoveUp(true);
        track->StepUntil([&] { return track->position().y >= 3.9f; });
    }
    rolled.hero().MoveDown(true);
    EXPECT_TRUE(rolled.hero().doneJumpHero);
    EXPECT_FALSE(rolled.hero().mesStartJump);
    const int rolledFrames = rolled.StepUntil([&] { return rolled.position().y <= 0.05f; });
    const int normalFrames = normal.StepUntil([&] { return normal.position().y <= 0.05f; });
    // A timeout would pass the next comparison as -2, so it is ruled out first.
    ASSERT_GT(rolledFrames, 0);
    EXPECT_LT(rolledFrames * 2, normalFrames) << "the hard push brings it down in under half the time";
}

TEST(HeroRoll, ARollThatCutsAPowerJumpShortEndsItsExtraSpeed) {
    HeroTrack track;
    track.StartRun();
    Modules::usePower = true;
    track.hero().MoveUp(true);
    track.Step(10);
    // The record starts at 0, so without this the last check could hold before the roll.
    ASSERT_FLOAT_EQ(Modules::speedSneakerJump, 0.35f);
    track.hero().MoveDown(true);
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.0f);
}

TEST(HeroRoll, ARollAskedForDuringARollFollowsIt) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveDown(true);
    track.Step(10);
    track.hero().MoveDown(true);
    EXPECT_EQ(track.hero().addMoreMove, MoreMove::down);
    track.StepUntil([&] { return track.hero().addMoreMove == MoreMove::none; });
    EXPECT_TRUE(track.hero().isDown) << "the second roll started as the first ended";
    EXPECT_FLOAT_EQ(ColliderScale(track).y, 1.5f);
}

TEST(HeroRoll, ALaneChangeEndsARollAtOnce) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveDown(true);
    // Only 5 of the roll's 42 or so frames have passed, so it cannot have ended by itself.
    track.Step(5);
    track.hero().MoveLeft(true);
    EXPECT_FALSE(track.hero().isDown);
    EXPECT_FLOAT_EQ(ColliderScale(track).y, 3.0f);
}
