// The frame cap on a made-up clock: sleeps fill each frame to the target, late frames do not rush the next,
// and a display sync that does not wait is found out.
#include <gtest/gtest.h>

#include "engine/backend/FramePacer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs frames whose work takes `work` seconds each; returns the wall clock after them.
double RunFrames(engine::FramePacer& pacer, double clock, int frames, double work, double* slept = nullptr) {
    for (int i = 0; i < frames; ++i) {
        clock += work;
        const double wait = pacer.AfterSwap(clock);
        EXPECT_GE(wait, 0.0);
        if (slept) *slept += wait;
        clock += wait;
    }
    return clock;
}

TEST(FramePacer, SleepsQuickFramesUpToTheTargetRate) {
    engine::FramePacer pacer(60.0);
    const double start = RunFrames(pacer, 10.0, 1, 0.004);
    double slept = 0;
    const double end = RunFrames(pacer, start, 120, 0.004, &slept);
    EXPECT_NEAR(end - start, 120 * kFrame, 1e-9);
    EXPECT_NEAR(slept, 120 * (kFrame - 0.004), 1e-9);
    EXPECT_TRUE(pacer.sleeping());
}

TEST(FramePacer, ALateFrameDoesNotMakeTheNextOnesHurry) {
    engine::FramePacer pacer(60.0);
    double clock = RunFrames(pacer, 0.0, 10, 0.004);
    clock = RunFrames(pacer, clock, 1, 0.2);  // a stall
    // the frame after the stall still gets a whole frame, not a burst of short ones to catch up
    const double after = clock;
    clock = RunFrames(pacer, clock, 1, 0.004);
    EXPECT_NEAR(clock - after, kFrame, 1e-9);
}

TEST(FramePacer, UnpacedAndTrustedSyncNeverSleep) {
    engine::FramePacer unpaced(0.0);
    double slept = 0;
    RunFrames(unpaced, 0.0, 50, 0.001, &slept);
    EXPECT_EQ(slept, 0.0);

    // a sync that waits: swaps come a display frame apart, the pacer adds nothing
    engine::FramePacer synced(60.0);
    synced.SetVsync(true);
    RunFrames(synced, 0.0, 100, kFrame, &slept);
    EXPECT_EQ(slept, 0.0);
    EXPECT_FALSE(synced.sleeping());
}

TEST(FramePacer, ASyncThatDoesNotWaitFallsBackToSleeping) {
    struct Case {
        const char* name;
        double swapSeconds;
        bool sleeps;
    };
    for (const Case& c : {Case{"accepted but ignored", 0.002, true}, Case{"a 144 Hz display", 1.0 / 144.0, true},
                          Case{"a slow machine under a real sync", 0.03, false}}) {
        engine::FramePacer pacer(60.0);
        pacer.SetVsync(true);
        double slept = 0;
        const double clock = RunFrames(pacer, 0.0, engine::FramePacer::kProbeSwaps + 1, c.swapSeconds, &slept);
        EXPECT_EQ(pacer.sleeping(), c.sleeps) << c.name;
        if (!c.sleeps) continue;
        slept = 0;
        const double end = RunFrames(pacer, clock, 60, c.swapSeconds, &slept);
        EXPECT_NEAR(end - clock, 60 * kFrame, 1e-9) << c.name;
    }
}

}  // namespace
