#pragma once

#include <bit>
#include <cstdint>

namespace numeric {

// value * 2^exponent with at most one rounding (the last product), for results in or near the
// range of doubles; no library call, so every platform gives the same bits.
inline double ScaleByPowerOfTwo(double value, int exponent) {
    constexpr int kStep = 600;
    while (exponent > kStep) {
        value *= 0x1p600;
        exponent -= kStep;
    }
    while (exponent < -kStep) {
        value *= 0x1p-600;
        exponent += kStep;
    }
    return value * std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

} // namespace numeric
