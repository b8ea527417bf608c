/*
 * Checks how a calculated value is written out as decimal, hex, octal, binary and characters. One
 * table drives two tests: the first compares the joined text, the second the label and value of
 * each separate line, so both forms must agree with the same row. A second table starts from an
 * expression instead and sends the result of Calculate through the same rendering, with the line
 * end chosen by the row. Two single tests cover what the tables leave out: the largest 64-bit
 * integer and a value that was never set.
 */
#include "engine/OtherFormats.h"

#include "engine/Calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

struct FormatsCase {
    const char* name;
    bool bits32;
    bool real; // the value is a real result, else an integer one
    // Integer rows use this double too, so their numbers must be whole, within the range of the
    // chosen width and exactly representable; beyond 2^53 not every integer is.
    double number;
    std::string decimal, hex, octal, binary, character;
};

std::ostream& operator<<(std::ostream& stream, const FormatsCase& row) {
    return stream << row.name;
}

// Builds the expected text with CR LF between the lines and none behind the last. The quotes
// around the characters are added here, so rows give the bare characters.
std::string FiveLines(const FormatsCase& row) {
    return "Decimal\t: " + row.decimal + "\r\nHex\t: " + row.hex + "\r\nOctal\t: " + row.octal +
           "\r\nBinary\t: " + row.binary + "\r\nCharacter\t: '" + row.character + "'";
}

template <typename T> std::string Render(const FormatsCase& row) {
    CalcValue<T> value;
    if (row.real) {
        // A real goes in untruncated, so that the conversion to an integer is left to the code
        // under test: -3.9 must come out as -3 there.
        value.SetReal(row.number);
    } else {
        value.SetInteger(static_cast<T>(row.number));
    }
    return OtherFormatsText(value);
}

// Both parameterized tests below hang on this fixture, so every row of the table runs through each
// of them.
class OtherFormatsTest : public ::testing::TestWithParam<FormatsCase> {};

TEST_P(OtherFormatsTest, RendersTheFiveLines) {
    const FormatsCase& row = GetParam();
    const std::string text = row.bits32 ? Render<std::int32_t>(row) : Render<std::int64_t>(row);
    EXPECT_EQ(text, FiveLines(row));
}

// The window translates by the label and shows the value as it stands: the lines hold both.
template <typename T> FormatLines LinesOf(const FormatsCase& row) {
    CalcValue<T> value;
    if (row.real) {
        value.SetReal(row.number);
    } else {
        value.SetInteger(static_cast<T>(row.number));
    }
    return OtherFormatLines(value);
}

TEST_P(OtherFormatsTest, GivesEachLinesLabelAndValue) {
    const FormatsCase& row = GetParam();
    const FormatLines lines = row.bits32 ? LinesOf<std::int32_t>(row) : LinesOf<std::int64_t>(row);
    // Order counts: the lines are compared by index, so this must follow the order in which they
    // are shown.
    const std::pair<FormatLabel, std::string> expected[] = {
        {FormatLabel::Decimal, row.decimal},
        {FormatLabel::Hex, row.hex},
        {FormatLabel::Octal, row.octal},
        {FormatLabel::Binary, row.binary},
        {FormatLabel::Character, "'" + row.character + "'"},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].label, expected[i].first) << "line " << i;
        EXPECT_EQ(lines[i].value, expected[i].second) << "line " << i;
    }
}

// Defined ahead of the tables because they build strings from it during start-up, and objects in
// one source file are initialized in the order of their definitions.
const std::string kOnes32 = "11111111 11111111 11111111 11111111";

// Leading zero bytes are dropped, inner ones stay: 0x00414243 gives "ABC", 0x41004200 gives
// "A.B.", and 0 gives no characters at all. Bytes outside the printable ASCII range become points,
// so 0x7F80207E reads as two points, a space and a tilde. Binary is grouped by bytes from the
// right and only the first group loses its leading zeros: 256 is "1 00000000". Reals out of range,
// and NaN, become the most negative integer of the width.
const FormatsCase kFormatsCases[] = {
    {"Ten", true, false, 10, "10", "0xA", "12", "1010", "."},
    {"LetterA", true, false, 65, "65", "0x41", "101", "1000001", "A"},
    {"FourLetters", true, false, 0x41424344, "1,094,861,636", "0x41424344", "10120441504",
     "1000001 01000010 01000011 01000100", "ABCD"},
    {"ZeroByteInsideIsAPoint", true, false, 0x41004200, "1,090,535,936", "0x41004200",
     "10100041000", "1000001 00000000 01000010 00000000", "A.B."},
    {"LeadingZeroByteSkipped", true, false, 0x00414243, "4,276,803", "0x414243", "20241103",
     "1000001 01000010 01000011", "ABC"},
    {"TwoFiveSix", true, false, 256, "256", "0x100", "400", "1 00000000", ".."},
    {"SixtyFiveK", true, false, 0x10000, "65,536", "0x10000", "200000", "1 00000000 00000000",
     "..."},
    {"Zero", true, false, 0, "0", "0x0", "0", "", ""},
    {"MinusOne32", true, false, -1, "-1", "0xFFFFFFFF", "37777777777", kOnes32, "...."},
    {"GroupsOfThree", true, false, 1234567, "1,234,567", "0x12D687", "4553207",
     "10010 11010110 10000111", "..."},
    {"NegativeThreeDigits", true, false, -123, "-123", "0xFFFFFF85", "37777777605",
     "11111111 11111111 11111111 10000101", "...."},
    {"NegativeSixDigits", true, false, -123456, "-123,456", "0xFFFE1DC0", "37777416700",
     "11111111 11111110 00011101 11000000", "...."},
    {"MostNegative32", true, false, -2147483648.0, "-2,147,483,648", "0x80000000", "20000000000",
     "10000000 00000000 00000000 00000000", "...."},
    {"DeleteAndHighBytesArePoints", true, false, 0x7F80207E, "2,139,103,358", "0x7F80207E",
     "17740020176", "1111111 10000000 00100000 01111110", ".. ~"},
    {"RealTruncates", true, true, 3.9, "3", "0x3", "3", "11", "."},
    {"NegativeRealTruncates", true, true, -3.9, "-3", "0xFFFFFFFD", "37777777775",
     "11111111 11111111 11111111 11111101", "...."},
    {"RealOutOfRangeIsMostNegative", true, true, 1e20, "-2,147,483,648", "0x80000000",
     "20000000000", "10000000 00000000 00000000 00000000", "...."},
    {"NaNIsMostNegative", true, true, NAN, "-2,147,483,648", "0x80000000", "20000000000",
     "10000000 00000000 00000000 00000000", "...."},
    {"MinusOne64", false, false, -1, "-1", "0xFFFFFFFFFFFFFFFF", "1777777777777777777777",
     kOnes32 + " " + kOnes32, "........"},
    {"RealAtTheLimitIsMostNegative64", false, true, 0x1p63, "-9,223,372,036,854,775,808",
     "0x8000000000000000", "1000000000000000000000",
     "10000000 " + std::string("00000000 00000000 00000000 ") +
         "00000000 00000000 00000000 00000000",
     "........"},
    {"TenIn64", false, false, 10, "10", "0xA", "12", "1010", "."},
    {"RealIn64KeepsItsRange", false, true, 1e18, "1,000,000,000,000,000,000", "0xDE0B6B3A7640000",
     "67405553164731000000",
     "1101 11100000 10110110 10110011 "
     "10100111 01100100 00000000 00000000",
     ".....d.."},
};

INSTANTIATE_TEST_SUITE_P(OtherFormats, OtherFormatsTest, ::testing::ValuesIn(kFormatsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept out of the table because its number field is a double: INT64_MAX would round up to 2^63
// there, which no longer fits the type.
TEST(OtherFormatsLargest, PositiveLimitIn64Bits) {
    CalcValue<std::int64_t> value;
    value.SetInteger(INT64_MAX);
    const std::string text = OtherFormatsText(value);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Decimal\t: 9,223,372,036,854,775,807");
    // The line ends on both sides are part of the search, so extra digits before or after would
    // make it fail.
    EXPECT_NE(text.find("\r\nHex\t: 0x7FFFFFFFFFFFFFFF\r\n"), std::string::npos);
}

TEST(OtherFormatsNone, NoValueGivesNoText) {
    EXPECT_EQ(OtherFormatsText(CalcValue<std::int32_t>()), "");
    EXPECT_EQ(OtherFormatsText(CalcValue<std::int64_t>()), "");
}

// The text of a calculation: its own width, the line end asked for, nothing after a failure.
struct CalculationCase {
    const char* name;
    const char* expression;
    bool bits32;
    // Stands between the lines only; the expected texts do not end with it.
    const char* lineEnd;
    std::string expected;
};

std::ostream& operator<<(std::ostream& stream, const CalculationCase& row) {
    return stream << row.name;
}

class OtherFormatsOfCalculation : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(OtherFormatsOfCalculation, GivesTheLinesOfItsWidth) {
    const CalculationCase& row = GetParam();
    EXPECT_EQ(OtherFormatsText(Calculate(row.expression, row.bits32), row.lineEnd), row.expected);
}

// In the third row 3.14*4 is 12.56, which truncates to 12: hex C, octal 14, binary 1100, and a
// single unprintable byte shown as a point.
const CalculationCase kCalculationCases[] = {
    {"PlainLinesIn32Bits", "-1", true, "\n",
     "Decimal\t: -1\nHex\t: 0xFFFFFFFF\nOctal\t: 37777777777\nBinary\t: " + kOnes32 +
         "\nCharacter\t: '....'"},
    {"CrLfIn64Bits", "-1", false, "\r\n",
     "Decimal\t: -1\r\nHex\t: 0xFFFFFFFFFFFFFFFF\r\nOctal\t: 1777777777777777777777\r\n"
     "Binary\t: " +
         kOnes32 + " " + kOnes32 + "\r\nCharacter\t: '........'"},
    {"RealResultTruncates", "3.14*(1+3)", true, "\n",
     "Decimal\t: 12\nHex\t: 0xC\nOctal\t: 14\nBinary\t: 1100\nCharacter\t: '.'"},
    {"FailureGivesNoText", "1/0", true, "\n", ""},
    {"EmptyExpressionGivesNoText", "", false, "\n", ""},
};

INSTANTIATE_TEST_SUITE_P(OtherFormats, OtherFormatsOfCalculation,
                         ::testing::ValuesIn(kCalculationCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
