// The session's run count from the run notices.
#include "game/app/RunTally.h"

#include "engine/core/Engine.h"
#include "game/core/GameNotices.h"

// Two subscriptions keep the count and the first run's start and end times, which FirstRunSeconds
// subtracts.
void RunTally::Awake() {
    engine().events().Subscribe<RunStarted>(
        [this](const RunStarted&) {
            if (++runs == 1) firstStart_ = engine().time().time;
        },
        this);
    engine().events().Subscribe<RunEnded>(
        [this](const RunEnded&) {
            // Keeps one end time, taken while a single run is counted; later ends change nothing.
            if (runs == 1 && firstEnd_ < 0.0) firstEnd_ = engine().time().time;
        },
        this);
}

double RunTally::FirstRunSeconds() const {
    if (firstStart_ < 0.0) return 0.0;
    return (firstEnd_ >= 0.0 ? firstEnd_ : engine().time().time) - firstStart_;
}
