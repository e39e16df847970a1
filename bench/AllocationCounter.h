// Heap allocations made by the benchmark program so far: the global operator new is replaced for the whole program.
#pragma once

#include <cstdint>

uint64_t AllocationCount();
