// Holds a window's frames to a target rate: by the display's sync where it really waits, else by sleeping.
#pragma once

namespace engine {

class FramePacer {
public:
    // `fps` 0 or below runs unpaced (for measurements).
    explicit FramePacer(double fps = 60.0) { SetTargetFps(fps); }

    void SetTargetFps(double fps);
    double targetFps() const { return fps_; }
    // Whether the display sync is on. A sync the driver accepts is trusted until swaps show it does not wait
    // (virtual displays, some drivers) or waits for a faster display than the target; then frames sleep as well.
    void SetVsync(bool on);
    bool sleeping() const { return fps_ > 0 && (!vsync_ || !syncHolds_); }

    // Call when a swap returned at `now` (seconds); returns how long to sleep before the next frame (0: none).
    // The time is never spent spinning, and a late frame does not make the next ones hurry to catch up.
    double AfterSwap(double now);

    // Swaps looked at before the display sync is judged, and how much faster than the target they may come.
    static constexpr int kProbeSwaps = 30;
    static constexpr double kFastSwap = 0.8;

private:
    double fps_ = 60.0;
    bool vsync_ = false;
    bool syncHolds_ = true;
    int probed_ = 0;
    int fastSwaps_ = 0;
    double lastSwap_ = -1.0;
    double nextStart_ = -1.0;  // when the coming frame may start, on the wall clock
};

}  // namespace engine
