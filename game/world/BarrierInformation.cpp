// A barrier body's collision record.
#include "game/world/BarrierInformation.h"

void BarrierInformation::Awake() {
    // a body without a named root is its own barrier
    if (!parentBarrier) parentBarrier.Reset(&gameObject());
}
