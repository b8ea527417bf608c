#pragma once

// What the operators compute, apart from the grammar: integer arithmetic wraps in the width
// (done in the unsigned type, so it is never undefined), reals follow IEEE 754 with one NaN rule
// for every processor, which the power narrows where the standard pow gives a number.

#include "numeric/Power.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// Truncates toward zero, then checks the range: NaN, infinities and reals outside the width
// give the most negative integer.
template <typename T> T ToInteger(double real) {
    constexpr double kLimit = static_cast<double>(std::uint64_t{1} << (sizeof(T) * 8 - 1));
    const double truncated = std::trunc(real);
    if (!(truncated >= -kLimit && truncated < kLimit)) {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(truncated);
}

namespace calc {

template <typename T> using Unsigned = std::make_unsigned_t<T>;

template <typename T> T FromBits(Unsigned<T> bits) {
    return static_cast<T>(bits);
}
template <typename T> Unsigned<T> Bits(T value) {
    return static_cast<Unsigned<T>>(value);
}

template <typename T> T Add(T a, T b) {
    return FromBits<T>(Bits(a) + Bits(b));
}
template <typename T> T Subtract(T a, T b) {
    return FromBits<T>(Bits(a) - Bits(b));
}
template <typename T> T Multiply(T a, T b) {
    // The unsigned operands are widened first, so that a 16-bit width could never promote to int.
    using Wide = std::conditional_t<(sizeof(T) < sizeof(unsigned)), unsigned, Unsigned<T>>;
    return FromBits<T>(static_cast<Unsigned<T>>(Wide{Bits(a)} * Wide{Bits(b)}));
}
template <typename T> T Negate(T a) {
    return FromBits<T>(Unsigned<T>{0} - Bits(a));
}
template <typename T> T Complement(T a) {
    return FromBits<T>(static_cast<Unsigned<T>>(~Bits(a)));
}

// The quiet NaN with the sign bit set and an empty payload, which x86 produces for an invalid
// operation; other processors differ, so results are mapped onto it.
inline double DefaultNaN() {
    return std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
}

inline double FlipSign(double value) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63));
}

// Applies a real operation: a NaN operand comes back unchanged (the left one first), and a NaN
// made from numbers is the default NaN.
template <typename Operation> double RealOperation(double a, double b, Operation operation) {
    if (std::isnan(a)) {
        return a;
    }
    if (std::isnan(b)) {
        return b;
    }
    const double result = operation(a, b);
    return std::isnan(result) ? DefaultNaN() : result;
}

// The real power is correctly rounded (so every platform gives the same digits) and keeps the
// standard pow's answers for NaN operands: anything to the power zero (either sign) and 1 to any
// power are 1. Every other NaN operand follows the shared rule.
inline double RealPower(double base, double exponent) {
    if (exponent == 0.0 || base == 1.0) {
        return 1.0;
    }
    return RealOperation(base, exponent, [](double a, double b) { return numeric::Power(a, b); });
}

// The integer power: for a positive exponent the exact power modulo 2 to the width (by repeated
// squaring); otherwise the values the real power truncated toward zero gives.
template <typename T> T IntPower(T base, T exponent) {
    if (exponent <= 0) {
        if (exponent == 0 || base == 1) {
            return 1;
        }
        if (base == -1) {
            return (Bits(exponent) & 1) != 0 ? T{-1} : T{1};
        }
        // pow(0, negative) is infinity; any other base gives a magnitude below one.
        return base == 0 ? std::numeric_limits<T>::min() : T{0};
    }
    T result = 1;
    T factor = base;
    for (Unsigned<T> rest = Bits(exponent); rest != 0; rest >>= 1) {
        if ((rest & 1) != 0) {
            result = Multiply(result, factor);
        }
        factor = Multiply(factor, factor);
    }
    return result;
}

// 32-bit width uses the count modulo 32; 64-bit width the count's low eight bits, so counts of
// 64 and more shift everything out.
template <typename T> unsigned ShiftCount(T count) {
    return sizeof(T) == 4 ? static_cast<unsigned>(Bits(count) & 31u)
                          : static_cast<unsigned>(Bits(count) & 255u);
}

template <typename T> T ShiftLeft(T value, T count) {
    const unsigned places = ShiftCount(count);
    if (places >= sizeof(T) * 8) {
        return 0;
    }
    return FromBits<T>(static_cast<Unsigned<T>>(Bits(value) << places));
}

template <typename T> T ShiftRight(T value, T count) {
    const unsigned places = ShiftCount(count);
    if (places >= sizeof(T) * 8) {
        return value < 0 ? T{-1} : T{0};
    }
    return static_cast<T>(value >> places); // arithmetic in C++20
}

} // namespace calc
