// Frame-time percentiles by nearest rank.
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// Turns successive wall-clock marks into frame durations, then into an average rate, nearest-rank
// percentiles and one text line; the first mark only sets the starting point.
void FrameStats::Mark(double wallSeconds) {
    // A negative last_ means no mark has been made yet. A clock that steps back yields a frame of
    // zero length.
    if (last_ >= 0) times_.push_back(std::max(0.0, wallSeconds - last_));
    else first_ = wallSeconds;
    last_ = wallSeconds;
}

double FrameStats::fps() const {
    const double total = last_ - first_;
    return times_.empty() || total <= 0 ? 0.0 : static_cast<double>(times_.size()) / total;
}

double FrameStats::FrameMsAt(double fraction) const {
    if (times_.empty()) return 0.0;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // nearest rank: the smallest time that at least `fraction` of the frames do not exceed
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
    // With 50 frames, 0.99 gives ceil(49.5) = 50 and so index 49; the minimum of 1 keeps fraction
    // 0 from underflowing.
    const size_t index = static_cast<size_t>(std::max(rank, 1.0)) - 1;
    return sorted[std::min(index, sorted.size() - 1)] * 1000.0;
}

std::string FrameStats::Line() const {
    char line[160];
    std::snprintf(line, sizeof line, "stats: frames=%zu fps=%.1f frame_ms_median=%.2f frame_ms_p99=%.2f", frames(),
                  fps(), FrameMsAt(0.5), FrameMsAt(0.99));
    return line;
}

}  // namespace engine
