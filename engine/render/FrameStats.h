// Frame times on the wall clock and the process's CPU time, summed up as the one statistics line a run prints at exit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Keeps a fixed-size summary (count, sum, extremes, a histogram) so a run of any length holds the same memory.
class FrameStats {
public:
    // Call once before the first frame and after every frame with the wall clock in seconds and, when known,
    // the CPU seconds the whole process has used (every thread, the GL driver's too).
    void Mark(double wallSeconds, double cpuSeconds = -1.0);
    // The CPU time every thread of this process has used so far, in seconds.
    static double ProcessCpuSeconds();

    size_t frames() const { return static_cast<size_t>(count_); }
    double fps() const;
    // Milliseconds a frame took; `fraction` 0.5 for the median, 0.99 for the 99th percentile.
    // Read from the histogram, so within 0.3 percent of the exact nearest-rank time; the end bins read as the
    // shortest and longest frame.
    double FrameMsAt(double fraction) const;
    // CPU milliseconds per frame between the first and the last mark; 0 without CPU times.
    double CpuMsPerFrame() const;
    // "stats: frames=… fps=… frame_ms_median=… frame_ms_p99=… cpu_ms_per_frame=…"
    std::string Line() const;

private:
    // Bins grow by a factor of 2^(1/128) from about 1 microsecond to 16 seconds; times outside fall in the end bins.
    static constexpr int kBinsPerOctave = 128;
    static constexpr int kLowestOctave = -20;
    static constexpr int kOctaves = 24;
    static constexpr size_t kBins = static_cast<size_t>(kBinsPerOctave) * kOctaves;

    static size_t BinOf(double seconds);
    static double MiddleOf(size_t bin);

    std::array<uint64_t, kBins> bins_{};
    uint64_t count_ = 0;
    double sum_ = 0.0;
    double min_ = 0.0;
    double max_ = 0.0;
    double last_ = -1.0;
    double firstCpu_ = -1.0;
    double lastCpu_ = -1.0;
};

}  // namespace engine
