// The frame loop: fixed steps per frame, time scale, timers and routines.
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"
#include "tests/engine/core/EngineTestUtil.h"

using enginetest::HeadlessEngine;
using enginetest::Recorder;

namespace {

// Steps a headless engine by a known number of frames and checks what ran: fixed steps, updates,
// timers and routines. Simulated time is frames times frame length, so expected counts can be
// worked out by hand and no test waits for a real clock. Timers and routines are started through a
// Recorder component and end with its object. The last tests cover rounding, the seeded random
// source and injected input.
struct StepCase {
    double frame;
    int frames;
    int expectedSteps;
};

TEST(FrameLoop, FixedStepsFollowFrameTime) {
    // Each case covers one second, and 1 / 0.02 gives 50 steps whatever the frame length. The
    // tolerance of one allows for a rounding remainder at the end.
    for (StepCase c : {StepCase{1.0 / 60.0, 60, 50}, StepCase{1.0 / 30.0, 30, 50}, StepCase{0.1, 10, 50}}) {
        HeadlessEngine e(c.frame);
        auto* rec = e->CreateObject("O")->AddComponent<Recorder>();
        e->StepFrames(c.frames);
        EXPECT_NEAR(rec->fixedUpdates, c.expectedSteps, 1) << "frame " << c.frame;
        EXPECT_EQ(rec->updates, c.frames);
    }
    HeadlessEngine e(0.1);
    e->StepFrame();
    // 0.1 s holds exactly five steps of 0.02 s.
    EXPECT_EQ(e->lastFixedSteps(), 5);
}

TEST(FrameLoop, SlowFrameIsClamped) {
    HeadlessEngine e(2.0);
    e->StepFrame();
    // Two seconds would need 100 steps, so the cap decides here. The step length itself must not
    // stretch to make up for it.
    EXPECT_LE(e->lastFixedSteps(), e->config().maxStepsPerFrame);
    EXPECT_FLOAT_EQ(e->time().fixedDeltaTime, 0.02f);
}

TEST(FrameLoop, TimeScaleZeroStopsGameTimeButNotUnscaled) {
    HeadlessEngine e;
    auto* rec = e->CreateObject("O")->AddComponent<Recorder>();
    int gameTimer = 0, unscaledDone = 0;
    rec->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++gameTimer; });
    // The counter is passed as a parameter, not captured: the lambda is a temporary that is gone
    // after this statement, and a coroutine keeps its parameters but not its lambda's captures.
    rec->StartRoutine([](int& done) -> engine::Routine {
        co_await engine::WaitSecondsUnscaled(0.5);
        done = 1;
    }(unscaledDone));
    e->time().timeScale = 0;
    // One second of unscaled time passes, enough for the 0.5 s unscaled wait, while game time
    // stays at 0.
    e->StepFrames(60);
    EXPECT_EQ(rec->fixedUpdates, 0);
    EXPECT_EQ(gameTimer, 0);
    EXPECT_EQ(unscaledDone, 1);
    EXPECT_DOUBLE_EQ(e->time().time, 0.0);
    EXPECT_NEAR(e->time().unscaledTime, 1.0, 1e-6);
    e->time().timeScale = 1;
    e->StepFrames(60);
    // With time running again, one second holds ten ticks of 0.1 s. Nothing is caught up from the
    // stopped second.
    EXPECT_NEAR(gameTimer, 10, 1);
}

TEST(FrameLoop, TimersOnceRepeatCancelAndReArm) {
    HeadlessEngine e;
    auto* rec = e->CreateObject("O")->AddComponent<Recorder>();
    int once = 0, repeat = 0, cancelled = 0, rearmed = 0;
    rec->Invoke("Once", 0.5f, [&] { ++once; });
    rec->InvokeRepeating("Repeat", 0.0f, 0.25f, [&] { ++repeat; });
    rec->Invoke("Cancelled", 0.2f, [&] { ++cancelled; });
    // Captures itself by reference, so it has to stay alive while its timer can fire. It sets the
    // same timer name from inside its own call, at about 0.1, 0.2 and 0.3 s, and the third run
    // sets no more.
    std::function<void()> again = [&] {
        ++rearmed;
        if (rearmed < 3) rec->Invoke("Again", 0.1f, again);
    };
    rec->Invoke("Again", 0.1f, again);
    EXPECT_TRUE(rec->IsInvoking("Cancelled"));
    rec->CancelInvoke("Cancelled");
    EXPECT_FALSE(rec->IsInvoking("Cancelled"));
    e->StepFrames(60);  // one second
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(rearmed, 3);
    EXPECT_NEAR(repeat, 5, 1);  // at 0, 0.25, 0.5, 0.75, 1.0
    // Without a name it cancels every timer of the component, here the one still repeating.
    rec->CancelInvoke();
    int before = repeat;
    e->StepFrames(60);
    EXPECT_EQ(repeat, before);
    EXPECT_FALSE(rec->IsInvoking("Repeat"));
}

TEST(FrameLoop, TimersDieWithTheirObject) {
    HeadlessEngine e;
    auto* o = e->CreateObject("O");
    int fired = 0;
    o->AddComponent<Recorder>()->Invoke("Later", 0.1f, [&] { ++fired; });
    e->Destroy(o);
    // Half a second, well past the 0.1 s the timer was set for.
    e->StepFrames(30);
    EXPECT_EQ(fired, 0);
}

// Holds references across its waits, so the log, the flag and the engine must outlive the routine.
engine::Routine Steps(std::vector<std::string>& log, bool& flag, engine::Engine& e) {
    log.push_back("start");
    co_await engine::NextFrame();
    log.push_back("frame " + std::to_string(e.time().frameCount));
    co_await engine::WaitSeconds(0.5);
    log.push_back("half second");
    co_await engine::WaitUntil([&] { return flag; });
    log.push_back("flag");
}

TEST(FrameLoop, RoutineWaitsOfEachKind) {
    HeadlessEngine e;
    auto* rec = e->CreateObject("O")->AddComponent<Recorder>();
    std::vector<std::string> log;
    bool flag = false;
    engine::RoutineId id = rec->StartRoutine(Steps(log, flag, *e.engine));
    ASSERT_EQ(log.size(), 1u);  // runs at once up to the first wait
    e->StepFrame();
    ASSERT_EQ(log.size(), 2u);
    // 25 frames are about 0.42 s, still short of the half second; the next 10 bring it to about
    // 0.58 s.
    e->StepFrames(25);
    EXPECT_EQ(log.size(), 2u);
    e->StepFrames(10);
    ASSERT_EQ(log.size(), 3u);
    // The flag is still false, so the routine stays parked and keeps its id running.
    e->StepFrames(10);
    EXPECT_TRUE(e->routines().IsRunning(id));
    flag = true;
    e->StepFrame();
    EXPECT_EQ(log.back(), "flag");
    EXPECT_FALSE(e->routines().IsRunning(id));
}

engine::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST(FrameLoop, RoutinesStopWithTheirObject) {
    HeadlessEngine e;
    int hiddenTicks = 0, destroyedTicks = 0;
    auto* hidden = e->CreateObject("Hidden");
    hidden->AddComponent<Recorder>()->StartRoutine(Forever(hiddenTicks));
    auto* doomed = e->CreateObject("Doomed");
    doomed->AddComponent<Recorder>()->StartRoutine(Forever(destroyedTicks));
    e->StepFrames(3);
    // Hiding ends a routine for good rather than pausing it, as the count of 0 below shows.
    hidden->SetActive(false);
    e->Destroy(doomed);
    int h = hiddenTicks, d = destroyedTicks;
    e->StepFrames(5);
    EXPECT_EQ(hiddenTicks, h);
    EXPECT_EQ(destroyedTicks, d);
    EXPECT_EQ(e->routines().count(), 0u);
}

TEST(FrameLoop, RoutineThatDestroysItsOwnObject) {
    HeadlessEngine e;
    auto* o = e->CreateObject("O");
    auto* rec = o->AddComponent<Recorder>();
    int after = 0;
    rec->StartRoutine([](engine::Engine& en, engine::GameObject* self, int& a) -> engine::Routine {
        co_await engine::NextFrame();
        en.Destroy(self);
        ++a;  // the frame lives until the routine suspends or ends
        co_await engine::NextFrame();
        ++a;
    }(*e.engine, o, after));
    e->StepFrames(3);
    // Only the first increment runs; the destroyed object's routine is not resumed after its next
    // wait.
    EXPECT_EQ(after, 1);
}

TEST(Rounding, HalvesGoToEven) {
    // 2.5 goes down and 3.5 goes up, each to the even neighbour, so adding 0.5 and cutting off
    // would not do.
    EXPECT_EQ(engine::RoundToInt(2.5f), 2);
    EXPECT_EQ(engine::RoundToInt(3.5f), 4);
    EXPECT_EQ(engine::RoundToInt(-2.5f), -2);
    EXPECT_EQ(engine::RoundToInt(-3.5f), -4);
    EXPECT_EQ(engine::RoundToInt(2.4f), 2);
}

TEST(RandomSource, BoundsAndRepeatability) {
    engine::Random a(42), b(42);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(0, 3);
        // b must make the same draws in the same order as a, including the float draw below, or
        // the two sequences drift apart.
        EXPECT_EQ(v, b.Range(0, 3));
        EXPECT_GE(v, 0);
        // The top of an integer range is excluded, so Range(0, 3) gives 0, 1 or 2; the float range
        // may reach its top.
        EXPECT_LT(v, 3);
        sawMin |= v == 0;
        sawTop |= v == 2;
        float f = a.Range(1.0f, 2.0f);
        b.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawTop);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(HeadlessInput, InjectedKeysAndPointer) {
    HeadlessEngine e;
    e.backend->Inject(engine::InputEvent::KeyDown(engine::Key::Left));
    // Delivered one frame after the press, so each of the two steps sees one change.
    e.backend->InjectLater(1, engine::InputEvent::KeyUp(engine::Key::Left));
    e->StepFrame();
    EXPECT_TRUE(e->input().GetKeyDown(engine::Key::Left));
    EXPECT_TRUE(e->input().GetKey(engine::Key::Left));
    e->StepFrame();
    // A press is reported as down for a single frame only.
    EXPECT_FALSE(e->input().GetKeyDown(engine::Key::Left));
    EXPECT_TRUE(e->input().GetKeyUp(engine::Key::Left));
    e.backend->Inject(engine::InputEvent::PointerDown({10, 20}));
    e->StepFrame();
    EXPECT_TRUE(e->input().pointerDown());
    EXPECT_EQ(e->input().pointerPosition(), glm::vec2(10, 20));
}

}  // namespace
