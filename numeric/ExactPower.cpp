#include "numeric/ExactPower.h"

#include "numeric/ScaleByPowerOfTwo.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace numeric {
namespace {

using Wide = unsigned __int128;

int BitLength(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// odd * 2^exponent rounded to the nearest double, ties to even, subnormals and overflow included.
double RoundExactly(Wide odd, int exponent) {
    const int bits = BitLength(odd);
    const int lead = bits - 1 + exponent;
    if (lead > 1023) {
        return HUGE_VAL;
    }
    const int kept = lead >= -1022 ? 53 : 53 - (-1022 - lead);
    const int dropped = bits - kept;
    if (dropped <= 0) {
        return ScaleByPowerOfTwo(static_cast<double>(static_cast<std::uint64_t>(odd)), exponent);
    }
    if (dropped > bits) {
        return 0.0; // below half the smallest subnormal
    }
    Wide rounded = dropped == 128 ? 0 : odd >> dropped;
    const Wide rest = odd - (rounded << dropped);
    const Wide half = Wide{1} << (dropped - 1);
    if (rest > half || (rest == half && (rounded & 1) != 0)) {
        ++rounded;
    }
    return ScaleByPowerOfTwo(static_cast<double>(static_cast<std::uint64_t>(rounded)),
                             exponent + dropped);
}

std::uint64_t SquareRootIfWhole(std::uint64_t value, bool& whole) {
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
    while (root * root > value) {
        --root;
    }
    while ((root + 1) * (root + 1) <= value) {
        ++root;
    }
    whole = root * root == value;
    return root;
}

} // namespace

std::optional<double> ExactHalfwayPower(double base, double exponent) {
    // base = odd * 2^scale
    const auto bits = std::bit_cast<std::uint64_t>(base);
    const auto field = static_cast<int>(bits >> 52);
    std::uint64_t odd = bits & ((std::uint64_t{1} << 52) - 1);
    int scale = -1074;
    if (field != 0) {
        odd |= std::uint64_t{1} << 52;
        scale = field - 1075;
    }
    const int zeros = std::countr_zero(odd);
    odd >>= zeros;
    scale += zeros;

    // A power with a fraction in its exponent is a dyadic number only when the base is a square
    // (a fourth power, ...) of one: take the roots while the exponent is not whole.
    while (exponent != std::trunc(exponent)) {
        bool whole = false;
        const std::uint64_t root = SquareRootIfWhole(odd, whole);
        if (!whole || scale % 2 != 0) {
            return std::nullopt;
        }
        odd = root;
        scale /= 2;
        exponent *= 2.0;
    }
    if (odd == 1) {
        // A power of two is a double, or zero or infinity, except the one halfway between zero
        // and the smallest subnormal, which rounds to zero.
        if (static_cast<double>(scale) * exponent == -1075.0) {
            return 0.0;
        }
        return std::nullopt;
    }
    // The inverse of an odd number above one is no dyadic number; a power of more than 128 bits
    // has more bits than a halfway point.
    if (exponent < 0 || exponent > 128) {
        return std::nullopt;
    }
    const int count = static_cast<int>(exponent);
    Wide power = 1;
    for (int i = 0; i < count; ++i) {
        if (power > ~Wide{0} / odd) {
            return std::nullopt;
        }
        power *= odd;
    }
    return RoundExactly(power, scale * count);
}

} // namespace numeric
