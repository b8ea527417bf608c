#pragma once

#include "engine/CalcValue.h"
#include "engine/EvaluatedText.h"
#include "engine/ExprErr.h"

#include <cstdint>
#include <string_view>

// The grammar, loosest level first. Every binary level is left-associative, and the power `^`
// shares the loosest level with the bitwise operators, so 1+2^2 is 9 and 2*3^2 is 36; a prefix
// binds tighter than any binary operator, so -2^2 is 4.
//
//   expression = sum { ("&" | "|" | "^" | "xor") sum } end ;
//   sum        = product { ("+" | "-" | "<<" | ">>") product } ;
//   product    = factor { ("*" | "/" | "%") factor } ;
//   factor     = unary ;
//   unary      = { "+" | "-" | "~" } ( integer | real | "(" expression ")" ) ;
//
// `end` is the end of the text; the text inside a pair of brackets is an expression with an end
// of its own. `xor` is a keyword; the tokens are ExprScanner's, and which operators make up each
// level is said once, in Tokens.h.
//
// The evaluator: recursive descent that computes while it parses, over integers of T's width
// (std::int32_t or std::int64_t) and doubles. It has no state; one object evaluates any number
// of texts. The operations are virtual, in a fixed order that belongs to the class.
//
// An object of this class itself, whose operations are known, evaluates in one pass without
// recursion instead (OnePassEvaluator), with the same values and errors; the descent below is
// what a derived class, which overrides operations, goes through.
//
// A run of prefix operators is read in a loop. A pair of brackets is evaluated where the
// parser meets it, recursing, when the text nests shallowly; deeper texts have every pair
// evaluated beforehand by BracketPlan, so the machine stack stays shallow whatever the text
// (EvaluatedText keeps either state).
// The operations leave an error in the scanner and return; Evaluate then throws the one
// ExprErr of the evaluation, with the message in g_strExprError.
//
// For a class derived from this one, which overrides operations: every operation is called
// through its slot. Once the evaluation has failed, the scanner says so (Failed()) and reads as
// ended, so no further operator is read and no further operation begins; but the operations already
// under way run to their end, and an operand that failed stands in as the integer 1. So an
// operation may see made-up operands after a failure: its result is thrown away, and Evaluate
// raises the first error. An override that does more with its operands than compute its result
// checks scanner.Failed() first. RaiseSyntaxError is for overrides: it fails with "Expression
// Error" after looking at the next token.
template <typename T> class TCalcExpr {
public:
    using Scanner = EvaluatedText<T>;
    using Value = CalcValue<T>;

    // The text ends at its first NUL. `value` must hold VALUE_NONE; on return it holds an
    // integer or a real. Defined here so that the throw happens in the frame of the caller,
    // which catches it: every frame an exception passes costs the unwinder dearly.
    void Evaluate(std::string_view text, Value& value) {
        const ExprFailure failure = EvaluateWithoutRaising(text, value);
        if (failure.Failed()) {
            throw ExprErr(failure);
        }
    }
    void Evaluate(const char* text, Value& value) { Evaluate(std::string_view(text), value); }

    // Evaluate without the throw: the failure that Evaluate would raise, left for the caller to
    // report. For a batch of many expressions, where the unwinder would double a failing
    // line's cost; the calculation command keeps to Evaluate and ExprErr.
    ExprFailure EvaluateRecorded(std::string_view text, Value& value) {
        return EvaluateWithoutRaising(text, value);
    }

protected:
    virtual void ParseUnary(Scanner& scanner, Value& value);
    virtual void ParseExpression(Scanner& scanner, Value& value);
    virtual void ParseSum(Scanner& scanner, Value& value);
    virtual void ApplyLowOperator(Scanner& scanner, Value& left, Value& result);
    virtual void CalcAnd(Scanner& scanner, Value& left, Value& result);
    virtual void CalcOr(Scanner& scanner, Value& left, Value& result);
    virtual void CalcPower(Scanner& scanner, Value& left, Value& result);
    virtual void CalcXor(Scanner& scanner, Value& left, Value& result);
    virtual void ParseProduct(Scanner& scanner, Value& value);
    virtual void ApplySumOperator(Scanner& scanner, Value& left, Value& result);
    virtual void ParseFactor(Scanner& scanner, Value& value);
    virtual void ApplyProductOperator(Scanner& scanner, Value& left, Value& result);
    virtual int ParseFactorPeek(Scanner& scanner, Value& value);
    virtual void RaiseSyntaxError(Scanner& scanner, Value& left, Value& result);
    virtual void CalcAdd(Scanner& scanner, Value& left, Value& result);
    virtual void CalcSubtract(Scanner& scanner, Value& left, Value& result);
    virtual void CalcShiftLeft(Scanner& scanner, Value& left, Value& result);
    virtual void CalcShiftRight(Scanner& scanner, Value& left, Value& result);
    virtual void CalcMultiply(Scanner& scanner, Value& left, Value& result);
    virtual void CalcDivide(Scanner& scanner, Value& left, Value& result);
    virtual void CalcModulo(Scanner& scanner, Value& left, Value& result);

    // One whole text with its own end check: the expression, or the inside of a pair.
    void EvaluateText(Scanner& scanner, Value& value);

private:
    using Operation = void (TCalcExpr::*)(Scanner&, Value&, Value&);

    ExprFailure EvaluateWithoutRaising(std::string_view text, Value& value);
    void EvaluatePair(Scanner& scanner, Value& value);
    [[gnu::noinline]] static void FailMissingBracket(Scanner& scanner);
    [[gnu::always_inline]] static Operation OperationOf(int token);
    template <bool (*kIsOfLevel)(int)> void Dispatch(Scanner& scanner, Value& left, Value& result);
    template <int kOperator> void Operate(Scanner& scanner, Value& left, Value& result);
};

extern template class TCalcExpr<std::int32_t>;
extern template class TCalcExpr<std::int64_t>;
