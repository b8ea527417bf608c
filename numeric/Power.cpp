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
constexpr double kFirstError = 0x1p-67;
constexpr double kSecondError = 0x1p-98;

// The reduced base: x = 2^exponent * m, and m times the factor of its interval is 1 + r.
struct Reduced {
    int exponent;
    DoubleDouble r;
    int index;
};

Reduced Reduce(double x) {
    Bits bits = std::bit_cast<Bits>(x);
    int exponent = static_cast<int>(bits >> 52) - 1023;
    if ((bits >> 52) == 0) {
        bits = std::bit_cast<Bits>(x * 0x1p54);
        exponent = static_cast<int>(bits >> 52) - 1023 - 54;
    }
    const auto index = static_cast<int>((bits >> 44) & (kLogIntervals - 1));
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
    return {exponent, TwoSum(mHigh * entry.factor - 1.0, mLow * entry.factor), index};
}

// exponent * log 2 + -log factor + log1p(r), the last given.
DoubleDouble Assemble(const Reduced& reduced, DoubleDouble logOnePlusR) {
    const auto exponent = static_cast<double>(reduced.exponent);
    DoubleDouble whole = FastTwoSum(exponent * kLn2Pieces.high, exponent * kLn2Pieces.middle);
    whole = Add(whole, exponent * kLn2Pieces.low);
    return Add(whole, Add(kLogTable[reduced.index].minusLog, logOnePlusR));
}

// Whether every interval's coarse logarithm is at least as large as any r of the interval, by
// more than r^2/2, so that the first try's two leading sums need no TwoSum: exponent * log 2
// is either zero or, at 0.69 or more, far larger than -log factor (below 0.35) and r.
constexpr bool CoarseLogOutweighsR() {
    for (int index = 0; index < kLogIntervals; ++index) {
        double low = 1.0 + index / static_cast<double>(kLogIntervals);
        double high = 1.0 + (index + 1) / static_cast<double>(kLogIntervals);
        if (index >= kHalvedFrom) {
            low *= 0.5;
            high *= 0.5;
        }
        const LogEntry& entry = kLogTable[index];
        const double lowR = low * entry.factor - 1.0;
        const double highR = high * entry.factor - 1.0;
        const double r = (lowR < 0.0 ? -lowR : lowR) > (highR < 0.0 ? -highR : highR)
                             ? (lowR < 0.0 ? -lowR : lowR)
                             : (highR < 0.0 ? -highR : highR);
        const double coarse =
            entry.minusLogCoarse < 0.0 ? -entry.minusLogCoarse : entry.minusLogCoarse;
        if (r > 0x1p-8 || coarse > 0.35 || (coarse != 0.0 && coarse - r < r * r)) {
            return false;
        }
    }
    return true;
}
static_assert(CoarseLogOutweighsR());

// The first try keeps in double-double only what needs it: the sum of the large terms, and r^2.
DoubleDouble FirstLog(const Reduced& reduced, const LogEntry& entry) {
    const DoubleDouble r = reduced.r;
    const auto exponent = static_cast<double>(reduced.exponent);
    // Both multiples of 2^-42 below 2^11: exact.
    const double coarse = exponent * kLn2Coarse + entry.minusLogCoarse;
    // r.hi = head + rest with a head of 26 bits, whose square is exact.
    const double head = std::bit_cast<double>(std::bit_cast<Bits>(r.hi) & ~((Bits{1} << 27) - 1));
    const double rest = r.hi - head;
    const DoubleDouble square{head * head, (head + r.hi) * rest};
    // |coarse| >= |r.hi| >= r.hi^2 / 2 or coarse is zero: both sums are exact without TwoSum.
    const DoubleDouble withR = FastTwoSum(coarse, r.hi);
    const DoubleDouble withSquare = FastTwoSum(withR.hi, -0.5 * square.hi);
    // r^3/3 - r^4/4 + ... - r^10/10 in doubles: below 2^-25.
    // In pairs (Estrin's scheme) rather than one long chain of products and sums: the pairs are
    // worked out side by side, which shortens the time to the result.
    const double r2 = r.hi * r.hi;
    const double r4 = r2 * r2;
    const double from3 = kInverse[3].hi - kInverse[4].hi * r.hi;
    const double from5 = kInverse[5].hi - kInverse[6].hi * r.hi;
    const double from7 = kInverse[7].hi - kInverse[8].hi * r.hi;
    const double from9 = kInverse[9].hi - kInverse[10].hi * r.hi;
    const double tail = ((from3 + from5 * r2) + (from7 + from9 * r2) * r4) * (r2 * r.hi);
    const double low =
        withR.lo + withSquare.lo +
        ((exponent * kLn2Fine + entry.minusLogFine) + r.lo - 0.5 * square.lo - r.hi * r.lo + tail);
    return FastTwoSum(withSquare.hi, low);
}

DoubleDouble SecondLog(const Reduced& reduced) {
    // log1p(r) = r (1 - r/2 + r^2/3 - ...) to r^15, all in double-double.
    DoubleDouble sum = Negate(kInverse[16]);
    for (int n = 15; n >= 1; --n) {
        const DoubleDouble coefficient = (n % 2 == 0) ? Negate(kInverse[n]) : kInverse[n];
        sum = Add(Multiply(sum, reduced.r), coefficient);
    }
    return Assemble(reduced, Multiply(sum, reduced.r));
}

// e^z = 2^q * 2^(j/512) * e^r with |r| at most log 2 / 1024.
struct ExpReduced {
    int q;
    int j;
    DoubleDouble r;
};

ExpReduced ReduceExp(DoubleDouble z) {
    // Rounded to a whole number by the addition itself: its ulp is 1.
    constexpr double kShift = 0x1.8p52;
    const double shifted = z.hi * kStepsPerUnit + kShift;
    const auto k = static_cast<int>(static_cast<std::int32_t>(std::bit_cast<Bits>(shifted)));
    const double steps = shifted - kShift;
    const double near = z.hi - steps * kLn2StepPieces.high; // exact: the two are close
    DoubleDouble r = TwoSum(near, -steps * kLn2StepPieces.middle);
    r.lo += z.lo - steps * kLn2StepPieces.low;
    return {k >> 9, k & (kExpSteps - 1), r};
}

// The first try: e^r - 1 = r + (r^2/2 + ...), the bracket below 2^-22 in doubles.
DoubleDouble FirstExp(const ExpReduced& reduced) {
    const DoubleDouble r = reduced.r;
    const double r2 = r.hi * r.hi;
    const double from2 = kInverseFactorial[2].hi + kInverseFactorial[3].hi * r.hi;
    const double from4 = kInverseFactorial[4].hi + kInverseFactorial[5].hi * r.hi;
    // To r^6/6!: with |r| below 2^-10.5, r^7/7! is below 2^-86 of the result.
    const double tail = (from2 + from4 * r2) + kInverseFactorial[6].hi * (r2 * r2);
    // The polynomial, the last to be ready, is added last.
    const double rest = (r.lo + r.hi * r.lo) + r2 * tail;
    const StepEntry& entry = kTwoToStep[reduced.j];
    const DoubleDouble step = entry.value;
    // step (1 + r.hi + rest)
    const DoubleDouble product = TwoProduct(step.hi, entry.halves, r.hi);
    const DoubleDouble sum = FastTwoSum(step.hi, product.hi);
    return FastTwoSum(sum.hi, sum.lo + ((product.lo + step.lo + step.lo * r.hi) + step.hi * rest));
}

DoubleDouble SecondExp(const ExpReduced& reduced) {
    const DoubleDouble r = FastTwoSum(reduced.r.hi, reduced.r.lo);
    DoubleDouble sum = kInverseFactorial[11];
    for (int n = 10; n >= 1; --n) {
        sum = Add(Multiply(sum, r), kInverseFactorial[n]);
    }
    sum = Multiply(sum, r);
    return Multiply(kTwoToStep[reduced.j].value, Add(DoubleDouble{1.0, 0.0}, sum));
}

// Whether value, a normal double plus its low part, and every real within `error` of it round
// to value.hi: none of them reaches half the distance to value.hi's nearer neighbour.
bool RoundsToHigh(DoubleDouble value, double error) {
    // The neighbour below is the nearer one: a power of two has half the ulp below it that it
    // has above.
    const auto bits = std::bit_cast<Bits>(value.hi);
    constexpr Bits kMantissa = (Bits{1} << 52) - 1;
    const double halfUlp = std::bit_cast<double>((bits & ~kMantissa) - (Bits{53} << 52));
    const double nearestHalf = (bits & kMantissa) == 0 ? 0.5 * halfUlp : halfUlp;
    return std::fabs(value.lo) + error < nearestHalf;
}

// value.hi * 2^q for a normal result: the exponent moved in place, which is exact.
double MoveExponent(double value, int q) {
    return std::bit_cast<double>(std::bit_cast<Bits>(value) +
                                 (static_cast<Bits>(static_cast<std::int64_t>(q)) << 52));
}

// The binary exponent of value * 2^q.
int LeadingExponent(double value, int q) {
    return static_cast<int>(std::bit_cast<Bits>(value) >> 52) - 1023 + q;
}

// value * 2^q rounded to the nearest double, when the true result, within relativeError of
// value, rounds the same way throughout; nothing when it may lie on the other side of a halfway
// point. With `force`, the nearest double of value itself.
std::optional<double> Round(DoubleDouble value, int q, double relativeError, bool force) {
    if (q < -1080) {
        return 0.0; // below 2^-1078
    }
    const int lead = LeadingExponent(value.hi, q);
    if (lead >= -1022) {
        if (!force && !RoundsToHigh(value, value.hi * relativeError)) {
            return std::nullopt;
        }
        if (lead > 1023) {
            return std::numeric_limits<double>::infinity();
        }
        return MoveExponent(value.hi, q);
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

// e^709.79 is above the largest double by more than half its ulp; e^-745.2 is below half the
// smallest subnormal.
constexpr double kOverflow = 709.79;
constexpr double kUnderflow = -745.2;

DoubleDouble Times(double y, DoubleDouble log) {
    const DoubleDouble z = TwoProduct(y, log.hi);
    return {z.hi, z.lo + y * log.lo};
}

// The second try and the halfway powers, for the few the first cannot round. Kept out of line,
// so that the common path is not spilled to the stack around registers it never uses.
[[gnu::noinline, gnu::cold]] double SecondPower(double x, double y) {
    const DoubleDouble z = Times(y, SecondLog(Reduce(x)));
    if (z.hi > kOverflow) {
        return std::numeric_limits<double>::infinity();
    }
    if (z.hi < kUnderflow) {
        return 0.0;
    }
    const ExpReduced step = ReduceExp(z);
    const DoubleDouble value = SecondExp(step);
    const double bound = (1.0 + std::fabs(z.hi)) * kSecondError;
    if (const std::optional<double> result = Round(value, step.q, bound, false)) {
        return *result;
    }
    if (const std::optional<double> exact = ExactHalfwayPower(x, y)) {
        return *exact;
    }
    return *Round(value, step.q, bound, true);
}

// The first try's value rounded where it can be (a subnormal, an overflow), else the second try,
// which reduces x again rather than have the common path keep its reduction in memory for it.
[[gnu::noinline]] double FirstOrSecondPower(double x, double y, DoubleDouble value, int q,
                                            double bound) {
    if (const std::optional<double> result = Round(value, q, bound, false)) {
        return *result;
    }
    return SecondPower(x, y);
}

// x^y for x positive, finite and not 1, y finite and not 0.
double PositivePower(double x, double y) {
    // |y log x| is at least 2^-54 |y|: beyond 2^64 the result overflows or vanishes.
    if (std::fabs(y) > 0x1p64) {
        return (x > 1.0) == (y > 0.0) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    const Reduced reduced = Reduce(x);
    const DoubleDouble z = Times(y, FirstLog(reduced, kLogTable[reduced.index]));
    if (z.hi > kOverflow) {
        return std::numeric_limits<double>::infinity();
    }
    if (z.hi < kUnderflow) {
        return 0.0;
    }
    const ExpReduced step = ReduceExp(z);
    const double bound = (1.0 + std::fabs(z.hi)) * kFirstError;
    const DoubleDouble value = FirstExp(step);
    // A normal result that rounds with certainty, nearly always, without a call.
    const int lead = LeadingExponent(value.hi, step.q);
    if (lead >= -1022 && lead <= 1023 && RoundsToHigh(value, value.hi * bound)) {
        return MoveExponent(value.hi, step.q);
    }
    return FirstOrSecondPower(x, y, value, step.q, bound);
}

// Every double of 2^52 or more is whole.
bool IsInteger(double value) {
    return std::fabs(value) >= 0x1p52 ||
           static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

bool IsOddInteger(double value) {
    return std::fabs(value) < 0x1p53 &&
           static_cast<double>(static_cast<std::int64_t>(value)) == value &&
           (static_cast<std::int64_t>(value) & 1) != 0;
}

} // namespace

double Power(double base, double exponent) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The common case first, by two integer comparisons: a positive finite base (the bits less
    // one below those of the largest double) and a finite exponent other than zero (the bits
    // without the sign, less one, below those of infinity less one).
    const auto baseBits = std::bit_cast<Bits>(base);
    const auto exponentBits = std::bit_cast<Bits>(exponent);
    constexpr Bits kLargest = 0x7fefffffffffffff;
    constexpr Bits kInfinityShifted = Bits{0x7ff} << 53;
    if (baseBits - 1 < kLargest && (exponentBits << 1) - 1 < kInfinityShifted - 1 && base != 1.0) {
        return PositivePower(base, exponent);
    }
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
