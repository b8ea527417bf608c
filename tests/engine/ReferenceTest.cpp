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
        "(", "(", "(", ")", ")", ")", "-",     "~",  "+",  "1", "2", "0",  "7",  "2.5", "0.0",
        "*", "/", "%", "^", "&", "|", " xor ", "<<", ">>", " ", "q", "5.", "1e", ".",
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
    };
    for (const char* text : texts) {
        ExpectSameAsCopies(text);
    }
}

} // namespace
