#pragma once

// The constants and tables of the power, worked out by the compiler from series in
// double-double arithmetic, so that no digit of them is typed in by hand.

#include "numeric/DoubleDouble.h"

#include <array>
#include <bit>
#include <cstdint>

namespace numeric::tables {

// a with only its leading `bits` significant bits (a normal, positive or negative).
constexpr double KeepBits(double a, int bits) {
    const std::uint64_t mask = ~((std::uint64_t{1} << (53 - bits)) - 1);
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) & mask);
}

// 2 atanh(u) = log((1 + u) / (1 - u)), for |u| up to a fifth.
constexpr DoubleDouble TwiceAtanh(DoubleDouble u) {
    const DoubleDouble square = Multiply(u, u);
    DoubleDouble power = u;
    DoubleDouble sum;
    for (int n = 1; n < 80; n += 2) {
        sum = Add(sum, Divide(power, DoubleDouble{static_cast<double>(n), 0.0}));
        power = Multiply(power, square);
    }
    return Multiply(sum, 2.0);
}

constexpr DoubleDouble Log(double c) {
    return TwiceAtanh(Divide(DoubleDouble{c - 1.0, 0.0}, DoubleDouble{c + 1.0, 0.0}));
}

// log 2 = 2 atanh(1/3).
inline constexpr DoubleDouble kLn2 = TwiceAtanh(Divide(DoubleDouble{1.0, 0.0}, {3.0, 0.0}));

// e^w by its Taylor series, for |w| below one.
constexpr DoubleDouble Exp(DoubleDouble w) {
    DoubleDouble term{1.0, 0.0};
    DoubleDouble sum{1.0, 0.0};
    for (int n = 1; n < 40; ++n) {
        term = Divide(Multiply(term, w), DoubleDouble{static_cast<double>(n), 0.0});
        sum = Add(sum, term);
    }
    return sum;
}

// A constant in three pieces: the first two short enough that an integer of up to `intBits`
// bits times each is exact, the third the rest.
struct ThreePieces {
    double high;
    double middle;
    double low;
};

constexpr ThreePieces Pieces(DoubleDouble value, int intBits) {
    const double high = KeepBits(value.hi, 53 - intBits);
    const DoubleDouble rest = Add(value, -high);
    const double middle = KeepBits(rest.hi, 53 - intBits);
    return {high, middle, Add(rest, -middle).hi};
}

// a rounded to a multiple of 2^-42 (|a| below 2^10).
constexpr double ToMultipleOf2ToMinus42(double a) {
    constexpr double kShift = 0x1.8p10; // its ulp is 2^-42
    return (a + kShift) - kShift;
}

// log 2 for e log 2, e the binary exponent of a base (12 bits with the sign).
inline constexpr ThreePieces kLn2Pieces = Pieces(kLn2, 12);
// The same as a multiple of 2^-42 (so that e times it plus another such multiple is exact) and
// the rest.
inline constexpr double kLn2Coarse = ToMultipleOf2ToMinus42(kLn2.hi);
inline constexpr double kLn2Fine = Add(kLn2, -kLn2Coarse).hi;

// The exponential works in steps of log 2 / 512: 2^(k/512) with |k| below 2^20.
inline constexpr int kExpSteps = 512;
inline constexpr ThreePieces kLn2StepPieces = Pieces(Multiply(kLn2, 1.0 / kExpSteps), 21);
inline constexpr double kStepsPerUnit = kExpSteps / kLn2.hi;

// 2^(j/512) for j from 0 to 511, with the halves of its high part for exact products.
struct StepEntry {
    DoubleDouble value;
    DoubleDouble halves;
};

inline constexpr std::array<StepEntry, kExpSteps> kTwoToStep = [] {
    std::array<StepEntry, kExpSteps> table{};
    for (int j = 0; j < kExpSteps; ++j) {
        const DoubleDouble value = Exp(Multiply(kLn2, static_cast<double>(j) / kExpSteps));
        table[j] = {value, Split(value.hi)};
    }
    return table;
}();

// The logarithm takes the top 8 bits of a significand in [1, 2) as the index of its interval;
// from this index on the significand is halved (and the exponent raised), so that it lies
// between about 0.707 and 1.414. Each interval has a factor c with 12 significant bits close to
// the inverse of its middle, so that m c - 1 is small and exact, and -log c to double-double
// precision, also as a multiple of 2^-42 and the rest. The two intervals beside 1 keep c = 1:
// there log x is log1p(m - 1) itself, without a cancellation that would cost the small
// logarithms their precision.
inline constexpr int kLogIntervals = 256;
inline constexpr int kHalvedFrom = 106; // 1 + 106/256 is just below the square root of 2

struct LogEntry {
    double factor;
    DoubleDouble minusLog;
    double minusLogCoarse;
    double minusLogFine;
};

inline constexpr std::array<LogEntry, kLogIntervals> kLogTable = [] {
    std::array<LogEntry, kLogIntervals> table{};
    for (int index = 0; index < kLogIntervals; ++index) {
        double middle = 1.0 + (index + 0.5) / kLogIntervals;
        if (index >= kHalvedFrom) {
            middle *= 0.5;
        }
        if (index == 0 || index == kLogIntervals - 1) {
            table[index] = {1.0, {}, 0.0, 0.0};
            continue;
        }
        const double factor = KeepBits(1.0 / middle + 1.0 / (1 << 13), 12);
        const DoubleDouble minusLog = Negate(Log(factor));
        const double coarse = ToMultipleOf2ToMinus42(minusLog.hi);
        table[index] = {factor, minusLog, coarse, Add(minusLog, -coarse).hi};
    }
    return table;
}();

// 1/n and 1/n! to double-double precision.
inline constexpr int kTerms = 20;
inline constexpr std::array<DoubleDouble, kTerms> kInverse = [] {
    std::array<DoubleDouble, kTerms> table{};
    for (int n = 1; n < kTerms; ++n) {
        table[n] = Divide(DoubleDouble{1.0, 0.0}, DoubleDouble{static_cast<double>(n), 0.0});
    }
    return table;
}();
inline constexpr std::array<DoubleDouble, kTerms> kInverseFactorial = [] {
    std::array<DoubleDouble, kTerms> table{};
    DoubleDouble value{1.0, 0.0};
    for (int n = 1; n < kTerms; ++n) {
        value = Divide(value, DoubleDouble{static_cast<double>(n), 0.0});
        table[n] = value;
    }
    return table;
}();

} // namespace numeric::tables
