#include "numeric/Power.h"

#include "numeric/DoubleDouble.h"
#include "numeric/ExactPower.h"
#include "numeric/PowerTables.h"
#include "numeric/ScaleByPowerOfTwo.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// x^y = e^(y log x). The first try carries about 75 bits through the logarithm and the
// exponential; when its result lies too close to a halfway point between two doubles to be
// rounded with certainty (about once in ten thousand), a second one in double-double throughout
// carries about 95, and the powers that are exactly halfway are found with integer arithmetic.

namespace numeric {
namespace {

using Bits = std::uint64_t;
using namespace tables;

// Bounds of the relative error of each try, as a multiple of (1 + |y log x|): the error of the
// logarithm grows with the size of the product, that of the exponential does not.
constexpr double kFirstError = 0x1p-70;
constexpr double kSecondError = 0x1p-98;

// The reduced base: x = 2^exponent * m, and m times the factor of its interval is 1 + r.
struct Reduced {
    int exponent;
    DoubleDouble r;
    DoubleDouble minusLogFactor;
};

Reduced Reduce(double x) {
    Bits bits = std::bit_cast<Bits>(x);
    int exponent = static_cast<int>(bits >> 52) - 1023;
    if ((bits >> 52) == 0) {
        bits = std::bit_cast<Bits>(x * 0x1p54);
        exponent = static_cast<int>(bits >> 52) - 1023 - 54;
    }
    const auto index = static_cast<int>((bits >> 45) & (kLogIntervals - 1));
    double m = std::bit_cast<double>((bits & ((Bits{1} << 52) - 1)) | (Bits{1023} << 52));
    if (index >= kHalvedFrom) {
        m *= 0.5;
        ++exponent;
    }
    const LogEntry& entry = kLogTable[index];
    // The upper 26 and the lower 27 bits of m, each times the 12-bit factor, are exact, and so
    // is 1 subtracted from the first (it lies near 1).
    const double mHigh = std::bit_cast<double>(std::bit_cast<Bits>(m) & ~((Bits{1} << 27) - 1));
    const double mLow = m - mHigh;
    return {exponent, TwoSum(mHigh * entry.factor - 1.0, mLow * entry.factor), entry.minusLog};
}

// exponent * log 2 + -log factor + log1p(r), the last given.
DoubleDouble Assemble(const Reduced& reduced, DoubleDouble logOnePlusR) {
    const auto exponent = static_cast<double>(reduced.exponent);
    DoubleDouble whole = FastTwoSum(exponent * kLn2Pieces.high, exponent * kLn2Pieces.middle);
    whole = Add(whole, exponent * kLn2Pieces.low);
    return Add(whole, Add(reduced.minusLogFactor, logOnePlusR));
}

DoubleDouble FirstLog(const Reduced& reduced) {
    const DoubleDouble r = reduced.r;
    DoubleDouble square = TwoProduct(r.hi, r.hi);
    square.lo += 2.0 * r.hi * r.lo;
    const DoubleDouble cube = Multiply(square, r);
    // -r^4/4 + r^5/5 - ... - r^12/12 in doubles: below 2^-28, their rounding stays below 2^-80.
    double tail = -kInverse[12].hi;
    for (int n = 11; n >= 4; --n) {
        tail = tail * r.hi + ((n % 2 == 0) ? -kInverse[n].hi : kInverse[n].hi);
    }
    tail *= square.hi * square.hi;
    DoubleDouble sum = Add(r, DoubleDouble{-0.5 * square.hi, -0.5 * square.lo});
    sum = Add(sum, Multiply(cube, kInverse[3]));
    return Assemble(reduced, Add(sum, tail));
}

DoubleDouble SecondLog(const Reduced& reduced) {
    // log1p(r) = r (1 - r/2 + r^2/3 - ...) to r^18, all in double-double.
    DoubleDouble sum = kInverse[18];
    sum = Negate(sum);
    for (int n = 17; n >= 1; --n) {
        const DoubleDouble coefficient = (n % 2 == 0) ? Negate(kInverse[n]) : kInverse[n];
        sum = Add(Multiply(sum, reduced.r), coefficient);
    }
    return Assemble(reduced, Multiply(sum, reduced.r));
}

// e^z = 2^q * 2^(j/128) * e^r with |r| at most log 2 / 256.
struct ExpReduced {
    int q;
    int j;
    DoubleDouble r;
};

ExpReduced ReduceExp(DoubleDouble z) {
    const int k = static_cast<int>(std::floor(z.hi * kStepsPerUnit + 0.5));
    const auto steps = static_cast<double>(k);
    const double near = z.hi - steps * kLn2StepPieces.high; // exact: the two are close
    DoubleDouble r = TwoSum(near, -steps * kLn2StepPieces.middle);
    r = FastTwoSum(r.hi, r.lo + (z.lo - steps * kLn2StepPieces.low));
    return {k >> 7, k & (kExpSteps - 1), r};
}

DoubleDouble FirstExp(const ExpReduced& reduced) {
    const DoubleDouble r = reduced.r;
    DoubleDouble square = TwoProduct(r.hi, r.hi);
    square.lo += 2.0 * r.hi * r.lo;
    // r^3/6 + ... + r^8/8! in doubles: below 2^-27.
    double tail = kInverseFactorial[8].hi;
    for (int n = 7; n >= 3; --n) {
        tail = tail * r.hi + kInverseFactorial[n].hi;
    }
    tail *= square.hi * r.hi;
    DoubleDouble sum = Add(r, DoubleDouble{0.5 * square.hi, 0.5 * square.lo});
    sum = Add(sum, tail);
    return Multiply(kTwoToStep[reduced.j], Add(DoubleDouble{1.0, 0.0}, sum));
}

DoubleDouble SecondExp(const ExpReduced& reduced) {
    DoubleDouble sum = kInverseFactorial[14];
    for (int n = 13; n >= 1; --n) {
        sum = Add(Multiply(sum, reduced.r), kInverseFactorial[n]);
    }
    sum = Multiply(sum, reduced.r);
    return Multiply(kTwoToStep[reduced.j], Add(DoubleDouble{1.0, 0.0}, sum));
}

// value * 2^q rounded to the nearest double, when the true result, within relativeError of
// value, rounds the same way throughout; nothing when it may lie on the other side of a halfway
// point. With `force`, the nearest double of value itself.
std::optional<double> Round(DoubleDouble value, int q, double relativeError, bool force) {
    if (q < -1080) {
        return 0.0; // below 2^-1078
    }
    const double error = value.hi * relativeError;
    const auto bits = std::bit_cast<Bits>(value.hi);
    const int lead = static_cast<int>(bits >> 52) - 1023 + q;
    if (lead >= -1022) {
        const double up = std::bit_cast<double>(bits + 1) - value.hi;
        const double down = value.hi - std::bit_cast<double>(bits - 1);
        if (force || (value.lo + error < 0.5 * up && value.lo - error > -0.5 * down)) {
            return ScaleByPowerOfTwo(value.hi, q);
        }
        return std::nullopt;
    }
    // A subnormal result: count in units of the smallest subnormal.
    const double units = ScaleByPowerOfTwo(value.hi, q + 1074);
    const double unitsLow = ScaleByPowerOfTwo(value.lo, q + 1074);
    const double whole = std::floor(units);
    const double fraction = (units - whole) + unitsLow;
    const double unitsError = units * relativeError;
    if (!force && std::fabs(fraction - 0.5) <= unitsError) {
        return std::nullopt;
    }
    const double rounded = whole + (fraction > 0.5 ? 1.0 : 0.0);
    return ScaleByPowerOfTwo(rounded, -1074);
}

// x^y for x positive, finite and not 1, y finite and not 0.
double PositivePower(double x, double y) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // |y log x| is at least 2^-54 |y|: beyond 2^64 the result overflows or vanishes.
    if (std::fabs(y) > 0x1p64) {
        return (x > 1.0) == (y > 0.0) ? kInfinity : 0.0;
    }
    const Reduced reduced = Reduce(x);
    for (int pass = 0; pass < 2; ++pass) {
        const DoubleDouble log = pass == 0 ? FirstLog(reduced) : SecondLog(reduced);
        DoubleDouble z = TwoProduct(y, log.hi);
        z = FastTwoSum(z.hi, z.lo + y * log.lo);
        // e^709.79 is above the largest double by more than half its ulp; e^-745.2 is below half
        // the smallest subnormal.
        if (z.hi > 709.79) {
            return kInfinity;
        }
        if (z.hi < -745.2) {
            return 0.0;
        }
        const ExpReduced step = ReduceExp(z);
        const double bound = (1.0 + std::fabs(z.hi)) * (pass == 0 ? kFirstError : kSecondError);
        const DoubleDouble value = pass == 0 ? FirstExp(step) : SecondExp(step);
        if (const std::optional<double> result = Round(value, step.q, bound, false)) {
            return *result;
        }
        if (pass == 1) {
            if (const std::optional<double> exact = ExactHalfwayPower(x, y)) {
                return *exact;
            }
            return *Round(value, step.q, bound, true);
        }
    }
    return 0.0; // not reached: the second pass always answers
}

bool IsInteger(double value) {
    return std::trunc(value) == value;
}

bool IsOddInteger(double value) {
    return std::fabs(value) < 0x1p53 && IsInteger(value) &&
           (static_cast<std::int64_t>(value) & 1) != 0;
}

} // namespace

double Power(double base, double exponent) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (exponent == 0.0 || base == 1.0) {
        return 1.0;
    }
    if (std::isnan(base) || std::isnan(exponent)) {
        return base + exponent;
    }
    const bool odd = IsOddInteger(exponent);
    if (std::isinf(exponent)) {
        if (base == -1.0) {
            return 1.0;
        }
        return (std::fabs(base) < 1.0) == (exponent < 0.0) ? kInfinity : 0.0;
    }
    if (base == 0.0) {
        if (exponent < 0.0) {
            return odd ? std::copysign(kInfinity, base) : kInfinity;
        }
        return odd ? base : 0.0;
    }
    if (std::isinf(base)) {
        const double magnitude = exponent < 0.0 ? 0.0 : kInfinity;
        return base < 0.0 && odd ? -magnitude : magnitude;
    }
    if (base < 0.0) {
        if (!IsInteger(exponent)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const double magnitude = PositivePower(-base, exponent);
        return odd ? -magnitude : magnitude;
    }
    return PositivePower(base, exponent);
}

} // namespace numeric
