// The death a barrier deals when the hero crashes into it head-on.
#pragma once

#include <cstdint>

// Values are stored in chunk templates, so their order never changes.
enum class TypeFalling : int32_t {
    front = 0,
    back = 1,
    backScene = 2,
    policeCatch = 3,
};
