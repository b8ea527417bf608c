#include "tests/engine/EvalCase.h"
#include "tests/engine/NestedCopyCalcExpr.h"

#include <random>
#include <string>

namespace {

template <typename T> Outcome EvaluateByCopies(const std::string& text) {
    CalcValue<T> value;
    try {
        NestedCopyCalcExpr<T>().EvaluateCopy(text.c_str(), value);
    } catch (const ExprErr&) {
        return Error(g_strExprError);
    }
    return value.IsReal() ? Real(value.dValue) : Int(value.nValue);
}

void ExpectSameAsCopies(const std::string& text) {
    EXPECT_EQ(Evaluate32(text), EvaluateByCopies<std::int32_t>(text)) << "32-bit: " << text;
    EXPECT_EQ(Evaluate64(text), EvaluateByCopies<std::int64_t>(text)) << "64-bit: " << text;
}

// Texts built from brackets, prefix operators, operators, literals and the characters behind
// each kind of error, so that brackets and errors meet in every order.
std::string RandomText(std::mt19937& random) {
    static const char* const kPieces[] = {
        "(", "(", "(", ")", ")", ")", "-",     "~",  "+",  "1",  "2",    "0",    "7",   "2.5",
        "0.0", "*", "/", "%", "^", "&", "|", " xor ", "<<", ">>", " ", "q", "5.", "1e", ".",
        "12", "0x1f", "1Fh", "4294967297", " 3 ",
    };
    std::uniform_int_distribution<std::size_t> length(1, 24);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::string text;
    for (std::size_t i = length(random); i > 0; --i) {
        text += kPieces[piece(random)];
    }
    return text;
}

TEST(AgainstCopiedBrackets, RandomTextsGiveTheSameValuesAndMessages) {
    std::mt19937 random(20240611);
    for (int i = 0; i < 40000 && !HasFailure(); ++i) {
        ExpectSameAsCopies(RandomText(random));
    }
}

// Shallow texts are evaluated inline, deep ones through a plan of their brackets; a random
// text set inside pairs nested around the point where the one way gives over to the other
// must come out the same either way, broken texts included.
TEST(AgainstCopiedBrackets, RandomTextsAtEveryDepthAroundTheInlineLimit) {
    std::mt19937 random(20240612);
    for (int i = 0; i < 4000 && !HasFailure(); ++i) {
        const std::string text = RandomText(random);
        const std::size_t depth = 60 + static_cast<std::size_t>(i % 10);
        const std::string opens(depth, '(');
        const std::string closes(depth, ')');
        ExpectSameAsCopies(opens + text + closes);
        ExpectSameAsCopies("1+" + opens + text + closes + "*2");
        ExpectSameAsCopies(text + "+" + opens + "3" + closes);
        ExpectSameAsCopies(opens + text); // every '(' of the nest lacks its ')'
    }
}

TEST(AgainstCopiedBrackets, ChosenTextsGiveTheSameValuesAndMessages) {
    const char* const texts[] = {
        "((1)+(2))*((3)-(4))",
        "(1/0)+(q)",
        "(q)+(1/0)",
        "((1/0)",
        "(()",
        "())",
        ")(",
        "-(~(-(2.5)))",
        "~-~(1.9)",
        "(1)(2)",
        "((((q))))+(",
        "(1/0 q)",
        "(1%0)",
        "(2)^(1/2)",
        "((2)<<(33))",
        "(-(2147483648))",
        "~(~(~(0.5)))",
        "(1))+((2)",
        "(((1)))%((0.0))",
        // a failure inside a pair whose '(' has no ')', or whose ')' comes only later
        "(1/0",
        "((1/0)",
        "(1)+(q",
        "((2)+(1/0) 3",
        "(1/0))(",
        "1/0+(2",
        "(1+2))+(1/0",
        // terms taken together, and what must stop them
        "1+2+3-4+5",
        "1 + 2 - 3",
        "1+2*3+4",
        "1+2h+3",
        "1+0x10-2",
        "1+2.5+3",
        "1+2q",
        "1+2)",
        "(1+2)+3",
        "4294967295+1+2",
        "1+2 xor 3+4",
        "1-2^3",
        "1+2<<3",
        "2*3*4-6/3/2+7%3*2",
        "1+6/0+2",
        "1+6%0",
        "5/0 q",
        "5/0)",
        "2*0x10",
        "8/2.0",
        "3*4 q",
        "(2*3)*(4/0)",
        "-9223372036854775808/-1*2",
        "7/2*2",
        "1+0x1F*2-1Fh%7+2.5*2",
        "5/0.0",
        "5%-0.0",
        "1+0x",
        "2*0xg",
        "1+2.5q",
    };
    for (const char* text : texts) {
        ExpectSameAsCopies(text);
    }
}

} // namespace
