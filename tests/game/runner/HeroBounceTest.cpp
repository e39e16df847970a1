// Side hits on the test track with its side walls: the bounce back to the lane, steering right after it, a
// second knock during it, and a lane change held against a wall that gives no new contact.
#include <gtest/gtest.h>

#include "engine/physics/Contact.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

struct WallTrack : HeroTrack {
    gametest::RecordingTasks tasks;
    gametest::RecordingRun run;
    WallTrack() {
        engine->roles().Provide<TaskReports>(tasks);
        engine->roles().Provide<RunLifecycle>(run);
        piece("WallLeft").SetActive(true);
        piece("WallRight").SetActive(true);
        StartRun();
        // far behind: a knock costs no catch
        Modules::SetDistanceEnemy(2);
    }
    void Swipe(bool left) { left ? hero().MoveLeft(true) : hero().MoveRight(true); }
    // Two swipes the same way: the first reaches the outer lane, the second heads into the wall.
    int SwipeIntoWall(bool left) {
        Swipe(left);
        FinishLaneChange();
        Swipe(left);
        return StepUntil([&] { return hero().mesStartBack; }, 60);
    }
};

}  // namespace

TEST(HeroBounce, TwoSwipesTheSameWayHitTheWallAndTheHeroBouncesBackToItsLaneAndSteersAtOnce) {
    for (const bool left : {true, false}) {
        WallTrack track;
        const float side = left ? -1.0f : 1.0f;
        ASSERT_GT(track.SwipeIntoWall(left), 0) << "no side hit against the wall";
        // the hero's 1.6-wide box meets the wall's face at 7.5
        EXPECT_NEAR(track.position().x, 6.7f * side, 0.3f);
        EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.0f) << "the world stands still during the bounce";
        EXPECT_EQ(Modules::GetDistanceEnemy(), 1) << "a knock brings the chaser closer";
        ASSERT_GT(track.StepUntil([&] { return track.hero().doneBackHero; }, 60), 0);
        EXPECT_FLOAT_EQ(track.position().x, 5.0f * side);
        EXPECT_EQ(track.hero().numberLaneNew, static_cast<int>(side));
        EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
        EXPECT_EQ(track.tasks.Count(TaskEvent::bouncedBack), 1);
        EXPECT_EQ(track.tasks.Count(TaskEvent::bounceEndedWithoutCrash), 1);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);

        track.Swipe(!left);
        EXPECT_TRUE(track.hero().mesStartMove) << "steering works again at once";
        track.FinishLaneChange();
        EXPECT_FLOAT_EQ(track.position().x, 0.0f);
    }
}

TEST(HeroBounce, ASideHitDuringAnUnfinishedBounceIsFatal) {
    WallTrack track;
    ASSERT_GT(track.SwipeIntoWall(true), 0);
    ASSERT_TRUE(track.hero().mesStartBack);
    // a second knock from the side before the hero is back in its lane, here the wall again
    engine::Contact contact;
    contact.gameObject = &track.piece("WallLeft");
    contact.gameObjectId = contact.gameObject->id();
    contact.points = {track.position() + glm::vec3(-0.8f, 1.5f, 0.0f)};
    track.hero().OnContactBegin(contact);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(track.hero().statusHero, StatusHero::fallB);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::dieBackScene);
}

// The hero came to touch the wall while contacts only recorded the ground (the game paused), so the wall gives
// no new contact: only the stalled lane change shows it, and the hero bounces back instead of staying pinned.
TEST(HeroBounce, ALaneChangeStalledAgainstAWallItAlreadyTouchesBouncesBack) {
    WallTrack track;
    track.Swipe(true);
    track.FinishLaneChange();
    Modules::statusGame = StatusGame::pause;
    for (int frame = 0; frame < 3; ++frame) {
        track.fixture.hero->transform().SetPosition({-6.75f, 0.0f, 0.0f});
        track.Step();
    }
    track.fixture.hero->transform().SetPosition({-6.75f, 0.0f, 0.0f});
    Modules::statusGame = StatusGame::play;
    track.Swipe(true);
    ASSERT_TRUE(track.hero().mesStartMove);
    ASSERT_GT(track.StepUntil([&] { return track.hero().mesStartBack; }, 30), 0) << "pinned to the wall";
    ASSERT_GT(track.StepUntil([&] { return track.hero().doneBackHero && !track.hero().mesStartMove; }, 60), 0);
    EXPECT_FLOAT_EQ(track.position().x, -5.0f);
    track.Swipe(false);
    EXPECT_EQ(track.hero().numberLaneNew, 0) << "steering works again";
}
