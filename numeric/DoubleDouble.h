#pragma once

// An unevaluated sum hi + lo of two doubles with |lo| at most half an ulp of hi: about 106 bits
// of a real, from nothing but rounded additions and products. Every step is constexpr, so the
// power's tables are worked out by the compiler from these same steps. None uses a fused
// multiply-add, so the bits do not depend on the processor; they must be compiled without
// contraction (-ffp-contract=off), since a rounded product fused into a sum breaks them.

namespace numeric {

struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;
};

// a + b exactly, when |a| >= |b| or a is zero.
constexpr DoubleDouble FastTwoSum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a + b exactly, whatever their sizes.
constexpr DoubleDouble TwoSum(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// a as two halves of 26 bits each (the sign of the lower one carries the 27th), so that the
// product of two halves is exact. |a| must stay below 2^995.
constexpr DoubleDouble Split(double a) {
    const double scaled = 134217729.0 * a; // 2^27 + 1
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

// a * b exactly, a's halves given by Split(a): a constant's are worked out once, beforehand.
constexpr DoubleDouble TwoProduct(double a, DoubleDouble x, double b) {
    const double product = a * b;
    const DoubleDouble y = Split(b);
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// a * b exactly.
constexpr DoubleDouble TwoProduct(double a, double b) {
    return TwoProduct(a, Split(a), b);
}

constexpr DoubleDouble Negate(DoubleDouble a) {
    return {-a.hi, -a.lo};
}

constexpr DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble high = TwoSum(a.hi, b.hi);
    const DoubleDouble low = TwoSum(a.lo, b.lo);
    DoubleDouble sum = FastTwoSum(high.hi, high.lo + low.hi);
    return FastTwoSum(sum.hi, sum.lo + low.lo);
}

constexpr DoubleDouble Add(DoubleDouble a, double b) {
    const DoubleDouble high = TwoSum(a.hi, b);
    return FastTwoSum(high.hi, high.lo + a.lo);
}

constexpr DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble product = TwoProduct(a.hi, b.hi);
    return FastTwoSum(product.hi, product.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr DoubleDouble Multiply(DoubleDouble a, double b) {
    const DoubleDouble product = TwoProduct(a.hi, b);
    return FastTwoSum(product.hi, product.lo + a.lo * b);
}

// Three rounds of long division; used for the tables, never on the way of a power.
constexpr DoubleDouble Divide(DoubleDouble a, DoubleDouble b) {
    const double first = a.hi / b.hi;
    const DoubleDouble rest = Add(a, Negate(Multiply(b, first)));
    const double second = rest.hi / b.hi;
    const DoubleDouble last = Add(rest, Negate(Multiply(b, second)));
    return Add(FastTwoSum(first, second), last.hi / b.hi);
}

} // namespace numeric
