// Frame-time percentiles by nearest rank, read from a log-scaled histogram.
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

void FrameStats::Mark(double wallSeconds, double cpuSeconds) {
    if (cpuSeconds >= 0) {
        if (firstCpu_ < 0) firstCpu_ = cpuSeconds;
        lastCpu_ = cpuSeconds;
    }
    if (last_ < 0) {
        last_ = wallSeconds;
        return;
    }
    // a clock that steps back counts as an instant frame rather than a negative one
    const double seconds = std::max(0.0, wallSeconds - last_);
    last_ = wallSeconds;
    min_ = count_ == 0 ? seconds : std::min(min_, seconds);
    max_ = count_ == 0 ? seconds : std::max(max_, seconds);
    sum_ += seconds;
    ++count_;
    ++bins_[BinOf(seconds)];
}

size_t FrameStats::BinOf(double seconds) {
    if (!(seconds > 0)) return 0;
    const double position = (std::log2(seconds) - kLowestOctave) * kBinsPerOctave;
    if (position <= 0) return 0;
    return std::min(static_cast<size_t>(position), kBins - 1);
}

double FrameStats::MiddleOf(size_t bin) {
    return std::exp2(kLowestOctave + (static_cast<double>(bin) + 0.5) / kBinsPerOctave);
}

double FrameStats::ProcessCpuSeconds() {
    // the process's clock counts every thread, so a driver that draws on worker threads is counted in full
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double FrameStats::CpuMsPerFrame() const {
    if (count_ == 0 || firstCpu_ < 0) return 0.0;
    return std::max(0.0, lastCpu_ - firstCpu_) * 1000.0 / static_cast<double>(count_);
}

double FrameStats::fps() const {
    return count_ == 0 || sum_ <= 0 ? 0.0 : static_cast<double>(count_) / sum_;
}

double FrameStats::FrameMsAt(double fraction) const {
    if (count_ == 0) return 0.0;
    // nearest rank: the smallest time that at least `fraction` of the frames do not exceed
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count_));
    const uint64_t wanted = std::max<uint64_t>(static_cast<uint64_t>(rank), 1);
    uint64_t seen = 0;
    size_t bin = 0;
    for (; bin < kBins - 1; ++bin) {
        seen += bins_[bin];
        if (seen >= wanted) break;
    }
    // the end bins also hold every time beyond the histogram's reach, so they read as the exact extremes
    if (bin == 0) return min_ * 1000.0;
    if (bin == kBins - 1) return max_ * 1000.0;
    return std::clamp(MiddleOf(bin), min_, max_) * 1000.0;
}

std::string FrameStats::Line() const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "stats: frames=%zu fps=%.1f frame_ms_median=%.2f frame_ms_p99=%.2f cpu_ms_per_frame=%.2f", frames(),
                  fps(), FrameMsAt(0.5), FrameMsAt(0.99), CpuMsPerFrame());
    return line;
}

}  // namespace engine
