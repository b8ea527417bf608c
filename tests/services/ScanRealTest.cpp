/*
 * Checks ScanLeadingReal against two tables and one separate case. The first table pairs texts
 * that begin with a decimal number with the exact double each must give, sign of zero included.
 * The second holds texts that must be refused with the output variable left as it was. The last
 * test passes a view that ends inside a longer string, so the characters after it must play no
 * part.
 */
#include "services/ScanReal.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ScanCase {
    const char* name;
    std::string text;
    double expected;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class ScanLeadingRealReads : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanLeadingRealReads, TheLeadingNumber) {
    const ScanCase& c = GetParam();
    // No row expects this value, so a scan that returns true without storing anything fails below.
    double value = -12345.0;
    ASSERT_TRUE(ScanLeadingReal(c.text, value));
    // The comparison is exact: the scan must round to the same double as the compiler does for the
    // literal in the row.
    EXPECT_EQ(c.expected, value);
    // Since 0.0 == -0.0 holds, the line above would accept a lost sign. For "-0" only this check
    // tells the two zeros apart.
    EXPECT_EQ(std::signbit(c.expected), std::signbit(value));
}

const double kInf = std::numeric_limits<double>::infinity();

// The largest finite double is about 1.8e308, so 1e400 and 400 nines in a row both give infinity.
// 1e-400 lies below the smallest positive double and gives zero, while 4e-320 is still
// representable as a subnormal.
INSTANTIATE_TEST_SUITE_P(
    Table, ScanLeadingRealReads,
    testing::Values(ScanCase{"CompactVersion", "2.224", 2.224},
                    ScanCase{"PageWithLineEndAndMarkup", "2.3\r\n<html>", 2.3},
                    ScanCase{"LeadingWhiteSpaceOfEveryKind", " \t\r\n\v\f7.5", 7.5},
                    ScanCase{"PlusSign", "+4", 4.0}, ScanCase{"MinusSign", "-0.25x", -0.25},
                    ScanCase{"NegativeZeroKeepsItsSign", "-0", -0.0},
                    ScanCase{"NoIntegerDigits", ".5", 0.5}, ScanCase{"TrailingPoint", "3.", 3.0},
                    ScanCase{"SecondPointEndsTheNumber", "1.2.3", 1.2},
                    ScanCase{"Exponent", "1.5e3", 1500.0}, ScanCase{"SignedExponent", "25E-1", 2.5},
                    ScanCase{"ExponentWithoutDigitsIsNotRead", "1e", 1.0},
                    ScanCase{"ExponentSignWithoutDigitsIsNotRead", "1e+z", 1.0},
                    ScanCase{"ExponentOfZero", "2.3e0", 2.3},
                    // Only a decimal number is read: of a hexadecimal one, the 0 before the x.
                    ScanCase{"HexadecimalReadsItsLeadingZero", "0x3", 0.0},
                    ScanCase{"SignedHexadecimalReadsASignedZero", "-0x1.8p3", -0.0},
                    ScanCase{"HexPrefixWithoutDigitsReadsZero", "0xg", 0.0},
                    ScanCase{"OverflowReadsInfinity", "1e400", kInf},
                    ScanCase{"HugeMantissaOverflows", std::string(400, '9'), kInf},
                    ScanCase{"NegativeOverflow", "-1e999999999999999999999", -kInf},
                    ScanCase{"UnderflowReadsZero", "1e-400", 0.0},
                    ScanCase{"TinyFractionUnderflows", "0." + std::string(400, '0') + "1", 0.0},
                    ScanCase{"NegativeUnderflowKeepsSign", "-1e-400", -0.0},
                    ScanCase{"Subnormal", "4e-320", 4e-320}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

struct NoNumberCase {
    const char* name;
    std::string text;
};

void PrintTo(const NoNumberCase& c, std::ostream* os) {
    *os << c.name;
}

class ScanLeadingRealRejects : public testing::TestWithParam<NoNumberCase> {};

TEST_P(ScanLeadingRealRejects, TextWithoutLeadingNumber) {
    double value = 42.0;
    EXPECT_FALSE(ScanLeadingReal(GetParam().text, value));
    EXPECT_EQ(42.0, value) << "the value is left alone";
}

// The last row gives its length, 2, because a string built from the bare literal would stop at the
// NUL and repeat the "Empty" row. Its literal is in two pieces so that the 1 is not taken into the
// octal escape.
INSTANTIATE_TEST_SUITE_P(
    Table, ScanLeadingRealRejects,
    testing::Values(
        NoNumberCase{"Empty", ""}, NoNumberCase{"OnlyWhiteSpace", " \r\n"},
        NoNumberCase{"Letters", "version"}, NoNumberCase{"SignAlone", "-"},
        NoNumberCase{"SignThenSpace", "+ 1"}, NoNumberCase{"PointAlone", "."},
        NoNumberCase{"TwoSigns", "--1"}, NoNumberCase{"CommaDecimal", ",5"},
        NoNumberCase{"HtmlErrorPage", "<html>404</html>"}, NoNumberCase{"PointThenExponent", ".e5"},
        // What strtod reads besides decimal numbers.
        NoNumberCase{"Infinity", "inf"}, NoNumberCase{"InfinitySpelledOutAnyCase", "-InFiNiTy"},
        NoNumberCase{"NotANumber", "nan"}, NoNumberCase{"NotANumberWithPayload", "nan(123)rest"},
        NoNumberCase{"WordBeginningWithNan", "nano"},
        NoNumberCase{"WordBeginningWithInf", "Info: maintenance"},
        NoNumberCase{"CapitalWordBeginningWithInf", "INFO"},
        NoNumberCase{"NulFirst", std::string("\0"
                                             "1",
                                             2)}),
    [](const testing::TestParamInfo<NoNumberCase>& info) { return std::string(info.param.name); });

TEST(ScanLeadingReal, StopsAtTheEndOfTheViewNotAtATerminator) {
    const std::string text = "12345";
    double value = 0.0;
    // The view covers "12" and the next byte is '3', not a NUL. A scan that ran on to the
    // terminator would give 12345.
    ASSERT_TRUE(ScanLeadingReal(std::string_view(text).substr(0, 2), value));
    EXPECT_EQ(12.0, value);
}

} // namespace
