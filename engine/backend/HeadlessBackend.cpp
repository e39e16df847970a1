// Headless backend: events queue per frame, the clock advances by the fixed frame time.
#include "engine/backend/HeadlessBackend.h"

#include <chrono>

namespace engine {

// Hands out the events due now, then moves the front of later_ into pending_, so it is the polls,
// one per frame, that bring scheduled events closer.
void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
    if (!later_.empty()) {
        pending_ = std::move(later_.front());
        later_.pop_front();
    }
}

void HeadlessBackend::InjectLater(int framesFromNow, const InputEvent& e) {
    if (framesFromNow <= 0) {
        Inject(e);
        return;
    }
    // Only grows, so events already queued further ahead are kept. A framesFromNow of 3 needs
    // three slots and uses slot 2, which the fourth poll from now delivers.
    if (later_.size() < static_cast<size_t>(framesFromNow)) later_.resize(static_cast<size_t>(framesFromNow));
    later_[static_cast<size_t>(framesFromNow - 1)].push_back(e);
}

double HeadlessBackend::NextFrameSeconds() {
    if (manualClock_) wall_ += frameSeconds_;
    return frameSeconds_;
}

double HeadlessBackend::WallSeconds() {
    if (manualClock_) return wall_;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
