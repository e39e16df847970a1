// Frame times on the wall clock, summed up as the one statistics line a run prints at exit.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    // Call once before the first frame and after every frame with the wall clock in seconds.
    void Mark(double wallSeconds);

    size_t frames() const { return times_.size(); }
    double fps() const;
    // Milliseconds a frame took; `fraction` 0.5 for the median, 0.99 for the 99th percentile.
    double FrameMsAt(double fraction) const;
    // "stats: frames=… fps=… frame_ms_median=… frame_ms_p99=…"
    std::string Line() const;

private:
    std::vector<double> times_;
    double first_ = -1.0;
    double last_ = -1.0;
};

}  // namespace engine
