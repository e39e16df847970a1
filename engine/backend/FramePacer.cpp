// The frame cap's arithmetic, apart from the window so it can be tested with a made-up clock.
#include "engine/backend/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::SetTargetFps(double fps) {
    fps_ = fps > 0 ? fps : 0.0;
    nextStart_ = -1.0;
}

void FramePacer::SetVsync(bool on) {
    vsync_ = on;
    syncHolds_ = true;
    probed_ = fastSwaps_ = 0;
    lastSwap_ = nextStart_ = -1.0;
}

double FramePacer::AfterSwap(double now) {
    if (fps_ <= 0) return 0.0;
    const double frame = 1.0 / fps_;
    if (vsync_ && syncHolds_ && probed_ < kProbeSwaps) {
        // a sync that waits never lets two swaps come much closer than one display frame
        if (lastSwap_ >= 0 && now - lastSwap_ < frame * kFastSwap) ++fastSwaps_;
        if (lastSwap_ >= 0) ++probed_;
        lastSwap_ = now;
        // most swaps early rather than all: a frame the sync had already waited for can come out short
        if (probed_ == kProbeSwaps && fastSwaps_ * 2 > kProbeSwaps) syncHolds_ = false;
    }
    if (!sleeping()) return 0.0;
    // frames start one frame apart on a fixed schedule, so a sleep that wakes a little late does not add up;
    // a frame later than its slot starts the schedule again from now rather than hurrying the next ones
    nextStart_ = nextStart_ < 0 ? now : std::max(nextStart_ + frame, now);
    return nextStart_ - now;
}

}  // namespace engine
