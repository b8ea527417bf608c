#pragma once

#include "engine/CalcValue.h"
#include "engine/ExprScanner.h"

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
// of its own. `xor` is a keyword; the tokens are ExprScanner's.
//
// The evaluator: recursive descent that computes while it parses, over integers of T's width
// (std::int32_t or std::int64_t) and doubles. It has no state; one object evaluates any number
// of texts. The operations are virtual, in a fixed order that belongs to the class.
//
// The machine stack stays shallow whatever the text: a run of prefix operators is read in a
// loop, and bracketed texts are evaluated beforehand by BracketPlan, so no operation recurses
// through a '('. Errors leave by ExprErr with the message in g_strExprError.
template <typename T> class TCalcExpr {
public:
    using Scanner = ExprScanner<T>;
    using Value = CalcValue<T>;

    // The text ends at its first NUL. `value` must hold VALUE_NONE; on return it holds an
    // integer or a real.
    void Evaluate(const char* text, Value& value);
    void Evaluate(std::string_view text, Value& value);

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
    bool EvaluateReachingFailure(Scanner& scanner, Value& value);
};

extern template class TCalcExpr<std::int32_t>;
extern template class TCalcExpr<std::int64_t>;
