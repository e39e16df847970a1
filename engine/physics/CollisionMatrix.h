// Which object layers collide with which: a symmetric table over the 32 layer numbers.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class CollisionMatrix {
public:
    // Every layer collides with every layer until told otherwise.
    CollisionMatrix() { rows_.fill(0xffffffffu); }

    void Set(int a, int b, bool collide) {
        if (!Valid(a) || !Valid(b)) return;
        SetBit(a, b, collide);
        SetBit(b, a, collide);
    }
    bool Collide(int a, int b) const { return Valid(a) && Valid(b) && (rows_[Index(a)] >> b & 1u) != 0; }
    // The layers a layer collides with, as a layer mask.
    uint32_t MaskOf(int layer) const { return Valid(layer) ? rows_[Index(layer)] : 0u; }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }
    static size_t Index(int layer) { return static_cast<size_t>(layer); }
    void SetBit(int row, int bit, bool on) {
        if (on) rows_[Index(row)] |= 1u << bit;
        else rows_[Index(row)] &= ~(1u << bit);
    }
    std::array<uint32_t, 32> rows_{};
};

}  // namespace engine
