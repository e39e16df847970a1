// The hoverboard, the boat and the balloon on the test track: when a board may start and what it changes, the
// guide's board step, the board lost to the water, the boat's roll hint, and the balloon's lane and hidden board.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/runner/BoatController.h"
#include "game/runner/HeroRides.h"
#include "game/runner/SkisController.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

// A HeroTrack with a real HeroRides and recorders for the roles around it. The roles are provided
// before HeroRides is built and the run begins, so calls made by either already land in the
// recorders.
struct RideTrack : HeroTrack {
    gametest::RecordingTasks tasks;
    gametest::RecordingPanels panels;
    gametest::RecordingGuide guide;
    gametest::RecordingBonus bonus;
    gametest::RecordingFlyCam flyCam;
    HeroRides* rides = nullptr;
    RideTrack() {
        engine::RoleRegistry& roles = engine->roles();
        roles.Provide<TaskReports>(tasks);
        roles.Provide<PowerUpPanels>(panels);
        roles.Provide<MainPageGuide>(guide);
        roles.Provide<BonusLeap>(bonus);
        roles.Provide<FlyCamLink>(flyCam);
        rides = HeroRides::Build(*engine, hero(), nullptr);
        StartRun();
    }
    // The board and the boat both hang on the hero under this one name, so the result tells that
    // something is ridden but not what; the boat test looks for the component as well. It is null
    // when nothing is ridden.
    engine::GameObject* Ridden() { return fixture.hero->FindChild("Skis"); }
    // The clip the animation is really playing, as opposed to the hero's own mesAniRunNow, which
    // names the state it asked for.
    std::string Clip() { return hero().aniHero->currentClip(); }
};

}  // namespace

TEST(HeroRides, AHoverboardStartsFromTheInventoryWithItsTimerStepAndSpeed) {
    RideTrack track;
    Modules::totalSkis = 2;
    track.rides->UseHoverboard();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 1);
    EXPECT_EQ(track.tasks.Count(TaskEvent::hoverboardUsed), 1);
    ASSERT_EQ(track.panels.shown.size(), 1u);
    EXPECT_EQ(track.panels.shown[0], TypeItems::hoverboard);
    ASSERT_NE(track.Ridden(), nullptr);
    // The speed comes from the SkisController of the model being ridden, so the expected value is
    // read from there and not written out.
    EXPECT_FLOAT_EQ(Modules::speedPercentSkis, track.Ridden()->GetComponent<SkisController>()->speedPercent);
    // the step onto the board, then its ride loop
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::callSkis);
    EXPECT_EQ(track.Clip(), "CallSkis");
    // Waits at most 120 frames, two seconds, for the step onto the board to give way to the loop.
    track.StepUntil([&] { return track.hero().mesAniRunNow == TypeAniRun::runSkis; }, 120);
    EXPECT_EQ(track.Clip(), "RunSkis");
    // the timer's end takes it away with the finish reports and brings the run back
    track.rides->RemoveSkisItem(true, true);
    track.Step();
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(track.Ridden(), nullptr);
    EXPECT_EQ(Modules::speedPercentSkis, 0.0f);
    EXPECT_EQ(track.tasks.Count(TaskEvent::hoverboardEndedWithoutCrash), 1);
    EXPECT_EQ(track.hero().typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(track.Clip(), "RunNormal");
}

// A refused call must leave no trace: no board spent, no timer panel shown and no model under the
// hero.
TEST(HeroRides, ADoubleTapDoesNothingWhileAnotherRideOrFlightRunsOrWithoutABoard) {
    struct Case {
        const char* why;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"a board already runs", [] { Modules::useSkis = true; }},
        {"a jetpack flies", [] { Modules::useRocket = true; }},
        {"a jet ball flies", [] { Modules::useJetBall = true; }},
        {"on the boat", [] { Modules::useBoat = true; }},
        {"no board left", [] { Modules::totalSkis = 0; }},
        {"on the bonus road", [] { Modules::useBonus = true; }},
        {"in the temple", [] { Modules::useTemple = true; }},
        {"controls locked", [] { Modules::lockControll = true; }},
        {"the balloon flies", [] { Modules::statusGame = StatusGame::flyScene; }},
        {"the guide is at another step", [] {
             // The guide lets a board start at step 5, as the next test shows; at step 2 the tap
             // is refused.
             Modules::gameGuide = "YES";
             Modules::stepGuide = 2;
         }},
    };
    for (const Case& c : cases) {
        RideTrack track;
        // Set before the case's own setup, so that "no board left" can overwrite it with 0.
        Modules::totalSkis = 3;
        c.setUp();
        // Taken after the setup, so the comparison is with 0 in the case without boards and with 3
        // in the others.
        const int boards = Modules::totalSkis;
        track.rides->UseHoverboard();
        EXPECT_EQ(Modules::totalSkis, boards) << c.why;
        EXPECT_TRUE(track.panels.shown.empty()) << c.why;
        EXPECT_EQ(track.Ridden(), nullptr) << c.why;
    }
}

// The step moves from 5 to 6 either way. What differs is whether the guide ends there or stays on
// to show the head start.
TEST(HeroRides, TheGuidesBoardStepEndsTheGuideOnlyWithoutAHeadStart) {
    for (const int headStarts : {0, 1}) {
        RideTrack track;
        Modules::gameGuide = "YES";
        Modules::stepGuide = 5;
        Modules::totalHeadStart = headStarts;
        // Starts as false, so the true checked later can only come from using the board.
        Modules::allowUseHoverbike = false;
        track.rides->UseHoverboard();
        EXPECT_TRUE(Modules::useSkis) << headStarts;
        EXPECT_EQ(Modules::stepGuide, 6);
        if (headStarts == 0) {
            EXPECT_EQ(Modules::gameGuide, "NO");
            // The guide goes away after one second, or 60 frames; the other five are slack.
            track.Step(65);
            EXPECT_EQ(track.guide.missionPanels, 1) << "the guide is removed a second later";
        } else {
            // the guide goes on with the head-start button
            EXPECT_EQ(Modules::gameGuide, "YES");
            EXPECT_TRUE(Modules::allowUseHoverbike);
            ASSERT_FALSE(track.guide.texts.empty());
            EXPECT_EQ(track.guide.texts.back(), "playUseHoverbike");
        }
    }
}

TEST(HeroRides, WaterTakesTheBoardAndGivesTheBoatWithoutTheFinishReports) {
    RideTrack track;
    track.rides->UseHoverboard();
    ASSERT_TRUE(Modules::useSkis);
    // Called straight after the board starts, while the step onto it is still playing, so the
    // board is lost in the middle of its own animation.
    track.rides->CallBoat();
    track.Step();
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_TRUE(Modules::useBoat);
    EXPECT_EQ(track.tasks.Count(TaskEvent::hoverboardEndedWithoutCrash), 0);
    EXPECT_EQ(track.tasks.Count(TaskEvent::boatRideStarted), 1);
    // Exactly one panel is taken away, and the check on the size also guards the index that
    // follows.
    ASSERT_EQ(track.panels.removed.size(), 1u);
    EXPECT_EQ(track.panels.removed[0], std::make_pair(TypeItems::hoverboard, false)) << "expired without its end";
    ASSERT_NE(track.Ridden(), nullptr);
    EXPECT_NE(track.Ridden()->GetComponent<BoatController>(), nullptr) << "the boat is the one model ridden";
    EXPECT_EQ(Modules::GetDistanceEnemy(), 2);
    // The boat shares the run type of the board, so this value cannot tell the two apart. That is
    // why the wait below watches the clip name.
    EXPECT_EQ(track.hero().typeAniRun, TypeAniRun::runSkis);
    // with the board gone mid-step, the boat's own loop plays
    track.StepUntil([&] { return track.Clip() == "RunBoat"; }, 120);
    EXPECT_EQ(track.Clip(), "RunBoat");
    // dry ground ends the boat
    track.rides->RemoveSkisItem(true, false);
    EXPECT_FALSE(Modules::useBoat);
    EXPECT_EQ(track.hero().typeAniRun, TypeAniRun::runNormal);
}

// showDownBoat is 0 until the hero first rolls on a boat. At 0 the boat opens the hint, and the
// roll both stores 1 and closes it; at 1 the hint stays shut.
TEST(HeroRides, TheFirstBoatShowsTheRollHintUntilTheFirstRollOnABoat) {
    for (const int rolledBefore : {0, 1}) {
        RideTrack track;
        engine::GameObject* panel = track.engine->CreateObject("PanelGameGuide");
        // Hidden beforehand, so that a visible panel can only be the work of CallBoat.
        panel->SetActive(false);
        Modules::panelGameGuide = panel;
        Modules::showDownBoat = rolledBefore;
        track.rides->CallBoat();
        EXPECT_EQ(panel->activeSelf(), rolledBefore == 0) << rolledBefore;
        if (rolledBefore == 0) {
            ASSERT_FALSE(track.guide.texts.empty());
            EXPECT_EQ(track.guide.texts.back(), "playDownBoat");
            track.hero().MoveDown(true);
            EXPECT_EQ(Modules::showDownBoat, 1);
            EXPECT_FALSE(panel->activeSelf());
        }
    }
}

TEST(HeroRides, TheBalloonFliesInTheNearestMiddleLaneAndHidesTheBoardUntilTheLanding) {
    RideTrack track;
    // A height and a flying time chosen here keep the flight within the frame limits of the waits
    // below.
    track.rides->balloonHeight = 6.0f;
    track.rides->timeFlying = 0.5f;
    track.rides->UseHoverboard();
    track.StepUntil([&] { return track.hero().mesAniRunNow == TypeAniRun::runSkis; }, 120);
    // Kept as a pointer so that the later checks look at this very board: it must be hidden and
    // shown again, not replaced by a new one.
    engine::GameObject* board = track.Ridden();
    ASSERT_NE(board, nullptr);
    engine::GameObject* balloon = track.engine->CreateObject("Balloon", track.fixture.hero);
    track.hero().myHotAirBalloon = balloon;
    // taken in lane 2, the balloon flies in lane 1
    track.rides->UseBalloon(10.0f);
    EXPECT_EQ(track.hero().numberLaneNew, 1);
    EXPECT_FLOAT_EQ(track.position().x, 5.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_FALSE(board->activeSelf()) << "the board waits hidden";
    // The ride is only suspended: the flag stays set through the flight, which is how the landing
    // can go back to the board's run loop.
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::balloonUp);
    // The flight goes through three stages, each with its own wait: the rise begins, the height is
    // reached, the run is back in play. A result of 0 frames also passes, so a stage may already
    // have been entered.
    EXPECT_GE(track.StepUntil([&] { return track.rides->mesFlyBalloon; }, 240), 0) << "the rise never began";
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::balloonDriver);
    EXPECT_GE(track.StepUntil([&] { return track.rides->isFlying; }, 600), 0) << "the height was never reached";
    EXPECT_GE(track.StepUntil([&] { return Modules::statusGame == StatusGame::play; }, 900), 0) << "never landed";
    track.Step();
    EXPECT_TRUE(board->activeSelf()) << "the board shows again with its run loop";
    EXPECT_EQ(track.hero().typeAniRun, TypeAniRun::runSkis);
    // 200 frames are 3.3 s, just past the 3 s after which the balloon is removed.
    track.Step(200);
    EXPECT_EQ(track.hero().myHotAirBalloon.Get(), nullptr) << "the balloon left behind is gone 3 s later";
}

// The hero goes to a side lane well before the halfway point of 2.5: an item at 1.0 still gives
// lane 0, but one at 1.5 gives lane 1. Places further out, such as 10 or -10, are held to 1 and
// -1.
TEST(HeroRides, TheBalloonLaneRuleRoundsTheItemsPlaceToTheThreeMiddleLanes) {
    struct Case {
        float itemX;
        int lane;
    };
    for (const Case c : {Case{-10.0f, -1}, Case{-5.0f, -1}, Case{-1.0f, 0}, Case{0.4f, 0}, Case{1.0f, 0},
                         Case{1.5f, 1}, Case{5.0f, 1}, Case{10.0f, 1}}) {
        RideTrack track;
        track.hero().SetLaneFollowItem(c.itemX);
        EXPECT_EQ(track.hero().numberLaneNew, c.lane) << c.itemX;
        // Old and new lane are set together, so no lane change is left pending when the flight
        // begins.
        EXPECT_EQ(track.hero().numberLaneOld, c.lane) << c.itemX;
    }
}
