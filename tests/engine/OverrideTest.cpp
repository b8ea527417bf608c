/*
 * Derives classes from the calculator and checks that its evaluation really goes through the
 * virtual functions they replace. One class logs each binary operation and alters the power, one
 * logs each parse level, and one refuses xor. The logging overrides write their letter first and
 * then call the base, which reads the right operand, so a log shows operators in the order they
 * are met and not the order in which they finish. Failures travel in the scanner while parsing
 * goes on; Evaluate then throws ExprErr, and the tests read the message from the global
 * g_strExprError.
 */
#include "tests/engine/EvalCase.h"

#include "engine/ExprErr.h"
#include "engine/TCalcExpr.h"
#include "tests/support/RepeatText.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace {

// Writes down each binary operation as it is called (one letter each), and makes the power
// 1000 more than it is: a class that changes the calculator through its virtual operations.
template <typename T> class LoggingCalcExpr : public TCalcExpr<T> {
public:
    using typename TCalcExpr<T>::Scanner;
    using typename TCalcExpr<T>::Value;

    // Grows with every evaluation and is never cleared, so each test uses a fresh evaluator.
    std::string log;
    bool failedInsideAnAdd = false; // an operand of '+' failed, as the operation saw it

protected:
    void CalcAdd(Scanner& scanner, Value& left, Value& result) override {
        log += '+';
        TCalcExpr<T>::CalcAdd(scanner, left, result);
        // Must come after the base call, since that is what reads the right operand: in "2+(1/0)"
        // the division fails while the addition is still running. Once set, the flag stays set.
        failedInsideAnAdd = failedInsideAnAdd || scanner.Failed();
    }
    void CalcSubtract(Scanner& scanner, Value& left, Value& result) override {
        log += '-';
        TCalcExpr<T>::CalcSubtract(scanner, left, result);
    }
    void CalcMultiply(Scanner& scanner, Value& left, Value& result) override {
        log += '*';
        TCalcExpr<T>::CalcMultiply(scanner, left, result);
    }
    void CalcDivide(Scanner& scanner, Value& left, Value& result) override {
        log += '/';
        TCalcExpr<T>::CalcDivide(scanner, left, result);
    }
    void CalcModulo(Scanner& scanner, Value& left, Value& result) override {
        log += '%';
        TCalcExpr<T>::CalcModulo(scanner, left, result);
    }
    void CalcShiftLeft(Scanner& scanner, Value& left, Value& result) override {
        log += 'L';
        TCalcExpr<T>::CalcShiftLeft(scanner, left, result);
    }
    void CalcShiftRight(Scanner& scanner, Value& left, Value& result) override {
        log += 'R';
        TCalcExpr<T>::CalcShiftRight(scanner, left, result);
    }
    void CalcAnd(Scanner& scanner, Value& left, Value& result) override {
        log += '&';
        TCalcExpr<T>::CalcAnd(scanner, left, result);
    }
    void CalcOr(Scanner& scanner, Value& left, Value& result) override {
        log += '|';
        TCalcExpr<T>::CalcOr(scanner, left, result);
    }
    void CalcXor(Scanner& scanner, Value& left, Value& result) override {
        log += 'x';
        TCalcExpr<T>::CalcXor(scanner, left, result);
    }
    void CalcPower(Scanner& scanner, Value& left, Value& result) override {
        log += '^';
        TCalcExpr<T>::CalcPower(scanner, left, result);
        // Only integer powers are shifted, and the change is large enough to show up in the final
        // value: 2^3 becomes 1008. A shortcut that computed the power without this slot would give
        // 8.
        if (result.IsInteger()) {
            result.SetInteger(static_cast<T>(result.nValue + 1000));
        }
    }
};

struct OverrideCase {
    const char* name;
    std::string text;
    std::string log; // the operations called, in order
    Outcome expected;
};

std::ostream& operator<<(std::ostream& stream, const OverrideCase& row) {
    return stream << row.name;
}

class OverrideTest : public ::testing::TestWithParam<OverrideCase> {};

// Compares the log after a failure as well as after a success, so a row with an error also fixes
// which operations were called before it.
template <typename T> void ExpectLoggedOutcome(const OverrideCase& row) {
    LoggingCalcExpr<T> evaluator;
    CalcValue<T> value;
    Outcome got;
    try {
        evaluator.Evaluate(row.text, value);
        got = value.IsReal() ? Real(value.dValue) : Int(value.nValue);
    } catch (const ExprErr&) {
        // The exception object is ignored; the message is taken from the global at once, before
        // another evaluation can replace it.
        got = Error(g_strExprError);
    }
    EXPECT_EQ(got, row.expected) << sizeof(T) * 8 << "-bit width";
    EXPECT_EQ(evaluator.log, row.log) << sizeof(T) * 8 << "-bit width";
}

TEST_P(OverrideTest, EveryOperationGoesThroughItsVirtualSlot) {
    ExpectLoggedOutcome<std::int32_t>(GetParam());
    ExpectLoggedOutcome<std::int64_t>(GetParam());
}

// "2^1+1" logs "^+" because the power is entered first and then reads 1+1 as its exponent: 2^2 is
// 4, plus 1000 gives 1004. "1+q*2" logs only "+", since reading q fails before the product is
// reached. Prefix operators leave no letter: -~2 is 3, and adding -1 gives 2 with a single "+".
// The rows with 70 brackets and with 500 additions check that long or deep input still calls the
// slot once per operator.
const OverrideCase kOverrideCases[] = {
    {"SumOfLiterals", "1+2+3", "++", Int(6)},
    {"LongSumOfLiterals", Repeat("1+", 500) + "1", std::string(500, '+'), Int(501)},
    {"ProductsInsideASum", "1+2*3-4/2%3", "+*-/%", Int(5)},
    {"HexAndRealLiterals", "1+0x10*1Fh-2.5*2", "+*-*", Real(492.0)},
    {"Shifts", "1<<3>>1", "LR", Int(4)},
    {"LowLevel", "6&3|8 xor 1", "&|x", Int(11)},
    {"ChangedPower", "2^3", "^", Int(1008)},
    {"PowerOfASum", "2^1+1", "^+", Int(1004)},
    {"Brackets", "(1+2)*(3+4)", "+*+", Int(21)},
    {"PrefixedOperands", "-~2+-1", "+", Int(2)},
    {"PlannedBrackets", Repeat("(", 70) + "1+2" + Repeat(")", 70) + "*3", "+*", Int(9)},
    {"PlannedPairsWithALiteralBehind", Repeat("(", 70) + "1" + Repeat("+1)", 70),
     std::string(70, '+'), Int(71)},
    // After a failure the text reads as ended: no later operator is read, so no later
    // operation is called.
    {"NothingAfterAFailedDivision", "1/0+2", "/", Error("Divide By Zero Error")},
    {"FailingOperand", "1+q*2", "+", Error("Unknown Identifier: q")},
};

INSTANTIATE_TEST_SUITE_P(Override, OverrideTest, ::testing::ValuesIn(kOverrideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OverrideContract, AnOperationFindsTheFailureOfItsOperandInTheScanner) {
    LoggingCalcExpr<std::int64_t> evaluator;
    CalcValue<std::int64_t> value;
    EXPECT_THROW(evaluator.Evaluate("2+(1/0)", value), ExprErr);
    EXPECT_EQ(g_strExprError, "Divide By Zero Error");
    EXPECT_TRUE(evaluator.failedInsideAnAdd);
}

// Writes down each parse level as it is entered (one letter each): a derived class meets every
// level through its slot, where the class's own evaluation calls the next level directly.
template <typename T> class LevelLoggingCalcExpr : public TCalcExpr<T> {
public:
    using typename TCalcExpr<T>::Scanner;
    using typename TCalcExpr<T>::Value;

    std::string log;

protected:
    void ParseExpression(Scanner& scanner, Value& value) override {
        // Logged before the base call, so the letters read from the outermost level inwards.
        log += 'E';
        TCalcExpr<T>::ParseExpression(scanner, value);
    }
    void ParseSum(Scanner& scanner, Value& value) override {
        log += 'S';
        TCalcExpr<T>::ParseSum(scanner, value);
    }
    void ParseProduct(Scanner& scanner, Value& value) override {
        log += 'P';
        TCalcExpr<T>::ParseProduct(scanner, value);
    }
    void ParseFactor(Scanner& scanner, Value& value) override {
        log += 'F';
        TCalcExpr<T>::ParseFactor(scanner, value);
    }
    void ParseUnary(Scanner& scanner, Value& value) override {
        log += 'U';
        TCalcExpr<T>::ParseUnary(scanner, value);
    }
};

struct LevelCase {
    const char* name;
    const char* text;
    std::int64_t value;
    const char* levels;
};

// GoogleTest finds this by argument type and prints the row's name; without a printer it would
// dump the bytes of the struct.
void PrintTo(const LevelCase& row, std::ostream* os) {
    *os << row.name;
}

class LevelSlotTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelSlotTest, EveryLevelGoesThroughItsVirtualSlot) {
    LevelLoggingCalcExpr<std::int64_t> evaluator;
    CalcValue<std::int64_t> value;
    // None of the rows is meant to fail, so nothing is caught here: an ExprErr would end the test
    // as a failure.
    evaluator.Evaluate(GetParam().text, value);
    EXPECT_EQ(value.nValue, GetParam().value);
    EXPECT_EQ(evaluator.log, GetParam().levels);
}

// Each string traces the descent. In "1-2" the second operand of the sum starts again at P, in
// "2*3" the second factor starts at F, and in "2^3" the exponent starts at S, which is why ^ binds
// looser than a sum. A bracket goes back to E from within U: "(1+2)*3" gives ESPFU for the bracket
// and its 1, with ESPFU before it for the way down, then PFU for the 2 and FU for the 3.
const LevelCase kLevelCases[] = {
    {"Literal", "7", 7, "ESPFU"},
    {"SumTerm", "1-2", -1, "ESPFUPFU"},
    {"ProductFactor", "2*3", 6, "ESPFUFU"},
    {"LowOperand", "2^3", 8, "ESPFUSPFU"},
    {"PairInAProduct", "(1+2)*3", 9, "ESPFUESPFUPFUFU"},
};

INSTANTIATE_TEST_SUITE_P(Override, LevelSlotTest, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A calculator without xor: its operation raises the syntax error the way the class offers.
template <typename T> class NoXorCalcExpr : public TCalcExpr<T> {
protected:
    using typename TCalcExpr<T>::Scanner;
    using typename TCalcExpr<T>::Value;

    // The right operand is not parsed here, as the base operation would do; the failure is raised
    // in its place and reaches the caller as an ExprErr from Evaluate.
    void CalcXor(Scanner& scanner, Value& left, Value& result) override {
        this->RaiseSyntaxError(scanner, left, result);
    }
};

class NoXorTest : public ::testing::TestWithParam<EvalCase> {};

// Runs at 32 bits whatever width the row names, so the rows should say Bits32.
TEST_P(NoXorTest, RaisesTheSyntaxErrorAfterLookingAtTheNextToken) {
    const EvalCase& row = GetParam();
    CalcValue<std::int32_t> value;
    Outcome got = Error("no error");
    try {
        NoXorCalcExpr<std::int32_t>().Evaluate(row.text, value);
        got = Int(value.nValue);
    } catch (const ExprErr&) {
        got = Error(g_strExprError);
    }
    EXPECT_EQ(got, row.expected);
}

// An error of the scanner in the token behind xor wins over the raised one: "1 xor q" reports the
// unknown identifier, while "1 xor" and "1 xor & 3" report the syntax error. The last row shows
// that the neighbouring operators still work: 1|2 is 3.
const EvalCase kNoXorCases[] = {
    {"Xor", "1 xor 2", Width::Bits32, Error("Expression Error")},
    {"ScannerErrorBehindTheOperatorFirst", "1 xor q", Width::Bits32,
     Error("Unknown Identifier: q")},
    {"XorInsideBrackets", "(1 xor 2)+3", Width::Bits32, Error("Expression Error")},
    // Where the rest of the text would be read without an error, only the raised one fails.
    {"XorAtTheEnd", "1 xor", Width::Bits32, Error("Expression Error")},
    {"XorBeforeAnotherOperator", "1 xor & 3", Width::Bits32, Error("Expression Error")},
    {"OtherOperatorsStay", "1|2", Width::Bits32, Int(3)},
};

INSTANTIATE_TEST_SUITE_P(Override, NoXorTest, ::testing::ValuesIn(kNoXorCases), CaseName);

} // namespace
