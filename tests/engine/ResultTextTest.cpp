/*
 * Checks how the calculator's results become text, real and integer. Tables of named values drive
 * FormatRealText, TrimRealText and FormatResultText, one test to a row. The expected real texts
 * are rounded twice, to 17 significant digits and then to six decimals, both times with halves
 * away from zero. A random test builds the same text a second way in PlainRealText and compares it
 * for both signs. It then trims that text with TrimRealText to get what FormatResultText must
 * give, so this last check relies on the trimming table holding.
 */
#include "engine/ResultText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Shared by two suites that read expected differently: FormatRealTextTest wants all six decimals
// there, TrimmedResultTest the text with its zeros trimmed.
struct RealTextCase {
    const char* name;
    double value;
    std::string expected;
};

// GoogleTest prints a parameter through this operator, so a failure shows the row's name instead
// of the bytes of the struct.
std::ostream& operator<<(std::ostream& stream, const RealTextCase& row) {
    return stream << row.name;
}

class FormatRealTextTest : public ::testing::TestWithParam<RealTextCase> {};

TEST_P(FormatRealTextTest, RendersSixDecimals) {
    EXPECT_EQ(FormatRealText(GetParam().value), GetParam().expected);
}

// A NaN's sign, quiet bit and payload all decide its text, so the NaN rows are given as bits:
// 0xFFF8000000000000 reads -1.#IND00, and one more in the lowest bit makes it -1.#QNAN0.
double FromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

// The rows fix the order of the two roundings and the direction of a half. 0.0078125 has an exact
// 5 as its seventh decimal and must give 0.007813, where rounding half to even would give
// 0.007812. 2^62 is 4611686018427387904, and its last two digits lie past the 17th, so they become
// zeros.
const RealTextCase kRealTextCases[] = {
    {"Plain", 12.56, "12.560000"},
    {"Zero", 0.0, "0.000000"},
    {"NegativeZero", -0.0, "-0.000000"},
    {"Third", 1.0 / 3.0, "0.333333"},
    {"TwoThirdsRoundUp", 2.0 / 3.0, "0.666667"},
    {"Eighth", 0.125, "0.125000"},
    {"Negative", -2.5, "-2.500000"},
    {"TinyNegativeKeepsSign", -1e-7, "-0.000000"},
    {"SixthDecimalHalfRoundsUp", 0.0078125, "0.007813"},
    {"SixthDecimalHalfRoundsAwayFromZero", -0.0078125, "-0.007813"},
    {"StoredDigitsBelowHalfRoundDown", 5e-7, "0.000000"},
    {"SeventeenDigitRoundingCarriesIntoTheSixthDecimal", 1.0000005, "1.000001"},
    // 1234567889.99995446...: the 17th digit is the seventh decimal, whose 4 becomes a 5.
    {"SeventeenthDigitAtTheSeventhDecimalCarries", 0x1.26580b47fff41p+30, "1234567889.999955"},
    // 12345.6789994999999918...: the carry runs through the nines.
    {"SeventeenDigitCarryRunsThroughNines", 0x1.81cd6e974a340p+13, "12345.679000"},
    // 0.00019049999999999999551...: the 17 digits begin behind three zeros.
    {"SeventeenDigitCarryBehindLeadingZeros", 0x1.8f81e8a2ec28bp-13, "0.000191"},
    {"SeventeenDigitCarryBelowOne", 0x1.f9ad85dfa871ap-4, "0.123457"},
    {"TieAtTheSeventeenthDigitRoundsUp", 1234567890123456.25, "1234567890123456.300000"},
    {"NegativeTieRoundsAwayFromZero", -1234567890123456.25, "-1234567890123456.300000"},
    {"CarryAddsAWholeDigit", 999999.9999999, "1000000.000000"},
    {"NineteenWholeDigitsRoundUpAtTheSeventeenth", 0x1.fffffffffffffp62,
     "9223372036854774800.000000"},
    {"NineteenWholeDigitsRoundDownAtTheSeventeenth", 0x1p62, "4611686018427387900.000000"},
    {"LeadingZerosThenSeventeenDigits", 1.5e-6, "0.000002"},
    {"LargestBelowOne", 1.0 - 0x1p-53, "1.000000"},
    {"DigitsPastTheSeventeenthAreZeros", 0x1p64, "18446744073709552000.000000"},
    {"ExactPowerOfTen", 1e22, "10000000000000000000000.000000"},
    // From 2^63 up the digits come from the library's text. No value there ends in an exact
    // half, but the three digits past the 17th can read 500 with only a little behind them:
    // the library's rounded text cannot tell that from a half, the exact expansion rounds up.
    {"HalfAndALittleAbove2To63RoundsUp", 1180591620717947650048.0, "1180591620717947700000.000000"},
    {"LargestDouble", std::numeric_limits<double>::max(),
     "17976931348623157" + std::string(292, '0') + ".000000"},
    {"SmallestDenormal", std::numeric_limits<double>::denorm_min(), "0.000000"},
    {"Infinity", HUGE_VAL, "1.#INF00"},
    {"NegativeInfinity", -HUGE_VAL, "-1.#INF00"},
    {"DefaultNaNIsIndefinite", FromBits(0xFFF8000000000000), "-1.#IND00"},
    {"PositiveQuietNaN", FromBits(0x7FF8000000000000), "1.#QNAN0"},
    {"NegativeQuietNaNWithPayload", FromBits(0xFFF8000000000001), "-1.#QNAN0"},
    {"SignallingNaN", FromBits(0x7FF0000000000001), "1.#SNAN0"},
    {"NegativeSignallingNaN", FromBits(0xFFF4000000000000), "-1.#SNAN0"},
};

// The name becomes the end of the test's name, so within a table it must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ResultText, FormatRealTextTest, ::testing::ValuesIn(kRealTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TrimCase {
    const char* name;
    std::string text;
    std::string expected;
};

std::ostream& operator<<(std::ostream& stream, const TrimCase& row) {
    return stream << row.name;
}

class TrimRealTextTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimRealTextTest, DropsTrailingZerosButOneDecimal) {
    // TrimRealText works in place and the parameter is const, so it gets a copy.
    std::string text = GetParam().text;
    TrimRealText(text);
    EXPECT_EQ(text, GetParam().expected);
}

// Trailing zeros go, and one comes back when the text would end in its point. A text without a
// point loses its zeros as well, 100 becoming 1, so an integer's text must not be passed through
// the trimming.
const TrimCase kTrimCases[] = {
    {"Decimals", "12.560000", "12.56"},
    {"WholeKeepsOneZero", "12.000000", "12.0"},
    {"ZeroKeepsOneZero", "0.000000", "0.0"},
    {"NothingToTrim", "0.333333", "0.333333"},
    {"TensBeforePointStay", "100.000000", "100.0"},
    {"Infinity", "1.#INF00", "1.#INF"},
    {"NegativeInfinity", "-1.#INF00", "-1.#INF"},
    {"Indefinite", "-1.#IND00", "-1.#IND"},
    {"QuietNaN", "1.#QNAN0", "1.#QNAN"},
    {"SignallingNaN", "1.#SNAN0", "1.#SNAN"},
    {"Empty", "", ""},
    {"WithoutPointAllGoes", "100", "1"},
    {"SingleZeroGoes", "0", ""},
};

INSTANTIATE_TEST_SUITE_P(ResultText, TrimRealTextTest, ::testing::ValuesIn(kTrimCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The "%f" text the plain way, from the C library's exact expansion: 17 digits rounded half
// up, then the seventh decimal rounding half up.
std::string PlainRealText(double value) {
    // A double has at most 767 significant digits, so one before the point and 766 behind it spell
    // the value exactly. That takes at most 773 characters and the terminator. The value must be
    // finite: the text of an infinity or a NaN has no exponent to find.
    char expansion[800];
    std::snprintf(expansion, sizeof expansion, "%.766e", std::fabs(value));
    // Index 1 is the point, so the 17 digits are at 0 and 2 to 17, and the 18th is at 18.
    std::string digits = expansion[0] + std::string(expansion + 2, 16);
    int exponent = std::atoi(std::strchr(expansion, 'e') + 1);
    const auto addOne = [](std::string& text) { // false when the carry runs out of the front
        std::size_t i = text.size();
        while (i > 0 && text[i - 1] == '9') {
            text[--i] = '0';
        }
        // The digit before the nines is raised; a digit's character is never zero, so the result
        // is true whenever there was one.
        return i > 0 && ++text[i - 1];
    };
    // As the expansion is exact, the 18th digit alone tells whether the rest reaches a half.
    // Seventeen nines that round up leave only zeros, so they become a 1 and sixteen zeros, one
    // power of ten higher.
    if (expansion[18] >= '5' && !addOne(digits)) {
        digits = "1" + digits.substr(0, 16);
        ++exponent;
    }
    // the digits placed at their powers of ten, from the first whole one to the seventh decimal
    const int whole = exponent >= 0 ? exponent + 1 : 1;
    // No point yet: the whole digits, six decimals and a seventh to round by. Places that get no
    // digit stay zero, both before a small value and behind a large one.
    std::string fixed(static_cast<std::size_t>(whole + 7), '0');
    for (int i = 0; i < 17; ++i) {
        // For 0.0078125 the exponent is -3 and whole is 1, so the first digit lands at 3 and fixed
        // reads 00078125. The final 5 rounds 0007812 up to 0007813, and the point goes in behind
        // the first digit.
        const int at = whole - 1 - exponent + i;
        // Digits past the seventh decimal can be dropped, since rounding half up looks at the
        // seventh alone.
        if (at < static_cast<int>(fixed.size())) {
            fixed[static_cast<std::size_t>(at)] = digits[static_cast<std::size_t>(i)];
        }
    }
    const bool up = fixed.back() >= '5';
    fixed.pop_back();
    // When all the digits were nines the carry needs a new place in front, as when 999999.9999999
    // becomes 1000000.000000.
    if (up && !addOne(fixed)) {
        fixed.insert(0, "1");
    }
    // The point goes in last so that addOne meets nothing but digits.
    fixed.insert(fixed.size() - 6, ".");
    return (std::signbit(value) ? "-" : "") + fixed;
}

TEST(FormatRealText, AgreesWithTheExactExpansionAcrossTheRange) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 40000; ++i) {
        // mantissas at random over every binary exponent from 2^-90 to 2^80, and short decimals
        const double mantissa = static_cast<double>(random() >> 11) * 0x1p-53;
        double value = std::ldexp(mantissa, static_cast<int>(random() % 171) - 90);
        if (i % 2 == 1) {
            value = static_cast<double>(random() % 100000000) /
                    std::pow(10.0, static_cast<double>(random() % 12));
        }
        // Both ways of drawing a value can give zero, which has rows of its own in the tables.
        if (value == 0.0) {
            continue;
        }
        const std::string plain = PlainRealText(value);
        // An assertion ends the test at the first mismatch, and the hexadecimal form gives the
        // exact double to repeat it with.
        ASSERT_EQ(FormatRealText(value), plain) << std::hexfloat << value;
        ASSERT_EQ(FormatRealText(-value), "-" + plain) << std::hexfloat << value;
        std::string trimmed = plain;
        TrimRealText(trimmed);
        CalcValue<std::int64_t> real;
        real.SetReal(value);
        ASSERT_EQ(FormatResultText(real), trimmed) << std::hexfloat << value;
    }
}

template <typename T> CalcValue<T> IntegerValue(T number) {
    CalcValue<T> value;
    value.SetInteger(number);
    return value;
}

template <typename T> CalcValue<T> RealValue(double number) {
    CalcValue<T> value;
    value.SetReal(number);
    return value;
}

// The most negative integer has no positive counterpart in its width, so a conversion that negated
// first would overflow here.
TEST(FormatResultText, IntegersInDecimalInTheirWidth) {
    EXPECT_EQ(FormatResultText(IntegerValue<std::int32_t>(INT32_MIN)), "-2147483648");
    EXPECT_EQ(FormatResultText(IntegerValue<std::int64_t>(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(FormatResultText(IntegerValue<std::int64_t>(0)), "0");
}

// A result is written trimmed in one step; each row is one edge of where the zeros end.
class TrimmedResultTest : public ::testing::TestWithParam<RealTextCase> {};

// The integer width must make no difference to the text of a real.
TEST_P(TrimmedResultTest, WritesTheTrimmedText) {
    EXPECT_EQ(FormatResultText(RealValue<std::int64_t>(GetParam().value)), GetParam().expected);
    EXPECT_EQ(FormatResultText(RealValue<std::int32_t>(GetParam().value)), GetParam().expected);
}

const RealTextCase kTrimmedResultCases[] = {
    {"Decimals", 12.56, "12.56"},
    {"WholeKeepsOneZero", 2.0, "2.0"},
    {"TensBeforeThePointStay", 100.0, "100.0"},
    {"ZeroKeepsOneZero", 0.0, "0.0"},
    {"NegativeZero", -0.0, "-0.0"},
    {"SixDecimalsAllKept", 1.0 / 3.0, "0.333333"},
    {"LastDecimalOnly", 0.000001, "0.000001"},
    {"ZerosBetweenDecimalsStay", 10.00001, "10.00001"},
    {"BelowTheSixthDecimalIsZero", 1e-7, "0.0"},
    {"RoundingCarriesIntoTheWhole", 999999.9999999, "1000000.0"},
    {"SeventeenDigitCarryLeavesZerosToTrim", 0x1.81cd6e974a340p+13, "12345.679"},
    {"ElevenWholeDigitsKeepOneZero", 12345678901.0, "12345678901.0"},
    {"ElevenWholeDigitsAndADecimal", 12345678901.5, "12345678901.5"},
    {"SeventeenDigitsBeforeThePoint", 1234567890123456.25, "1234567890123456.3"},
    {"BeyondTheExactDigits", 0x1p64, "18446744073709552000.0"},
    {"NegativeInfinity", -HUGE_VAL, "-1.#INF"},
    {"Indefinite", FromBits(0xFFF8000000000000), "-1.#IND"},
};

INSTANTIATE_TEST_SUITE_P(ResultText, TrimmedResultTest, ::testing::ValuesIn(kTrimmedResultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A value never set is neither integer nor real, and its text is empty rather than 0.
TEST(FormatResultText, NoValueGivesNoText) {
    EXPECT_EQ(FormatResultText(CalcValue<std::int32_t>()), "");
}

} // namespace
