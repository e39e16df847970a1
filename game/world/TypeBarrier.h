// How a barrier treats a hero that runs into it.
#pragma once

#include <cstdint>

// Values are stored in chunk templates, so their order never changes.
enum class TypeBarrier : int32_t {
    normal = 0,
    alwaysFall = 1,
    neverFall = 2,
    slowSpeed = 3,
};
