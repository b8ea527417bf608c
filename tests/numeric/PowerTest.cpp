/*
 * Compares numeric::Power with MPFR's correctly rounded power, bit by bit, over every pair of each
 * family, and then with a table of fixed answers for zeros, infinities, NaNs and the edges of the
 * range. MpfrPower gives the reference value for a pair, SameBits judges, and Describe writes down
 * the first few failures.
 */
#include "numeric/Power.h"

#include "tests/numeric/PowerPairs.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

// GoogleTest names a family by its name rather than its bytes.
void PrintTo(const PowerFamily& family, std::ostream* out) {
    *out << family.name;
}

namespace {

// MPFR's power rounded to a double: 53 bits, the exponent range of doubles, subnormals too.
class MpfrPower {
public:
    MpfrPower() {
        // MPFR keeps significands in [1/2, 1), so its exponents are one higher than usual: the
        // smallest subnormal 2^-1074 is 1/2 times 2^-1073, and every finite double lies below
        // 2^1024.
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
        mpfr_inits2(53, m_base, m_exponent, m_result, static_cast<mpfr_ptr>(nullptr));
    }
    ~MpfrPower() { mpfr_clears(m_base, m_exponent, m_result, static_cast<mpfr_ptr>(nullptr)); }
    // An mpfr_t points to memory of its own, which a copy would share and clear a second time.
    MpfrPower(const MpfrPower&) = delete;
    MpfrPower& operator=(const MpfrPower&) = delete;

    double operator()(double base, double exponent) {
        mpfr_set_d(m_base, base, MPFR_RNDN);
        mpfr_set_d(m_exponent, exponent, MPFR_RNDN);
        const int inexact = mpfr_pow(m_result, m_base, m_exponent, MPFR_RNDN);
        // mpfr_pow has rounded to 53 bits, but a subnormal has fewer. The sign of inexact tells
        // which way that rounding went, so that the second rounding does not go wrong on a seeming
        // tie.
        mpfr_subnormalize(m_result, inexact, MPFR_RNDN);
        return mpfr_get_d(m_result, MPFR_RNDN);
    }

private:
    mpfr_t m_base;
    mpfr_t m_exponent;
    mpfr_t m_result;
};

// %a prints the doubles in hexadecimal, so that the text gives their exact values.
std::string Describe(double base, double exponent, double got, double want) {
    char text[200];
    std::snprintf(text, sizeof text, "%a^%a gave %a, correctly rounded %a\n", base, exponent, got,
                  want);
    return text;
}

// Unlike ==, this tells -0.0 from 0.0. It also tells NaNs with different bits apart, so a NaN
// result needs its own check.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class PowerFamilyTest : public testing::TestWithParam<PowerFamily> {};

TEST_P(PowerFamilyTest, EveryPowerIsCorrectlyRounded) {
    MpfrPower exact;
    int wrong = 0;
    std::string examples;
    for (const PowerPair& pair : GetParam().make(GetParam().count)) {
        const double got = numeric::Power(pair.base, pair.exponent);
        const double want = exact(pair.base, pair.exponent);
        if (!SameBits(got, want)) {
            // Every wrong power is counted but only the first five are described, so a failure
            // stays readable with 200000 pairs.
            if (++wrong <= 5) {
                examples += Describe(pair.base, pair.exponent, got, want);
            }
        }
    }
    EXPECT_EQ(wrong, 0) << examples;
}

INSTANTIATE_TEST_SUITE_P(Families, PowerFamilyTest, testing::ValuesIn(PowerFamilies()),
                         [](const testing::TestParamInfo<PowerFamily>& info) {
                             return info.param.name;
                         });

// The standard pow's answers where it gives no rounded number, sign of zero included.
struct SpecialCase {
    const char* name;
    double base;
    double exponent;
    double result; // NaN: any NaN
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class PowerSpecialTest : public testing::TestWithParam<SpecialCase> {};

TEST_P(PowerSpecialTest, GivesThePowsAnswer) {
    const SpecialCase& row = GetParam();
    const double got = numeric::Power(row.base, row.exponent);
    if (std::isnan(row.result)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        EXPECT_TRUE(SameBits(got, row.result)) << got << " instead of " << row.result;
    }
}

// Some rows by number: 2^-1075 lies halfway between 0 and the smallest subnormal and goes to the
// even one, 0. The natural logarithm of (1 + 2^-52)^(2^80) is about 2^28, far past the 709.8 or so
// where doubles end. 2^60 is even, so -1.5 to that power is plus infinity.
INSTANTIATE_TEST_SUITE_P(
    Values, PowerSpecialTest,
    testing::Values(
        SpecialCase{"NaNToZero", kNaN, 0.0, 1.0}, SpecialCase{"NaNToMinusZero", kNaN, -0.0, 1.0},
        SpecialCase{"OneToNaN", 1.0, kNaN, 1.0}, SpecialCase{"OneToInfinity", 1.0, -kInf, 1.0},
        SpecialCase{"NaNBase", kNaN, 2.0, kNaN}, SpecialCase{"NaNExponent", 2.0, kNaN, kNaN},
        SpecialCase{"MinusOneToInfinity", -1.0, kInf, 1.0},
        SpecialCase{"SmallToInfinity", 0.5, kInf, 0.0},
        SpecialCase{"SmallToMinusInfinity", -0.5, -kInf, kInf},
        SpecialCase{"LargeToInfinity", -2.0, kInf, kInf},
        SpecialCase{"LargeToMinusInfinity", 2.0, -kInf, 0.0},
        SpecialCase{"ZeroToOddNegative", -0.0, -3.0, -kInf},
        SpecialCase{"ZeroToEvenNegative", -0.0, -2.0, kInf},
        SpecialCase{"ZeroToRealNegative", -0.0, -0.5, kInf},
        SpecialCase{"MinusZeroToOdd", -0.0, 3.0, -0.0},
        SpecialCase{"MinusZeroToEven", -0.0, 2.0, 0.0}, SpecialCase{"ZeroToReal", 0.0, 0.5, 0.0},
        SpecialCase{"InfinityToNegative", kInf, -0.5, 0.0},
        SpecialCase{"InfinityToPositive", kInf, 0.5, kInf},
        SpecialCase{"MinusInfinityToOddNegative", -kInf, -3.0, -0.0},
        SpecialCase{"MinusInfinityToNegative", -kInf, -2.5, 0.0},
        SpecialCase{"MinusInfinityToOdd", -kInf, 3.0, -kInf},
        SpecialCase{"MinusInfinityToEven", -kInf, 4.0, kInf},
        SpecialCase{"NegativeToFraction", -8.0, 1.0 / 3.0, kNaN},
        SpecialCase{"NegativeToOdd", -2.0, 3.0, -8.0},
        SpecialCase{"NegativeToHugeEven", -1.5, 0x1p60, kInf},
        SpecialCase{"Overflow", 10.0, 400.0, kInf},
        SpecialCase{"NegativeOverflow", -10.0, 401.0, -kInf},
        SpecialCase{"Underflow", 10.0, -400.0, 0.0},
        SpecialCase{"HugeExponent", 1.0 + 0x1p-52, 0x1p80, kInf},
        SpecialCase{"SmallestSubnormal", 2.0, -1074.0, 0x1p-1074},
        SpecialCase{"HalfTheSmallestSubnormal", 2.0, -1075.0, 0.0},
        SpecialCase{"SubnormalBase", 0x1p-1074, 0.5, 0x1p-537},
        SpecialCase{"LargestDouble", 0x1.fffffffffffffp+1023, 1.0, 0x1.fffffffffffffp+1023}),
    [](const testing::TestParamInfo<SpecialCase>& info) { return info.param.name; });

} // namespace
