// Lane changes on the test track: bounds for each lane count, timing, retargeting, refusals and crossroads.
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/HeroTrack.h"

// Heading beyond the outer lane only a move back towards the track is taken.
TEST(HeroLanes, LaneBoundIsCheckedOnTheCurrentTarget) {
    // A swipe is judged by the target before it moves. Three lanes are -1 to 1, four are -1 to 2
    // and five are -2 to 2, and a target may go one further on either side. With four lanes, a
    // right swipe at target 2 is taken and leads to 3, and the next one is refused.
    struct Case {
        int lanes, target;
        bool left, allowed;
    };
    const Case cases[] = {
        {3, -1, true, true}, {3, 1, false, true}, {3, -2, true, false}, {3, -2, false, true},
        {3, 2, false, false}, {3, 2, true, true},
        {4, -1, true, true}, {4, 2, false, true}, {4, -2, true, false}, {4, -2, false, true},
        {4, 3, false, false}, {4, 3, true, true},
        {5, -2, true, true}, {5, 2, false, true}, {5, -3, true, false}, {5, -3, false, true},
        {5, 3, false, false}, {5, 3, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeroController::LaneBoundAllows(c.lanes, c.target, c.left), c.allowed)
            << c.lanes << " lanes, target " << c.target << (c.left ? " left" : " right");
}

// Lanes are 5 wide and the limits belong to the smaller count: 15 is still three lanes and 20
// still four, while 15.5 and 20.5 are already one more.
TEST(HeroLanes, LaneCountComesFromThePlaneUnderTheTrack) {
    HeroTrack track;
    struct Case {
        float width;
        int lanes;
    };
    for (const Case c : {Case{12, 3}, Case{15, 3}, Case{15.5f, 4}, Case{20, 4}, Case{20.5f, 5}}) {
        track.piece("LanePlane").transform().SetLocalScale({c.width, 0.2f, 400});
        track.Step();
        EXPECT_EQ(track.hero().GetTotalLaneNow(), c.lanes) << "plane width " << c.width;
    }
    // the ray from far below meets the first thing over it: with no plane, the ground's own width
    track.piece("LanePlane").SetActive(false);
    track.Step();
    EXPECT_EQ(track.hero().GetTotalLaneNow(), 5);
    track.piece("Ground").SetActive(false);
    track.Step();
    EXPECT_EQ(track.hero().GetTotalLaneNow(), 3) << "nothing below means three lanes";
}

// Swipes one way until refused: the hero may head one lane beyond the outer lane, where the side wall
// of a real chunk bounces it back.
TEST(HeroLanes, SwipesReachOneLaneBeyondTheOuterLane) {
    struct Case {
        float width;
        bool right;
        std::vector<int> targets;
    };
    // The last entry repeats the one before it because that swipe is refused. At width 16 the two
    // sides differ: the fourth lane lies on the right, so the target reaches 3 there but only -2
    // on the left.
    const Case cases[] = {
        {12, false, {-1, -2, -2}}, {12, true, {1, 2, 2}},
        {16, false, {-1, -2, -2}}, {16, true, {1, 2, 3, 3}},
        {21, false, {-1, -2, -3, -3}}, {21, true, {1, 2, 3, 3}},
    };
    for (const Case& c : cases) {
        // A new track per case puts the hero back in lane 0; otherwise the second direction would
        // start from the far side.
        HeroTrack track;
        track.piece("LanePlane").transform().SetLocalScale({c.width, 0.2f, 400});
        track.StartRun();
        std::vector<int> reached;
        for (size_t i = 0; i < c.targets.size(); ++i) {
            c.right ? track.hero().MoveRight(true) : track.hero().MoveLeft(true);
            // Read before any frame runs, so the list holds what the swipe itself chose and not
            // where the hero ended up.
            reached.push_back(track.hero().numberLaneNew);
            track.FinishLaneChange();
        }
        EXPECT_EQ(reached, c.targets) << "plane width " << c.width << (c.right ? " right" : " left");
    }
}

// A fifth of a second is 12 frames, and 11 to 13 are accepted. Lane n lies at x = 5n, and the
// exact comparison with 5 needs the final snap, as easing alone could stop slightly short.
TEST(HeroLanes, ALaneChangeTakesAFifthOfASecondAndSnapsToTheLane) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveRight(true);
    EXPECT_TRUE(track.hero().mesStartMove);
    const int frames = track.FinishLaneChange();
    EXPECT_NEAR(frames / 60.0, 0.2, 1.5 / 60.0);
    EXPECT_FLOAT_EQ(track.position().x, 5.0f);
    EXPECT_EQ(track.hero().numberLaneOld, 1);
    EXPECT_FALSE(track.hero().mesStartMove);
}

// Four frames in, the hero is still short of lane 1, yet that lane becomes the old one and 2 the
// new one. The move goes on from there and ends at x = 10 without a stop at 5.
TEST(HeroLanes, ASwipeMidChangeRetargetsFromTheLaneBeingHeadedFor) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveRight(true);
    track.Step(4);
    track.hero().MoveRight(true);
    EXPECT_EQ(track.hero().numberLaneOld, 1);
    EXPECT_EQ(track.hero().numberLaneNew, 2);
    track.FinishLaneChange();
    EXPECT_FLOAT_EQ(track.position().x, 10.0f);

}

// The same rule in the other direction: the old lane becomes 1, though the hero never reached it,
// and the target is 1 - 1 = 0. Counting from lane 0 instead would send the hero to -1.
TEST(HeroLanes, ChangingItsMindMidChangeTurnsBackFromTheLaneBeingHeadedFor) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveRight(true);
    track.Step(3);
    track.hero().MoveLeft(true);
    EXPECT_EQ(track.hero().numberLaneOld, 1);
    EXPECT_EQ(track.hero().numberLaneNew, 0);
    EXPECT_EQ(track.hero().sightCheckMove, -1);
    track.FinishLaneChange();
    EXPECT_FLOAT_EQ(track.position().x, 0.0f);
}

TEST(HeroLanes, BeyondTheOuterLaneAFurtherSwipeIsRefusedAndOneBackIsTaken) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveRight(true);
    track.FinishLaneChange();
    track.hero().MoveRight(true);
    ASSERT_EQ(track.hero().numberLaneNew, 2);
    // No frame runs between these swipes, so the hero's body is still near lane 1. A bound based
    // on its position would let this one through and set the target to 3.
    track.hero().MoveRight(true);
    EXPECT_EQ(track.hero().numberLaneNew, 2) << "the bound is checked on the lane headed for";
    track.hero().MoveLeft(true);
    EXPECT_EQ(track.hero().numberLaneNew, 1) << "back towards the track is always taken";
    track.FinishLaneChange();
    EXPECT_FLOAT_EQ(track.position().x, 5.0f);
}

// The states are set after the start of the run, so the refusal comes from the state under test
// and not from a run that has not begun.
TEST(HeroLanes, RequestsAreIgnoredOutsidePlayAndWhileControlsAreLocked) {
    struct Case {
        const char* what;
        void (*set)();
    };
    const Case cases[] = {
        {"menu", [] { Modules::statusGame = StatusGame::menu; }},
        {"locked", [] { Modules::lockControll = true; }},
        {"crossroads turn", [] { Modules::runCrossroads = true; }},
    };
    for (const Case& c : cases) {
        HeroTrack track;
        track.StartRun();
        c.set();
        track.hero().MoveLeft(true);
        track.hero().MoveRight(true);
        // The lane number alone would not prove a refusal: a left and a right swipe that were both
        // taken would also end at 0.
        EXPECT_FALSE(track.hero().mesStartMove) << c.what;
        EXPECT_EQ(track.hero().numberLaneNew, 0) << c.what;
    }
}

// On the ground a left swipe from lane -1 is taken and leads to -2. In flight the bound is one
// lane tighter, so the target stays within the real lanes.
TEST(HeroLanes, FlyingTheOuterLaneCannotBeLeftOutwards) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveLeft(true);
    track.FinishLaneChange();
    Modules::useRocket = true;
    track.hero().MoveLeft(true);
    EXPECT_EQ(track.hero().numberLaneNew, -1);
    EXPECT_FALSE(track.hero().mesStartMove);
    track.hero().MoveRight(true);
    EXPECT_EQ(track.hero().numberLaneNew, 0) << "inwards is still allowed";
}

// With the lock at 1 the left side is refused. The right swipe does two things at once: it resets
// the lock to 0 and changes lane as usual.
TEST(HeroLanes, TheWallRideLockRefusesItsSideAndIsClearedByTheOther) {
    HeroTrack track;
    track.StartRun();
    track.hero().handleJumpSkisWall = 1;
    track.hero().MoveLeft(true);
    EXPECT_EQ(track.hero().numberLaneNew, 0);
    EXPECT_FALSE(track.hero().mesStartMove);
    track.hero().MoveRight(true);
    EXPECT_EQ(track.hero().handleJumpSkisWall, 0);
    EXPECT_EQ(track.hero().numberLaneNew, 1);
}

TEST(HeroLanes, ASwipeTowardsACrossroadsMarkerStartsTheTurnInstead) {
    HeroTrack track;
    track.StartRun();
    // The marker has to be switched on for this test; a frame then passes before the swipe that is
    // meant to find it.
    track.piece("CrossroadsMarker").SetActive(true);
    track.Step();
    track.hero().MoveLeft(true);
    // The swipe only fills in the shared state of the turn: that it runs, its side, and the
    // terrain it happens on. From then on runCrossroads blocks further moves, as in the refusal
    // test above.
    EXPECT_TRUE(Modules::runCrossroads);
    EXPECT_TRUE(Modules::leftCrossroads);
    EXPECT_TRUE(Modules::moveCrossroads);
    EXPECT_EQ(Modules::terrainCrossroads.Get(), &track.piece("Ground"));
    EXPECT_FLOAT_EQ(Modules::detalTerrain, 40.0f);
    EXPECT_EQ(track.hero().numberLaneNew, 0) << "no lane change";
    track.hero().MoveRight(true);
    EXPECT_EQ(track.hero().numberLaneNew, 0) << "all moves wait for the turn";
}

// Lane changes are allowed in the air but a second jump is not, so it waits in addMoreMove. That
// is a single slot: the two requests made here leave one jump, not two.
TEST(HeroLanes, AJumpRefusedDuringALaneChangeRunsWhenTheHeroLands) {
    HeroTrack track;
    track.StartRun();
    track.hero().MoveUp(true);
    track.Step(5);
    track.hero().MoveRight(true);
    track.hero().MoveUp(true);
    track.hero().MoveUp(true);
    EXPECT_EQ(track.hero().addMoreMove, MoreMove::up);
    // the second jump starts at the first landing, and only once
    ASSERT_GT(track.StepUntil([&] { return track.hero().addMoreMove == MoreMove::none; }), 0);
    EXPECT_TRUE(track.hero().mesStartJump) << "the buffered jump took off at the landing";
    ASSERT_GT(track.FinishJump(), 0);
    // Half a second on the ground gives a wrongly kept third jump time to show itself.
    track.Step(30);
    EXPECT_FALSE(track.hero().mesStartJump);
    // The lane change begun in the air was neither lost nor undone by the two landings.
    EXPECT_FLOAT_EQ(track.position().x, 5.0f);
}
