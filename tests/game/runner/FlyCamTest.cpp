// The fly-cam on the hero's test track: when one comes, its states, the catch window at a jump, the catch paying
// 200 coins, a run that ends while a catch was timed, and the stale catch flag cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/platform/Haptics.h"
#include "game/runner/CallFlyCam.h"
#include "game/runner/FlyCamController.h"
#include "game/runner/FlyCamModels.h"
#include "tests/support/HeroTrack.h"

namespace {

// A run with the fly-cams built and their spawner provided as FlyCamLink before it starts. Entry 0
// of the list is the plain fly-cam that most tests drive by hand, entry 1 the carrier.
struct FlyCamTrack : HeroTrack {
    CallFlyCam* spawner = nullptr;
    FlyCamController* drone = nullptr;
    FlyCamController* carrier = nullptr;

    FlyCamTrack() {
        spawner = &FlyCamModels::Build(*engine, *engine->CreateObject("FlyCamRoot"), nullptr);
        engine->roles().Provide<FlyCamLink>(*spawner, spawner);
        drone = spawner->listFlyCam[0]->GetComponent<FlyCamController>();
        carrier = spawner->listFlyCam[1]->GetComponent<FlyCamController>();
        StartRun();
    }
    // The drone on a low pass in this lane, z ahead of the hero, held there.
    void HoldLow(float z, int lane = 0, float above = 5.0f) {
        drone->gameObject().SetActive(true);
        drone->StartFlyCam(3, 3);
        // The state is set after StartFlyCam, which leaves the fly-cam in comeIn and would
        // overwrite it. With mesStart off it no longer moves by itself, so it keeps the position
        // given below.
        drone->stateFlyCam = StateFlyCam::moveSlow;
        drone->laneNow = lane;
        drone->mesStart = false;
        Modules::flyCamGoOut = true;
        // Lanes are 5 apart, so lane 1 puts the fly-cam at x 5. The height is measured from the
        // hero.
        drone->transform().SetPosition({static_cast<float>(lane) * 5.0f, position().y + above, z});
    }
    std::string Clip() {
        // With no player or no current state the name is empty, so a comparison fails cleanly
        // instead of reading through a null pointer.
        const engine::Animation* player = hero().aniHero.Get();
        const engine::AnimationState* state = player ? player->currentState() : nullptr;
        return state ? state->name : "";
    }
};

}  // namespace

TEST(FlyCam, AJumpCatchesItCloseAheadInTheLaneAndMissesItALittleFurther) {
    struct Case {
        const char* what;
        float z;
        int lane;
        float above;
        bool low;
        int result;
    };
    // Result 1 is a catch, 2 a near miss and 0 no attempt. The distance counts the same ahead and
    // behind: 2.9 catches, 3.5 and 4.9 miss, 5.5 is out of reach. The lane, a height below the
    // limit and the low-pass flag must also fit.
    const Case cases[] = {
        {"2.9 ahead", 2.9f, 0, 5, true, 1},     {"2.9 behind", -2.9f, 0, 5, true, 1},
        {"3.5 ahead", 3.5f, 0, 5, true, 2},     {"4.9 behind", -4.9f, 0, 5, true, 2},
        {"5.5 ahead", 5.5f, 0, 5, true, 0},     {"another lane", 1.0f, 1, 5, true, 0},
        {"too high", 1.0f, 0, 7.5f, true, 0},   {"not on a low pass", 1.0f, 0, 5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlyCamTrack t;
        t.HoldLow(c.z, c.lane, c.above);
        // This has to follow HoldLow, which always raises the flag.
        Modules::flyCamGoOut = c.low;
        EXPECT_EQ(t.hero().CheckCatchFlyCam(), c.result);
    }
}

TEST(FlyCam, ACatchPays200CoinsWhateverDoubleCoinsSayAndTheFlyCamGoes) {
    FlyCamTrack t;
    // Double coins are on, so a payment that went through them would show 400 in place of 200.
    Modules::useDouble = true;
    t.HoldLow(1.5f);
    t.hero().MoveUp(true);
    EXPECT_TRUE(Modules::flyCamCatch);
    EXPECT_EQ(t.Clip(), "FlyCamCatch");
    // The catch is decided at the jump but paid later: the coins are checked only once the flag
    // has dropped, which takes at least one frame.
    ASSERT_GT(t.StepUntil([] { return !Modules::flyCamCatch; }), 0);
    EXPECT_EQ(Modules::coinPlayer, 200);
    EXPECT_FALSE(t.drone->gameObject().activeSelf());
    ASSERT_NE(Modules::containMesBoom.Get(), nullptr);
    EXPECT_EQ(Modules::containMesBoom->childCount(), 1u) << "the +200 shows in the middle of the screen";
    t.Step(80);
    EXPECT_EQ(Modules::containMesBoom->childCount(), 0u);
    const auto& pulses = t.haptics().played();
    EXPECT_NE(std::find(pulses.begin(), pulses.end(), engine::HapticPattern::success), pulses.end());
}

TEST(FlyCam, AMissPlaysTheMissClipAndAVoiceAndPaysNothing) {
    FlyCamTrack t;
    // A distance of 4 lies in the miss window, between the catch at 2.9 and the 5.5 that is
    // ignored.
    t.HoldLow(4.0f);
    // Sounds from the start of the run are dropped, so that a play found below comes from the
    // jump.
    t.audio().ClearPlays();
    t.hero().MoveUp(true);
    EXPECT_FALSE(Modules::flyCamCatch);
    EXPECT_EQ(t.Clip(), "FlyCamMiss");
    EXPECT_FALSE(t.audio().plays().empty());
    // A catch pays some time after the jump, so the coins are read only after the landing; an
    // earlier zero would prove nothing.
    t.FinishJump();
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST(FlyCam, AStaleCatchFlagIsClearedAtALandingACrashAndARestart) {
    FlyCamTrack t;
    // No fly-cam is out, so nothing but the hero can clear this flag. It is raised again before
    // each part because the part before has cleared it, and the crash comes last since it ends the
    // run.
    Modules::flyCamCatch = true;
    t.hero().MoveUp(true);
    t.FinishJump();
    EXPECT_FALSE(Modules::flyCamCatch) << "a landing";
    Modules::flyCamCatch = true;
    t.hero().ReStart(0);
    EXPECT_FALSE(Modules::flyCamCatch) << "a restart";
    Modules::flyCamCatch = true;
    t.hero().ColliderWithBarrier(TypeFalling::front);
    EXPECT_FALSE(Modules::flyCamCatch) << "a crash";
}

TEST(FlyCam, ARunThatEndsSendsItAwayEvenWhenACatchWasTimed) {
    FlyCamTrack t;
    t.HoldLow(1.5f);
    // HoldLow switched the fly-cam's own step off. It has to run again here, since that step is
    // what notices the end of the run.
    t.drone->mesStart = true;
    Modules::flyCamCatch = true;
    Modules::statusGame = StatusGame::over;
    t.Step();
    EXPECT_EQ(t.drone->stateFlyCam, StateFlyCam::goOut);
    EXPECT_FALSE(Modules::flyCamGoOut);
}

TEST(FlyCam, ItComesInHoversPassesLowAndLeaves) {
    FlyCamTrack t;
    FlyCamController& d = *t.drone;
    d.gameObject().SetActive(true);
    // A chance of 100 makes the trap on arrival certain, so the check below does not depend on
    // luck.
    d.percentDropTrap = 100;
    // No lane moves and one low pass give a fixed course: comeIn, stayHere, moveSlow, comeIn
    // again, then goOut. Each wait below relies on the one before it having ended in its state.
    d.StartFlyCam(0, 1);
    EXPECT_EQ(d.stateFlyCam, StateFlyCam::comeIn);
    EXPECT_FLOAT_EQ(d.transform().position().z, d.distaceBack);
    ASSERT_GT(t.StepUntil([&] { return d.stateFlyCam == StateFlyCam::stayHere; }), 0);
    EXPECT_FLOAT_EQ(d.transform().position().z, d.distaceFront);
    EXPECT_TRUE(std::any_of(Modules::listTrap.begin(), Modules::listTrap.end(),
                            [](const auto& trap) { return trap->activeSelf(); }))
        << "a trap dropped on arrival";
    // with no lane moves allowed and one low pass, the draw always takes the low pass first
    ASSERT_GT(t.StepUntil([&] { return d.stateFlyCam == StateFlyCam::moveSlow; }, 700), 0);
    EXPECT_TRUE(Modules::flyCamGoOut);
    ASSERT_GT(t.StepUntil([&] { return d.stateFlyCam == StateFlyCam::comeIn; }, 700), 0);
    EXPECT_EQ(d.countMoveSlow, 1);
    EXPECT_FALSE(Modules::flyCamGoOut);
    ASSERT_GT(t.StepUntil([&] { return d.stateFlyCam == StateFlyCam::goOut; }, 1200), 0);
    // a fly-cam that is not a carrier leaves and is gone, before it would reach the camera behind the hero
    float nearest = d.transform().position().z;
    ASSERT_GT(t.StepUntil(
                  [&] {
                      // The smallest z is gathered on every frame of the way out, because the
                      // final position alone would not show whether the fly-cam had come too close
                      // in between.
                      nearest = std::min(nearest, d.transform().position().z);
                      return !d.gameObject().activeSelf();
                  },
                  1200),
              0);
    EXPECT_GE(nearest, d.distanceLeaveView);
    EXPECT_FALSE(d.mesStart);
}

TEST(FlyCam, OneComesOnlyInAPlainRunAndNotBeforeTheGuidesFlyCamStep) {
    struct Case {
        const char* what;
        bool bonus, temple, bag;
        const char* guide;
        int step;
        bool comes;
    };
    const Case cases[] = {
        {"a plain run", false, false, false, "NO", 0, true},
        {"the bonus road", true, false, false, "NO", 0, false},
        {"the temple", false, true, false, "NO", 0, false},
        {"carrying the bag", false, false, true, "NO", 0, false},
        {"the guide before its fly-cam step", false, false, false, "YES", 3, false},
        {"the guide at its fly-cam step", false, false, false, "YES", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlyCamTrack t;
        // With the chance at 100 the draw always succeeds, so only the conditions of each case
        // decide whether one comes.
        t.spawner->percentCall = 100;
        Modules::useBonus = c.bonus;
        Modules::useTemple = c.temple;
        Modules::useTakeBag = c.bag;
        Modules::gameGuide = c.guide;
        Modules::stepGuide = c.step;
        t.spawner->CallFly();
        EXPECT_EQ(t.spawner->AnyFlyCamActive(), c.comes);
        // and a second one never comes while the first is on its way
        if (c.comes) {
            // CallFlyNow is tried while the first is still active, and the count must stay at one.
            t.spawner->CallFlyNow();
            const auto active = std::count_if(t.spawner->listFlyCam.begin(), t.spawner->listFlyCam.end(),
                                              [](const auto& f) { return f->activeSelf(); });
            EXPECT_EQ(active, 1);
        }
    }
}

TEST(FlyCam, TheChanceIsTenPercentEveryTenSeconds) {
    FlyCamTrack t;
    int came = 0;
    for (int i = 0; i < 1000; ++i) {
        // The reset sends away a fly-cam from the round before, which would otherwise block this
        // draw and spoil the count.
        t.spawner->ResetFlyCam();
        t.spawner->CallFly();
        came += t.spawner->AnyFlyCamActive() ? 1 : 0;
    }
    // A chance of 10 percent gives about 100 in 1000 draws with a standard deviation near 9.5, so
    // the bounds of 70 and 130 lie roughly three deviations away on either side.
    EXPECT_GT(came, 70);
    EXPECT_LT(came, 130);
    EXPECT_TRUE(t.spawner->IsInvoking("CallFly")) << "a check that brought none waits for the next";
}

TEST(FlyCam, NoVariantsMeansNoFlyCam) {
    FlyCamTrack t;
    t.spawner->listFlyCam.clear();
    // With an empty list the start must neither schedule a check nor raise the flag, as there is
    // no entry to pick from.
    t.spawner->StartFlyCamNow();
    EXPECT_FALSE(t.spawner->IsInvoking("CallFly"));
    EXPECT_FALSE(Modules::flyCamNow);
}

TEST(FlyCam, TheCandidateLanesStayOnTheTrack) {
    struct Case {
        int heroX;
        std::vector<int32_t> lanes;
    };
    // Lanes run from -2 to 2. The hero's own lane comes first, then the one to its left, then the
    // one to its right, and the order is compared too. At x 10 he is in lane 2, so lane 3 is left
    // out; at x 3, between two lanes, only lane 0 is offered.
    for (const Case& c : {Case{0, {0, -1, 1}}, Case{5, {1, 0, 2}}, Case{10, {1, 2}}, Case{-5, {-1, -2, 0}},
                          Case{-10, {-1, -2}}, Case{3, {0}}})
        EXPECT_EQ(FlyCamController::LaneCandidates(c.heroX), c.lanes) << c.heroX;
}
