#include "tests/engine/EvalCase.h"

#include "engine/Calculation.h"
#include "independent/IndependentEvaluator.h"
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

// The engine against the independent evaluator written apart from it (every rule, the
// result texts too), against its own recursive descent (a derived class, with the inline and
// planned bracket paths) and against itself with brackets copied and prefixes recursed (its
// prefix chains), in both widths.
void ExpectAgreement(const std::string& text) {
    const Outcome narrow = Evaluate32(text);
    const Outcome wide = Evaluate64(text);
    EXPECT_EQ(narrow, Reference32(text)) << "32-bit, reference: " << text;
    EXPECT_EQ(wide, Reference64(text)) << "64-bit, reference: " << text;
    EXPECT_EQ(narrow, EvaluateBySlots32(text)) << "32-bit, slot by slot: " << text;
    EXPECT_EQ(wide, EvaluateBySlots64(text)) << "64-bit, slot by slot: " << text;
    std::string narrowText;
    std::string wideText;
    IndependentEvaluator<std::int32_t>().Append(text, narrowText);
    IndependentEvaluator<std::int64_t>().Append(text, wideText);
    EXPECT_EQ(Calculate(text, true).text, narrowText) << "32-bit text: " << text;
    EXPECT_EQ(Calculate(text, false).text, wideText) << "64-bit text: " << text;
    EXPECT_EQ(narrow, EvaluateByCopies<std::int32_t>(text)) << "32-bit, copies: " << text;
    EXPECT_EQ(wide, EvaluateByCopies<std::int64_t>(text)) << "64-bit, copies: " << text;
}

// Texts built from brackets, prefix operators, operators, literals and the characters behind
// each kind of error, so that brackets and errors meet in every order.
std::string RandomText(std::mt19937& random) {
    static const char* const kPieces[] = {
        "(", "(",   "(",   ")",  ")", ")",  "-",    "~",   "+",          "1",     "2",  "0",
        "7", "2.5", "0.0", "*",  "/", "%",  "^",    "&",   "|",          " xor ", "<<", ">>",
        " ", "q",   "5.",  "1e", ".", "12", "0x1f", "1Fh", "4294967297", " 3 ",
    };
    std::uniform_int_distribution<std::size_t> length(1, 24);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::string text;
    for (std::size_t i = length(random); i > 0; --i) {
        text += kPieces[piece(random)];
    }
    return text;
}

// Texts of literals of every form and length (decimal, both hex forms, reals of up to 20
// digits, counts past the width) between every operator, where the reading of literals and the
// levels of the operators decide the outcome.
std::string RandomLiteralText(std::mt19937& random) {
    static const char* const kOperators[] = {"+",  "-",  "*",  "/",  "%",  "^",  "&",  "|", " xor ",
                                             "<<", ">>", "+-", "*~", "-(", ")+", "^-", ""};
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const auto digits = [&](std::size_t count, const char* alphabet, std::size_t size) {
        std::string run;
        for (std::size_t i = 0; i < count; ++i) {
            run += alphabet[below(size)];
        }
        return run;
    };
    static const char kDecimal[] = "0123456789";
    static const char kHex[] = "0123456789abcdefABCDEF";
    std::string text;
    for (std::size_t i = 1 + below(8); i > 0; --i) {
        switch (below(6)) {
        case 0:
            text += digits(1 + below(21), kDecimal, 10);
            break;
        case 1:
            text += "0x" + digits(1 + below(17), kHex, 22);
            break;
        case 2:
            text += digits(1, kDecimal, 10) + digits(below(17), kHex, 22) + "h";
            break;
        case 3: {
            const std::size_t whole = 1 + below(18);
            text +=
                digits(whole, kDecimal, 10) + "." + digits(1 + below(20 - whole + 1), kDecimal, 10);
            break;
        }
        case 4:
            text += std::to_string(below(300)); // shift counts and small operands
            break;
        default:
            text += digits(1 + below(3), kDecimal, 10);
            break;
        }
        text += kOperators[below(std::size(kOperators))];
    }
    return text;
}

TEST(AgainstTheReference, RandomLiteralsBetweenOperatorsGiveTheSameValuesAndMessages) {
    std::mt19937 random(20261230);
    for (int i = 0; i < 40000 && !HasFailure(); ++i) {
        ExpectAgreement(RandomLiteralText(random));
    }
}

TEST(AgainstCopiedBrackets, RandomTextsGiveTheSameValuesAndMessages) {
    std::mt19937 random(20240611);
    for (int i = 0; i < 40000 && !HasFailure(); ++i) {
        ExpectAgreement(RandomText(random));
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
        ExpectAgreement(opens + text + closes);
        ExpectAgreement("1+" + opens + text + closes + "*2");
        ExpectAgreement(text + "+" + opens + "3" + closes);
        ExpectAgreement(opens + text); // every '(' of the nest lacks its ')'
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
        // result texts whose 17th digit the digits behind it decide, from 2^63 up
        "1180591620717947650048.0",
        "1180591620717441449984.0",
        "2.0^64*3.0",
    };
    for (const char* text : texts) {
        ExpectAgreement(text);
    }
}

} // namespace
