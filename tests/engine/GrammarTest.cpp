/*
 * Pins down the grammar through a table of expressions with their outcomes: which operator binds
 * tighter, how runs of prefixes and brackets are read, and which error is reported when a text
 * holds several. The rows go through the shared parameterised test, so the engine, its
 * slot-by-slot form and the reference evaluator must agree on them. Two tests behind the table
 * call the evaluator directly, because they look at what the table cannot show: the global message
 * after a success, and one evaluator object used again after a failure.
 */
#include "tests/engine/EvalCase.h"

#include "engine/ExprErr.h"
#include "engine/TCalcExpr.h"

namespace {

// Products bind tighter than sums and shifts, which share a level, and those bind tighter than &,
// |, xor and ^. So 1+2^2 is 3^2, 9, and 6|1+2*(3+1)*2-1 is 6|16, 22. Prefixes bind tightest and
// apply from the right: in -~-~2.5 the ~ cuts the real to 2 and gives -3, then 3, -4 and 4. The
// token behind a divisor is scanned before the division: 1/0 q reports the name, while 1/0 2 scans
// and reports the division. A pair that never closes hides the errors inside it, but not one that
// stands before it.
const EvalCase kGrammarCases[] = {
    // Levels and associativity.
    {"PowerIsLooserThanSum", "1+2^2", Width::Both, Int(9)},
    {"PowerIsLeftAssociative", "2^3^2", Width::Both, Int(64)},
    {"PowerIsLooserThanProduct", "2*3^2", Width::Both, Int(36)},
    {"SignBelongsToTheOperand", "-2^2", Width::Both, Int(4)},
    {"NegativeIntegerExponent", "2^-1", Width::Both, Int(0)},
    {"ShiftSharesTheSumLevelLeft", "1+1<<2", Width::Both, Int(8)},
    {"ShiftSharesTheSumLevelRight", "1<<2+1", Width::Both, Int(5)},
    {"ProductBeforeSum", "2+3*4", Width::Both, Int(14)},
    {"DivisionIsLeftAssociative", "8/2/2", Width::Both, Int(2)},
    {"OrThenPower", "1|2^3", Width::Both, Int(27)},
    {"XorThenAnd", "1 xor 2 & 3", Width::Both, Int(3)},
    {"Xor", "5 xor 3", Width::Both, Int(6)},
    {"ModuloIsAProduct", "1+7%4*2", Width::Both, Int(7)},
    {"SubtractionIsLeftAssociative", "10-4-3", Width::Both, Int(3)},
    {"DivisionAndProductAreLeftAssociative", "8/2*2", Width::Both, Int(8)},
    // The right operand of each operator is one operand of the next tighter level, whether it
    // begins with a literal or with a bracket.
    {"ShiftLeftOperandIsAProduct", "1<<2*3", Width::Both, Int(64)},
    {"ShiftRightOperandIsAProduct", "8>>1*2", Width::Both, Int(2)},
    {"SumOperandIsAProduct", "1-2*3", Width::Both, Int(-5)},
    {"SumOperandAfterABracketIsAProduct", "1-(2)*3", Width::Both, Int(-5)},
    {"SumOperandWithAHexLiteralIsAProduct", "1+0x2*3", Width::Both, Int(7)},
    {"XorOperandIsASum", "1 xor 2+1", Width::Both, Int(2)},
    {"AndOperandIsASum", "6&2+1", Width::Both, Int(2)},
    {"OrOperandIsASum", "1|1+1", Width::Both, Int(3)},
    {"PowerOperandIsASum", "2^1+1", Width::Both, Int(4)},
    {"OrOperandIsAShift", "1|1<<2", Width::Both, Int(5)},
    {"ProductOperandIsAFactor", "2*3^2", Width::Both, Int(36)},
    // Prefix operators.
    {"DoubleMinus", "--5", Width::Both, Int(5)},
    {"MinusPlusMinus", "-+-5", Width::Both, Int(5)},
    {"DoubleComplement", "~~5", Width::Both, Int(5)},
    {"ComplementOfZero", "~0", Width::Both, Int(-1)},
    {"MinusOfComplement", "-~5", Width::Both, Int(6)},
    {"ComplementOfMinus", "~-5", Width::Both, Int(4)},
    {"ChainEndingInRealTruncatesAtTheComplement", "-~-~2.5", Width::Both, Int(4)},
    {"MinusBeforeComplementOfReal", "~-2.5", Width::Both, Int(1)},
    {"DoubleComplementOfReal", "~~3.9", Width::Both, Int(3)},
    {"MinusChainOnRealKeepsReal", "---2.5", Width::Both, Real(-2.5)},
    {"MinusChainOnNegativeZero", "--0.0", Width::Both, Real(0.0)},
    {"PrefixBeforeBrackets", "-(2+3)", Width::Both, Int(-5)},
    {"ComplementOfBracketedReal", "~(1.5*3)", Width::Both, Int(-5)},
    {"MinusOfMostNegativeStays", "-(-2147483647-1)", Width::Bits32, Int(kMin32)},
    {"ComplementChainWraps", "~-2147483648", Width::Bits32, Int(2147483647)},
    {"ComplementOfMinusMostNegative", "-~-9223372036854775807", Width::Bits64,
     Int(-9223372036854775806LL)},
    {"ComplementOfOutOfRangeReal", "~-3000000000.0", Width::Bits32, Int(2147483647)},
    // A run of prefixes is read in one pass: blanks inside it, and whatever ends it.
    {"BlanksAndTabsInsideARun", "- \t~ -  ~2.5", Width::Both, Int(4)},
    {"PlusesInsideARun", "-+++-+5", Width::Both, Int(5)},
    {"RunBeforeAName", "-~x", Width::Both, Error("Unknown Identifier: x")},
    {"RunBeforeAnOperator", "-~*2", Width::Both, Error("Expression Error")},
    {"RunAtTheEndOfAPair", "2*(-~)", Width::Both, Error("Expression Error")},
    {"RunWithBlanksAtTheEnd", "--  ", Width::Both, Error("Expression Error")},
    {"RunAfterAnOperator", "3-- -~1", Width::Both, Int(5)},
    // Brackets.
    {"BracketedProduct", "3.14*(1+3)", Width::Both, Real(3.14 * 4.0)},
    {"DoubleBrackets", "((2))", Width::Both, Int(2)},
    {"BracketsInSequence", "(1+2)*(3+4)-(5)", Width::Both, Int(16)},
    {"BlanksInsideBrackets", "( 1 + ( 2 ) )", Width::Both, Int(3)},
    {"BracketsAroundRealOperand", "(0.5)+(0.25)", Width::Both, Real(0.75)},
    // An operator of every level waits while a pair is read, and takes its value afterwards.
    {"EveryLevelWaitsAroundAPair", "6|1+2*(3+1)*2-1", Width::Both, Int(22)},
    {"EveryLevelWaitsAroundARun", "6|1+2*((3+1)*2)-1", Width::Both, Int(22)},
    {"RunWithBlanksBetweenItsBrackets", "( (1+2) *3)", Width::Both, Int(9)},
    {"RunBrokenByAPrefix", "((-((2))+1))*3", Width::Both, Int(-3)},
    // Syntax errors.
    {"EmptyBrackets", "()", Width::Both, Error("Expression Error")},
    {"MissingRightOperand", "1+", Width::Both, Error("Expression Error")},
    {"PlusAlone", "+", Width::Both, Error("Expression Error")},
    {"MissingLeftOperand", "*2", Width::Both, Error("Expression Error")},
    {"DoubleStar", "2**3", Width::Both, Error("Expression Error")},
    {"TwoLiterals", "1 2", Width::Both, Error("Expression Error")},
    {"LiteralBeforeBrackets", "2(3)", Width::Both, Error("Expression Error")},
    {"BracketsBeforeBrackets", "(1)(2)", Width::Both, Error("Expression Error")},
    {"StrayClose", "1)", Width::Both, Error("Expression Error")},
    {"StrayCloseAfterPair", "(1))", Width::Both, Error("Expression Error")},
    {"BlanksOnly", "   ", Width::Both, Error("Expression Error")},
    {"EmptyText", "", Width::Both, Error("Expression Error")},
    {"OperandMissingInsideBrackets", "(1+)", Width::Both, Error("Expression Error")},
    {"PrefixWithoutOperand", "-", Width::Both, Error("Expression Error")},
    {"UnknownCharacter", "1$2", Width::Both, Error("Expression Error")},
    {"TextEndsAtNul", std::string("1+2\0+q", 6), Width::Both, Int(3)},
    // Order of errors: the text is read once, from left to right.
    {"DivisionBeforeSyntaxErrorBehindIt", "1/0)", Width::Both, Error("Divide By Zero Error")},
    {"ScannerErrorRightAfterDivisor", "1/0 q", Width::Both, Error("Unknown Identifier: q")},
    {"ScannerErrorRightAfterModulo", "5%0 q", Width::Both, Error("Unknown Identifier: q")},
    {"ModuloBeforeSyntaxError", "5%0)", Width::Both, Error("Modulo By Zero Error ")},
    {"LoneShiftByteRightAfterDivisor", "1/0<2", Width::Both, Error("Expression Error")},
    {"MalformedLiteralRightAfterDivisor", "1/0 5.", Width::Both, Error("Expression Error")},
    {"DivisionBeforeALiteralBehindIt", "1/0 2", Width::Both, Error("Divide By Zero Error")},
    {"DivisionInsideASumBeforeAName", "2-1/0+q", Width::Both, Error("Divide By Zero Error")},
    {"MissingBracketBeforeInside", "(1/0", Width::Both, Error(kMissingBracket)},
    {"MissingOuterBracket", "((1)", Width::Both, Error(kMissingBracket)},
    {"MissingBracketAfterSum", "(1+2", Width::Both, Error(kMissingBracket)},
    {"MissingBracketAfterPrefix", "-(", Width::Both, Error(kMissingBracket)},
    {"UnmatchedOuterAroundFailingPair", "(2+(1/0)", Width::Both, Error(kMissingBracket)},
    {"FailingPairBeforeUnmatched", "(1/0)+(2", Width::Both, Error("Divide By Zero Error")},
    {"ErrorBeforeUnmatched", "1/0+(2", Width::Both, Error("Divide By Zero Error")},
    {"FirstFailingPairWins", "(q)+(1/0)", Width::Both, Error("Unknown Identifier: q")},
    {"FirstFailingPairWinsOtherOrder", "(1/0)+(q)", Width::Both, Error("Divide By Zero Error")},
    {"InnerErrorBeforeOuterDivision", "(1+(q))/0", Width::Both, Error("Unknown Identifier: q")},
    {"InnerDivisionInsideSyntaxError", "((1/0) q)", Width::Both, Error("Divide By Zero Error")},
    {"SyntaxErrorBeforeLaterPair", "1 2 (q)", Width::Both, Error("Expression Error")},
    {"ErrorInPairAfterStrayClose", "1)(q)", Width::Both, Error("Expression Error")},
    {"ScannerErrorBeforeBrackets", "q+(1/0)", Width::Both, Error("Unknown Identifier: q")},
    {"InsideIsACompleteExpression", "(1 2)", Width::Both, Error("Expression Error")},
    {"FailedPairAsDivisorWinsOverAZeroAfterIt", "1/~-(q)", Width::Both,
     Error("Unknown Identifier: q")},
    {"FailedPairBeforeAScannerError", "((q) r)", Width::Both, Error("Unknown Identifier: q")},
    {"ErrorBeforeFailedPairInside", "(1/0+(q))", Width::Both, Error("Divide By Zero Error")},
    {"ErrorDeepInsideSiblings", "(1)+((2)+((3)/0))", Width::Both, Error("Divide By Zero Error")},
};

// Each row names both widths or the one it depends on: -(-2147483647-1) stays at the smallest
// value in 32 bits but would be 2147483648 in 64. A new row needs a name that is unique in the
// table and made of letters and digits, since it becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(Grammar, EvaluateTest, ::testing::ValuesIn(kGrammarCases), CaseName);

// The message is a global that a success neither clears nor overwrites, so a caller must tell
// failure by the thrown ExprErr; text found there after a success belongs to an earlier
// evaluation.
TEST(EvaluateErrorText, SuccessLeavesTheLastMessageAlone) {
    // Set by hand, so that the check does not depend on which tests ran before in the same
    // process.
    g_strExprError = "earlier message";
    CalcValue<std::int64_t> value;
    // Pairs side by side and nested take the evaluator through its bracket handling too: 1 plus
    // 2*3 gives 7.
    TCalcExpr<std::int64_t>().Evaluate("(1)+((2)*(3))", value);
    EXPECT_EQ(g_strExprError, "earlier message");
    EXPECT_EQ(value.nValue, 7);
}

// One evaluator may serve text after text: whatever it keeps while reading must not reach the next
// call, even when the call before left by an exception inside a pair. The table does not cover
// this, as its helper builds a new evaluator for each evaluation.
TEST(EvaluateErrorText, OneEvaluatorServesManyTexts) {
    TCalcExpr<std::int32_t> evaluator;
    CalcValue<std::int32_t> first;
    // The pair never closes, so this call ends in the missing-bracket error.
    EXPECT_THROW(evaluator.Evaluate("(1", first), ExprErr);
    // A second value object, so that nothing the failed call may have written to the first can
    // count as the result.
    CalcValue<std::int32_t> second;
    // Begins with a pair again, so a bracket or an operand left over from the failed call would
    // show: 2*3 must give 6.
    evaluator.Evaluate("(2)*3", second);
    EXPECT_TRUE(second.IsInteger());
    EXPECT_EQ(second.nValue, 6);
}

} // namespace
