// Fuzz target: a replay tape read from a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InputTape.h"

// Parses the bytes as a tape and, when that succeeds, steps it to its end; refused bytes return
// early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto tape = engine::InputTape::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!tape) return 0;
    double seconds = 0;
    // One buffer for the whole tape, emptied after each successful Next.
    std::vector<engine::InputEvent> events;
    while (tape->Next(seconds, events)) events.clear();
    return 0;
}
