// Frame statistics: the histogram's percentiles stay within 0.3 percent of exact nearest-rank times.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <time.h>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/FrameStats.h"

namespace {

struct TimesCase {
    std::string name;
    std::vector<double> frameSeconds;
};

std::vector<double> SteadyWithHitches() {
    std::vector<double> t(1000, 1.0 / 60.0);
    for (size_t i = 0; i < t.size(); i += 97) t[i] = 0.050 + 0.001 * static_cast<double>(i % 7);
    return t;
}

std::vector<double> WideSpread() {
    std::vector<double> t;
    for (int i = 0; i < 500; ++i) t.push_back(0.0001 * std::pow(1.013, i));  // 0.1 ms to about 60 ms
    return t;
}

// what the list of every frame time gave: the smallest time at least `fraction` of the frames do not exceed
double ExactMs(std::vector<double> times, double fraction) {
    std::sort(times.begin(), times.end());
    const double rank = std::ceil(fraction * static_cast<double>(times.size()));
    return times[static_cast<size_t>(std::max(rank, 1.0)) - 1] * 1000.0;
}

class FrameStatsTest : public ::testing::TestWithParam<TimesCase> {};

TEST_P(FrameStatsTest, PercentilesAndRateMatchTheFullListOfTimes) {
    const std::vector<double>& times = GetParam().frameSeconds;
    engine::FrameStats stats;
    double clock = 100.0;
    stats.Mark(clock);
    for (double t : times) stats.Mark(clock += t);

    ASSERT_EQ(stats.frames(), times.size());
    double sum = 0;
    for (double t : times) sum += t;
    EXPECT_NEAR(stats.fps(), static_cast<double>(times.size()) / sum, 1e-6 * stats.fps());
    for (double fraction : {0.0, 0.25, 0.5, 0.9, 0.99, 1.0}) {
        const double exact = ExactMs(times, fraction);
        EXPECT_NEAR(stats.FrameMsAt(fraction), exact, 0.003 * exact) << "fraction " << fraction;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FrameStatsTest,
    ::testing::Values(TimesCase{"SteadyWithHitches", SteadyWithHitches()}, TimesCase{"WideSpread", WideSpread()},
                      TimesCase{"OneFrame", {0.0123}},
                      // a stall longer than the histogram reaches still reads as itself at the top
                      TimesCase{"StallBeyondTheLastBin", {0.016, 0.017, 0.016, 40.0}},
                      TimesCase{"InstantFrames", {0.0, 0.0, 0.016, 0.0}}),
    [](const ::testing::TestParamInfo<TimesCase>& info) { return info.param.name; });

TEST(FrameStats, AClockSteppingBackCountsAsAnInstantFrame) {
    engine::FrameStats stats;
    stats.Mark(10.0);
    stats.Mark(10.016);
    stats.Mark(9.0);
    EXPECT_EQ(stats.frames(), 2u);
    EXPECT_EQ(stats.FrameMsAt(0.0), 0.0);
    EXPECT_NEAR(stats.FrameMsAt(1.0), 16.0, 1e-6);
}

TEST(FrameStats, ARunWithoutFramesPrintsZeros) {
    engine::FrameStats stats;
    stats.Mark(5.0);
    EXPECT_EQ(stats.Line(), "stats: frames=0 fps=0.0 frame_ms_median=0.00 frame_ms_p99=0.00 cpu_ms_per_frame=0.00");
}

TEST(FrameStats, CpuTimeIsSharedOverTheFramesSinceTheFirstMark) {
    engine::FrameStats stats;
    // the CPU used before the first mark (start-up) is not a frame's
    stats.Mark(1.0, 7.0);
    stats.Mark(1.01, 7.03);
    stats.Mark(1.02, 7.05);
    stats.Mark(1.03, 7.09);
    EXPECT_NEAR(stats.CpuMsPerFrame(), 30.0, 1e-9);
    EXPECT_NE(stats.Line().find(" cpu_ms_per_frame=30.00"), std::string::npos) << stats.Line();
}

TEST(FrameStats, TheProcessClockCountsWorkOnOtherThreads) {
    const double before = engine::FrameStats::ProcessCpuSeconds();
    // the worker works until its own CPU clock shows 50 ms, however busy the machine is
    std::thread worker([] {
        auto threadSeconds = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
        };
        const double start = threadSeconds();
        volatile double x = 0;
        while (threadSeconds() - start < 0.05) x = x + 1.0;
    });
    worker.join();
    EXPECT_GE(engine::FrameStats::ProcessCpuSeconds() - before, 0.045);
}

}  // namespace
