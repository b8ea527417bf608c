#include "engine/TCalcExpr.h"

#include "engine/BracketPlan.h"
#include "engine/CalcRules.h"
#include "engine/PrefixChain.h"
#include "engine/StackFirstMemory.h"

#include <cmath>

namespace {

template <typename T> double AsReal(const CalcValue<T>& value) {
    return value.IsReal() ? value.dValue : static_cast<double>(value.nValue);
}

template <typename T> T AsInteger(const CalcValue<T>& value) {
    return value.IsReal() ? ToInteger<T>(value.dValue) : value.nValue;
}

// Zero for the checks of '/' and '%': the integer 0, +0.0 or -0.0, never NaN.
template <typename T> bool IsZero(const CalcValue<T>& value) {
    return value.IsReal() ? value.dValue == 0.0 : value.nValue == 0;
}

template <typename T> bool BothIntegers(const CalcValue<T>& left, const CalcValue<T>& right) {
    return left.IsInteger() && right.IsInteger();
}

// Integers combine as integers, anything with a real as reals.
template <typename T, typename IntegerOperation, typename RealOperation>
void Combine(const CalcValue<T>& left, const CalcValue<T>& right, CalcValue<T>& result,
             IntegerOperation integerOperation, RealOperation realOperation) {
    if (BothIntegers(left, right)) {
        result.SetInteger(integerOperation(left.nValue, right.nValue));
    } else {
        result.SetReal(calc::RealOperation(AsReal(left), AsReal(right), realOperation));
    }
}

// The bitwise operators and the shifts turn reals into integers.
template <typename T, typename IntegerOperation>
void CombineBits(const CalcValue<T>& left, const CalcValue<T>& right, CalcValue<T>& result,
                 IntegerOperation integerOperation) {
    result.SetInteger(integerOperation(AsInteger(left), AsInteger(right)));
}

} // namespace

template <typename T> void TCalcExpr<T>::Evaluate(const char* text, Value& value) {
    Evaluate(std::string_view(text), value);
}

template <typename T> void TCalcExpr<T>::Evaluate(std::string_view text, Value& value) {
    text = text.substr(0, text.find('\0'));
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    if (text.find('(') == std::string_view::npos) {
        Scanner scanner(begin, end);
        EvaluateText(scanner, value);
        return;
    }
    StackFirstMemory<4096> memory;
    BracketPlan<T> plan(&memory);
    plan.Build(begin, end,
               [this, &plan](const char* from, const char* to, std::size_t firstChild,
                             Value& inner) -> std::unique_ptr<std::string> {
                   Scanner scanner(from, to, plan, firstChild);
                   try {
                       if (EvaluateReachingFailure(scanner, inner)) {
                           return plan.TakeError(scanner.FailedChild());
                       }
                   } catch (const ExprErr&) {
                       return std::make_unique<std::string>(std::move(g_strExprError));
                   }
                   return nullptr;
               });
    Scanner scanner(begin, end, plan, 0);
    if (EvaluateReachingFailure(scanner, value)) {
        throw ExprErr(std::move(*plan.TakeError(scanner.FailedChild())));
    }
}

// Evaluates one text whose own pairs are evaluated already. Returns true when the text failed
// by reaching a failed pair; whatever the stand-in value of that pair causes later is no part
// of the outcome. Any earlier error leaves by ExprErr.
template <typename T> bool TCalcExpr<T>::EvaluateReachingFailure(Scanner& scanner, Value& value) {
    try {
        EvaluateText(scanner, value);
    } catch (const ExprErr&) {
        if (!scanner.ReachedFailedChild()) {
            throw;
        }
    }
    return scanner.ReachedFailedChild();
}

template <typename T> void TCalcExpr<T>::EvaluateText(Scanner& scanner, Value& value) {
    ParseExpression(scanner, value);
    if (value.type == VALUE_NONE) {
        throw ExprErr();
    }
}

template <typename T> void TCalcExpr<T>::ParseUnary(Scanner& scanner, Value& value) {
    // unary = { "+" | "-" | "~" } ( integer | real | "(" expression ")" )
    int token = scanner.Peek();
    if (token == TOKEN_INTEGER) {
        scanner.Advance();
        value.SetInteger(scanner.IntegerLiteral());
        return;
    }
    PrefixChain<T> prefixes;
    while (token == '+' || token == '-' || token == '~') {
        prefixes.Add(token);
        scanner.Advance();
        token = scanner.Peek();
    }
    switch (token) {
    case '(':
        scanner.Advance();
        scanner.ReadBracketed(value);
        break;
    case TOKEN_INTEGER:
        scanner.Advance();
        value.SetInteger(scanner.IntegerLiteral());
        break;
    case TOKEN_REAL:
        scanner.Advance();
        value.SetReal(scanner.RealLiteral());
        break;
    default:
        throw ExprErr();
    }
    prefixes.ApplyTo(value);
}

template <typename T> void TCalcExpr<T>::ParseExpression(Scanner& scanner, Value& value) {
    // expression = sum { ("&" | "|" | "^" | "xor") sum } end
    ParseSum(scanner, value);
    for (;;) {
        const int token = scanner.Peek();
        if (token == TOKEN_END) {
            return;
        }
        if (token != '&' && token != '|' && token != '^' && token != TOKEN_XOR) {
            throw ExprErr();
        }
        ApplyLowOperator(scanner, value, value);
    }
}

template <typename T> void TCalcExpr<T>::ParseSum(Scanner& scanner, Value& value) {
    // sum = product { ("+" | "-" | "<<" | ">>") product }
    ParseProduct(scanner, value);
    for (;;) {
        const int token = scanner.Peek();
        if (token != '+' && token != '-' && token != TOKEN_SHL && token != TOKEN_SHR) {
            return;
        }
        ApplySumOperator(scanner, value, value);
    }
}

template <typename T>
void TCalcExpr<T>::ApplyLowOperator(Scanner& scanner, Value& left, Value& result) {
    const int token = scanner.Peek();
    scanner.Advance();
    switch (token) {
    case '&':
        return CalcAnd(scanner, left, result);
    case '|':
        return CalcOr(scanner, left, result);
    case '^':
        return CalcPower(scanner, left, result);
    case TOKEN_XOR:
        return CalcXor(scanner, left, result);
    default:
        throw ExprErr();
    }
}

template <typename T> void TCalcExpr<T>::CalcAnd(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseSum(scanner, right);
    CombineBits(left, right, result, [](T a, T b) { return static_cast<T>(a & b); });
}

template <typename T> void TCalcExpr<T>::CalcOr(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseSum(scanner, right);
    CombineBits(left, right, result, [](T a, T b) { return static_cast<T>(a | b); });
}

template <typename T> void TCalcExpr<T>::CalcPower(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseSum(scanner, right);
    if (BothIntegers(left, right)) {
        result.SetInteger(calc::IntPower<T>(left.nValue, right.nValue));
    } else {
        result.SetReal(calc::RealPower(AsReal(left), AsReal(right)));
    }
}

template <typename T> void TCalcExpr<T>::CalcXor(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseSum(scanner, right);
    CombineBits(left, right, result, [](T a, T b) { return static_cast<T>(a ^ b); });
}

template <typename T> void TCalcExpr<T>::ParseProduct(Scanner& scanner, Value& value) {
    // product = factor { ("*" | "/" | "%") factor }
    ParseFactor(scanner, value);
    for (;;) {
        const int token = scanner.Peek();
        if (token != '*' && token != '/' && token != '%') {
            return;
        }
        ApplyProductOperator(scanner, value, value);
    }
}

template <typename T>
void TCalcExpr<T>::ApplySumOperator(Scanner& scanner, Value& left, Value& result) {
    const int token = scanner.Peek();
    scanner.Advance();
    switch (token) {
    case '+':
        return CalcAdd(scanner, left, result);
    case '-':
        return CalcSubtract(scanner, left, result);
    case TOKEN_SHL:
        return CalcShiftLeft(scanner, left, result);
    case TOKEN_SHR:
        return CalcShiftRight(scanner, left, result);
    default:
        throw ExprErr();
    }
}

template <typename T> void TCalcExpr<T>::ParseFactor(Scanner& scanner, Value& value) {
    // factor = unary
    ParseFactorPeek(scanner, value);
}

template <typename T>
void TCalcExpr<T>::ApplyProductOperator(Scanner& scanner, Value& left, Value& result) {
    const int token = scanner.Peek();
    scanner.Advance();
    switch (token) {
    case '%':
        return CalcModulo(scanner, left, result);
    case '*':
        return CalcMultiply(scanner, left, result);
    case '/':
        return CalcDivide(scanner, left, result);
    default:
        throw ExprErr();
    }
}

// The peek behind every factor makes a scanner error in the next token come before the
// arithmetic of the operator that the factor completes.
template <typename T> int TCalcExpr<T>::ParseFactorPeek(Scanner& scanner, Value& value) {
    // factor = unary
    ParseUnary(scanner, value);
    return scanner.Peek();
}

template <typename T> void TCalcExpr<T>::RaiseSyntaxError(Scanner& scanner, Value&, Value&) {
    scanner.Peek();
    throw ExprErr();
}

template <typename T> void TCalcExpr<T>::CalcAdd(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseProduct(scanner, right);
    Combine(left, right, result, calc::Add<T>, [](double a, double b) { return a + b; });
}

template <typename T>
void TCalcExpr<T>::CalcSubtract(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseProduct(scanner, right);
    Combine(left, right, result, calc::Subtract<T>, [](double a, double b) { return a - b; });
}

template <typename T>
void TCalcExpr<T>::CalcShiftLeft(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseProduct(scanner, right);
    CombineBits(left, right, result, calc::ShiftLeft<T>);
}

template <typename T>
void TCalcExpr<T>::CalcShiftRight(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseProduct(scanner, right);
    CombineBits(left, right, result, calc::ShiftRight<T>);
}

template <typename T>
void TCalcExpr<T>::CalcMultiply(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseFactor(scanner, right);
    Combine(left, right, result, calc::Multiply<T>, [](double a, double b) { return a * b; });
}

// Two integers give their exact integer quotient when it is whole (wrapping, so the most
// negative integer divided by -1 stays itself); every other quotient is the real one.
template <typename T> void TCalcExpr<T>::CalcDivide(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseFactor(scanner, right);
    if (IsZero(right)) {
        throw ExprErr("Divide By Zero Error");
    }
    if (BothIntegers(left, right)) {
        const T dividend = left.nValue;
        const T divisor = right.nValue;
        if (divisor == -1) {
            result.SetInteger(calc::Negate(dividend));
            return;
        }
        if (dividend % divisor == 0) {
            result.SetInteger(static_cast<T>(dividend / divisor));
            return;
        }
    }
    result.SetReal(
        calc::RealOperation(AsReal(left), AsReal(right), [](double a, double b) { return a / b; }));
}

template <typename T> void TCalcExpr<T>::CalcModulo(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseFactorPeek(scanner, right);
    if (IsZero(right)) {
        throw ExprErr("Modulo By Zero Error ");
    }
    // The remainder of truncating division; -1 is taken apart because the most negative
    // integer % -1 overflows in C++.
    Combine(
        left, right, result, [](T a, T b) { return b == -1 ? T{0} : static_cast<T>(a % b); },
        [](double a, double b) { return std::fmod(a, b); });
}

template class TCalcExpr<std::int32_t>;
template class TCalcExpr<std::int64_t>;
