// The one seedable random source: whole numbers with the upper bound excluded, floats with both included.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends reachable.
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();
    uint32_t NextU32();
    uint64_t NextU64();

private:
    uint64_t state_[4];
};

}  // namespace engine
