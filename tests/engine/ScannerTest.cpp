/*
 * Checks how text is cut into tokens, what value a literal has, and how a closing bracket is
 * found. The token table goes through TokenTest, which calls Peek and then Advance until TOKEN_END
 * comes. The literal table goes to EvaluateTest instead, so its rows state the value or the error
 * text of a whole expression, for one integer width or for both. The scanner reads between two
 * pointers into a string that the test keeps alive.
 */
#include "tests/engine/EvalCase.h"

#include "engine/ExprErr.h"
#include "engine/ExprScanner.h"

#include <cmath>
#include <vector>

namespace {

// Tokens are plain ints because one list mixes the TOKEN_ constants with characters that stand for
// themselves, such as '+'.
struct TokenCase {
    const char* name;
    std::string text;
    std::vector<int> tokens; // up to and including the first TOKEN_END
};

std::ostream& operator<<(std::ostream& stream, const TokenCase& row) {
    return stream << row.name;
}

class TokenTest : public ::testing::TestWithParam<TokenCase> {};

// Stores the first TOKEN_END too, so that the list can be compared with the row as a whole. A
// scanner that never reached the end would keep the loop running.
TEST_P(TokenTest, ReadsTheTokensInOrder) {
    const TokenCase& row = GetParam();
    ExprScanner<std::int64_t> scanner(row.text.data(), row.text.data() + row.text.size());
    std::vector<int> tokens;
    // The empty check comes first: back() on an empty vector is undefined.
    while (tokens.empty() || tokens.back() != TOKEN_END) {
        tokens.push_back(scanner.Peek());
        EXPECT_EQ(scanner.Peek(), tokens.back()) << "a held token is returned again";
        scanner.Advance();
    }
    EXPECT_EQ(tokens, row.tokens);
    // The loop has already advanced past TOKEN_END once, so this asks for a token beyond the end.
    EXPECT_EQ(scanner.Peek(), TOKEN_END) << "the end is read again and again";
}

// The rows fix where one token stops and the next starts: the h of 1Fh+ belongs to the literal,
// while .5 is a point and then an integer. The byte FF must come out as 255; where char is signed,
// a plain conversion to int would give -1.
const TokenCase kTokenCases[] = {
    {"BlanksOnlyEndAtOnce", " \t  ", {TOKEN_END}},
    {"EmptyText", "", {TOKEN_END}},
    {"LineFeedIsATokenNotABlank", "1\n2", {TOKEN_INTEGER, '\n', TOKEN_INTEGER, TOKEN_END}},
    {"CarriageReturnIsAToken", "\r", {'\r', TOKEN_END}},
    {"HighByteIsItsUnsignedCode", "\xFF", {255, TOKEN_END}},
    {"XorInAnyCase", "xor XOR Xor", {TOKEN_XOR, TOKEN_XOR, TOKEN_XOR, TOKEN_END}},
    {"ShiftsAreTwoCharacters", "<<>>", {TOKEN_SHL, TOKEN_SHR, TOKEN_END}},
    {"RealAndIntegerLiterals", "1.5 7", {TOKEN_REAL, TOKEN_INTEGER, TOKEN_END}},
    {"PointAloneIsItsOwnToken", ".5", {'.', TOKEN_INTEGER, TOKEN_END}},
    {"OperatorsAreTheirCharacters",
     "()+-~*/%&|^",
     {'(', ')', '+', '-', '~', '*', '/', '%', '&', '|', '^', TOKEN_END}},
    {"HexSuffixBelongsToTheLiteral", "1Fh+", {TOKEN_INTEGER, '+', TOKEN_END}},
};

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scanner, TokenTest, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each literal is asked for after Peek and before Advance, while its token is the current one.
// 0x7fffffffffffffff is 2^63 - 1, the largest std::int64_t, and 12.5 is exact in binary, so plain
// equality is enough.
TEST(ScannerLiteral, HoldsTheValueOfTheLiteralJustRead) {
    const std::string text = "0x7fffffffffffffff 12.5";
    ExprScanner<std::int64_t> scanner(text.data(), text.data() + text.size());
    ASSERT_EQ(scanner.Peek(), TOKEN_INTEGER);
    EXPECT_EQ(scanner.IntegerLiteral(), INT64_MAX);
    scanner.Advance();
    ASSERT_EQ(scanner.Peek(), TOKEN_REAL);
    EXPECT_EQ(scanner.RealLiteral(), 12.5);
}

TEST(ScannerBracketed, FindsTheMatchingCloseOrNone) {
    const std::string text = "(1+(2))*3)";
    const ExprScanner<std::int32_t> scanner(text.data(), text.data() + text.size());
    // The search starts just after an opening bracket. From index 1 the pair at 3 and 5 is passed
    // over and the answer is index 6, not the spare bracket at 9; from index 4 it is index 5.
    EXPECT_EQ(scanner.MatchingClose(text.data() + 1, '(', ')'), text.data() + 6);
    EXPECT_EQ(scanner.MatchingClose(text.data() + 4, '(', ')'), text.data() + 5);
    const std::string open = "(1+(2)";
    const ExprScanner<std::int32_t> unclosed(open.data(), open.data() + open.size());
    EXPECT_EQ(unclosed.MatchingClose(open.data() + 1, '(', ')'), nullptr);
}

// Integers wrap to the width: 100000001h is 2^32 + 1, which leaves 1 in 32 bits, and
// 99999999999999999999 less five times 2^64 is 7766279631452241919. In 12h+10 the sum is 18 + 10 =
// 28. The error text tells two failures apart: 12g is a number followed by the identifier g, while
// 1e3 names no identifier, e being a hexadecimal digit.
const EvalCase kLiteralCases[] = {
    {"HexPrefix", "0x1F", Width::Both, Int(31)},
    {"HexPrefixUpperX", "0X1f", Width::Both, Int(31)},
    {"HexSuffix", "1Fh", Width::Both, Int(31)},
    {"HexSuffixUpperH", "1fH", Width::Both, Int(31)},
    {"Decimal", "31", Width::Both, Int(31)},
    {"HexSuffixWithLeadingZero", "0FFh", Width::Both, Int(255)},
    // Decimal digits alone before the h: the run must be read as hexadecimal all the same.
    {"HexSuffixOfDecimalDigits", "12h+10", Width::Both, Int(28)},
    {"HexSuffixUpperHOfDecimalDigits", "(10H)", Width::Both, Int(16)},
    {"HexSuffixOfDecimalDigitsWrapsAt32Bits", "100000001h", Width::Bits32, Int(1)},
    {"HexSuffixOfDecimalDigitsIn64Bits", "100000001h", Width::Bits64, Int(4294967297)},
    {"DecimalBeforeAnotherLetter", "12g", Width::Both, Error("Unknown Identifier: g")},
    {"HexStartingWithLetterIsIdentifier", "FFh", Width::Both, Error("Unknown Identifier: FFh")},
    {"ExponentIsNoPartOfANumber", "1e3", Width::Both, Error("Expression Error")},
    {"ExponentAfterRealIsIdentifier", "1.5e3", Width::Both, Error("Unknown Identifier: e3")},
    {"Real", "12.5", Width::Both, Real(12.5)},
    {"RealNeedsDigitAfterPoint", "5.", Width::Both, Error("Expression Error")},
    {"RealNeedsDigitBeforePoint", ".5", Width::Both, Error("Expression Error")},
    {"RealWithHexLetterBeforePoint", "1a.5", Width::Both, Error("Expression Error")},
    {"HAfterRealIsIdentifier", "1.5h", Width::Both, Error("Unknown Identifier: h")},
    {"LetterAfterIntegerIsIdentifier", "2x", Width::Both, Error("Unknown Identifier: x")},
    {"ZeroThenIdentifier", "00x1", Width::Both, Error("Unknown Identifier: x1")},
    {"PrefixWithoutDigit", "0x", Width::Both, Error("Expression Error")},
    {"PrefixWithNonHexDigit", "0xg", Width::Both, Error("Expression Error")},
    {"PrefixHexThenH", "0x1Fh", Width::Both, Error("Unknown Identifier: h")},
    {"XorUpperCase", "5 XOR 3", Width::Both, Int(6)},
    {"XorMixedCase", "5 Xor 3", Width::Both, Int(6)},
    {"XorWithDigitIsIdentifier", "5 xor1 3", Width::Both, Error("Unknown Identifier: xor1")},
    {"UnderscoreIdentifier", "_a1+1", Width::Both, Error("Unknown Identifier: _a1")},
    {"LessEqual", "1<=2", Width::Both, Error("Expression Error")},
    {"SplitShift", "1< <2", Width::Both, Error("Expression Error")},
    {"LoneGreater", "2>1", Width::Both, Error("Expression Error")},
    {"LineFeedInside", "1\n+1", Width::Both, Error("Expression Error")},
    {"HighByte", "1+\xFF", Width::Both, Error("Expression Error")},
    {"WrapsAt32Bits", "0x100000000", Width::Bits32, Int(0)},
    {"FitsIn64Bits", "0x100000000", Width::Bits64, Int(4294967296)},
    {"AllOnes32Decimal", "4294967295", Width::Bits32, Int(-1)},
    {"AllOnes32Hex", "0xFFFFFFFF", Width::Bits32, Int(-1)},
    {"TwoToThe31Wraps", "2147483648", Width::Bits32, Int(kMin32)},
    {"AllOnes64Decimal", "18446744073709551615", Width::Bits64, Int(-1)},
    {"TwentyNinesWrap64", "99999999999999999999", Width::Bits64, Int(7766279631452241919)},
    {"RealBeyondDoubleIsInfinity", "1" + std::string(400, '0') + ".0", Width::Both, Real(HUGE_VAL)},
    {"RealBelowDoubleIsZero", "0." + std::string(400, '0') + "1", Width::Both, Real(0.0)},
    {"RealNearestDouble", "0.1", Width::Both, Real(0.1)},
    {"RealLongFraction", "0." + std::string(1000, '3'), Width::Both, Real(1.0 / 3.0)},
    // Up to 15 digits a real is one exact division; from 16 on it takes the general way.
    {"RealOfFifteenDigits", "12345678901.2345", Width::Both, Real(12345678901.2345)},
    {"RealOfFifteenDecimals", "0.123456789012345", Width::Both, Real(0.123456789012345)},
    {"RealOfSixteenDigits", "1234567890123.456", Width::Both, Real(1234567890123.456)},
    // Past 15 digits the digits themselves need not be an exact double, and one division
    // would be a double off.
    {"RealOfSixteenDigitsBeyondExactIntegers", "95.74890682883607", Width::Both,
     Real(95.74890682883607)},
    {"RealOfSixteenDigitsWithThreeDecimals", "9648055014934.041", Width::Both,
     Real(9648055014934.041)},
    {"RealOfSeventeenDigits", "8771029154.4729896", Width::Both, Real(8771029154.4729896)},
    {"RealWithLeadingZeros", "0000000000000002.5", Width::Both, Real(2.5)},
    {"RealNeedingRoundingUp", "0.30000000000000004", Width::Both, Real(0.30000000000000004)},
    {"BlanksAndTabsBetweenTokens", " \t1 +\t2 ", Width::Both, Int(3)},
};

INSTANTIATE_TEST_SUITE_P(Literals, EvaluateTest, ::testing::ValuesIn(kLiteralCases), CaseName);

} // namespace
