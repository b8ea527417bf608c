/*
 * Checks the layer above the evaluator: what a calculation hands to the result box, to a batch,
 * and to the code that shows other formats. One table of single expressions drives two tests, so
 * the direct call and the appending call must agree on text and success. A second table drives the
 * line-by-line batch call. The tests at the end look at the value fields, which the tables leave
 * out.
 */
#include "engine/Calculation.h"

#include "engine/EngineTexts.h"
#include "engine/OtherFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The last two fields have defaults so that successes can omit them. Empty expressions omit them
// too: they are not ok, yet the failure kind stays None and the text is the prompt.
struct CalculationCase {
    const char* name;
    std::string expression;
    bool bits32;
    bool ok;
    std::string text;
    // What the window translates by: the kind of the failure and its detail.
    FailureKind failure = FailureKind::None;
    std::string detail = "";
};

// gtest prints a failing row through this; without it the row would appear as a dump of its raw
// bytes.
std::ostream& operator<<(std::ostream& stream, const CalculationCase& row) {
    return stream << row.name;
}

class CalculateTest : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(CalculateTest, GivesTheResultBoxText) {
    const CalculationCase& row = GetParam();
    const Calculation calculation = Calculate(row.expression, row.bits32);
    EXPECT_EQ(calculation.ok, row.ok);
    EXPECT_EQ(calculation.text, row.text);
    EXPECT_EQ(calculation.bits32, row.bits32);
    EXPECT_EQ(calculation.failure, row.failure);
    EXPECT_EQ(calculation.failureDetail, row.detail);
}

// The batch's way, which takes a failure without the throw, gives the same text after what
// the output holds already.
TEST_P(CalculateTest, AppendsTheSameTextForABatch) {
    const CalculationCase& row = GetParam();
    // Text already in the output shows that the call appends, for a failing row as well as a good
    // one, instead of replacing what it was given.
    std::string out = "earlier line\n";
    EXPECT_EQ(AppendCalculationText(row.expression, row.bits32, out), row.ok);
    EXPECT_EQ(out, "earlier line\n" + row.text);
}

// Large reals keep seventeen significant digits: 2.0^64 is exactly 18446744073709551616 and shows
// as 18446744073709552000.0. The NUL row splits its literal because a 1 directly behind the \0
// would join it in one octal escape, and it passes the length 2 because the constructor without a
// length would stop at the NUL.
const CalculationCase kCalculationCases[] = {
    {"EmptyGivesThePrompt", "", false, false, PromptWords()},
    {"EmptyGivesThePromptIn32Bits", "", true, false, PromptWords()},
    {"NulFirstIsEmpty",
     std::string("\0"
                 "1",
                 2),
     false, false, PromptWords()},
    {"BlanksAreNotEmpty", "  ", false, false, "Expression Error", FailureKind::Syntax},
    {"RealResult", "3.14*(1+3)", false, true, "12.56"},
    {"HalfResult", "7/2", true, true, "3.5"},
    {"WholeQuotientIsInteger", "6/3", false, true, "2"},
    {"Third", "1/3", false, true, "0.333333"},
    {"TwoThirds", "2/3", true, true, "0.666667"},
    {"Eighth", "1/8", false, true, "0.125"},
    {"WholeRealKeepsOneDecimal", "10.0", false, true, "10.0"},
    {"NegativeZero", "-0.0", false, true, "-0.0"},
    {"WrapsIn32Bits", "2147483647+1", true, true, "-2147483648"},
    {"FitsIn64Bits", "2147483647+1", false, true, "2147483648"},
    {"LargeRealShowsSeventeenDigits", "2.0^64", false, true, "18446744073709552000.0"},
    {"Infinity", "(10.0^200)*(10.0^200)", false, true, "1.#INF"},
    {"Indefinite", "(10.0^200)*(10.0^200)-(10.0^200)*(10.0^200)", true, true, "-1.#IND"},
    {"DivideByZero", "1/0", false, false, "Divide By Zero Error", FailureKind::DivideByZero},
    {"DivideByZeroBeforeTheSyntaxErrorBehind", "1/0)", true, false, "Divide By Zero Error",
     FailureKind::DivideByZero},
    {"ModuloMessageEndsWithBlank", "1%0", true, false, "Modulo By Zero Error ",
     FailureKind::ModuloByZero},
    {"UnknownIdentifier", "2*pi", false, false, "Unknown Identifier: pi",
     FailureKind::UnknownIdentifier, "pi"},
    // The name is taken as typed, even where it looks like a place for another.
    {"UnknownIdentifierKeepsItsCase", "1+Pi_%1", false, false, "Unknown Identifier: Pi_",
     FailureKind::UnknownIdentifier, "Pi_"},
    {"UnknownIdentifierInsideAPairThatCloses", "(1/0 q)", false, false, "Unknown Identifier: q",
     FailureKind::UnknownIdentifier, "q"},
    {"LoneShiftHalfIsASyntaxError", "1<2", true, false, "Expression Error", FailureKind::Syntax},
    {"MissingBracket", "(1+2", true, false, "缺少')'", FailureKind::MissingBracket, ")"},
    // An error inside a pair that never closes is the missing bracket.
    {"MissingBracketOverAnErrorInside", "((1)+x", false, false, "缺少')'",
     FailureKind::MissingBracket, ")"},
    {"MostNegative64", "-9223372036854775808", false, true, "-9223372036854775808"},
};

INSTANTIATE_TEST_SUITE_P(Calculation, CalculateTest, ::testing::ValuesIn(kCalculationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One failing line makes allEvaluated false, though the lines after it are still answered; out
// holds just the new answers.
struct LinesCase {
    const char* name;
    std::string lines;
    bool bits32;
    bool allEvaluated;
    std::string out;
};

std::ostream& operator<<(std::ostream& stream, const LinesCase& row) {
    return stream << row.name;
}

class CalculationLinesTest : public ::testing::TestWithParam<LinesCase> {};

// A batch's lines, each answered by one line after what the output holds already.
TEST_P(CalculationLinesTest, AnswersEachLineInTurn) {
    const LinesCase& row = GetParam();
    std::string out = "earlier\n";
    EXPECT_EQ(AppendCalculationLines(row.lines, row.bits32, out), row.allEvaluated);
    EXPECT_EQ(out, "earlier\n" + row.out);
}

// A feed ends a line rather than separating two, so no extra answer follows the last feed. An
// empty line between others counts as a failure and gets the prompt. In the NUL row the text from
// the NUL to the feed is dropped: 1+1 answers 2, and the next line still answers 3.
const LinesCase kLinesCases[] = {
    {"NoLines", "", false, true, ""},
    {"EachLineItsResult", "1+1\n7/2\n", false, true, "2\n3.5\n"},
    {"LastLineWithoutFeed", "1+1\n2*3", false, true, "2\n6\n"},
    {"CarriageReturnBeforeTheFeedIsNoPartOfTheLine", "1+1\r\n2\r", false, true, "2\n2\n"},
    {"CarriageReturnInsideIsAnError", "1\r+1\n", false, false, "Expression Error\n"},
    {"EmptyLineGivesThePrompt", "1\n\n2\n", false, false,
     "1\n" + std::string(PromptWords()) + "\n2\n"},
    {"FailureAmongSuccesses", "1/0\n5\n", false, false, "Divide By Zero Error\n5\n"},
    {"NulEndsTheExpression", std::string("1+1\0+x\n3\n", 9), false, true, "2\n3\n"},
    {"ThirtyTwoBits", "2147483647+1\n", true, true, "-2147483648\n"},
    {"SixtyFourBits", "2147483647+1\n", false, true, "2147483648\n"},
};

INSTANTIATE_TEST_SUITE_P(Calculation, CalculationLinesTest, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateValue, SuccessHoldsTheValueOfItsWidth) {
    const Calculation narrow = Calculate("0x7FFFFFFF+1", true);
    ASSERT_TRUE(narrow.ok);
    ASSERT_TRUE(narrow.value32.IsInteger());
    EXPECT_EQ(narrow.value32.nValue, INT32_MIN);

    const Calculation wide = Calculate("1.5*2", false);
    ASSERT_TRUE(wide.ok);
    ASSERT_TRUE(wide.value64.IsReal());
    EXPECT_EQ(wide.value64.dValue, 3.0);
}

// A NaN to the power zero is the real 1: its result text and its other formats are those of 1.
TEST(CalculateValue, NaNToThePowerZeroShowsAsOne) {
    for (const bool bits32 : {true, false}) {
        // 10.0^400 overflows to infinity, and infinity minus infinity is NaN. The inner brackets
        // are needed because ^ binds looser than minus here: without them 10.0^400-10.0^400 would
        // be read as (10.0^(400-10.0))^400.
        const Calculation power = Calculate("((10.0^400)-(10.0^400))^0", bits32);
        const Calculation one = Calculate("1.0", bits32);
        ASSERT_TRUE(power.ok);
        EXPECT_EQ(power.text, "1.0");
        EXPECT_EQ(bits32 ? OtherFormatsText(power.value32) : OtherFormatsText(power.value64),
                  bits32 ? OtherFormatsText(one.value32) : OtherFormatsText(one.value64));
        EXPECT_EQ(bits32 ? OtherFormatsText(power.value32) : OtherFormatsText(power.value64),
                  "Decimal\t: 1\r\nHex\t: 0x1\r\nOctal\t: 1\r\nBinary\t: 1\r\nCharacter\t: '.'");
    }
}

TEST(CalculateValue, FailureHoldsNoValue) {
    const Calculation failed = Calculate("1+", false);
    EXPECT_FALSE(failed.ok);
    // Both fields are checked, so a failure in 64 bits must leave nothing in the 32-bit field
    // either.
    EXPECT_EQ(failed.value64.type, VALUE_NONE);
    EXPECT_EQ(failed.value32.type, VALUE_NONE);
}

} // namespace
