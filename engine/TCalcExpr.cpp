#include "engine/TCalcExpr.h"

#include "engine/BracketPlan.h"
#include "engine/PrefixChain.h"
#include "engine/StackFirstMemory.h"
#include "engine/ValueArithmetic.h"

#include <cstring>
#include <typeinfo>

namespace {

namespace arithmetic = value_arithmetic;

// Pairs nested at most this deep are evaluated inline, recursing on the machine stack (a few
// hundred bytes a level); deeper texts go by a BracketPlan, which needs no recursion.
constexpr std::size_t kInlineDepth = 64;

constexpr const char* kDivideByZero = "Divide By Zero Error";
constexpr const char* kModuloByZero = "Modulo By Zero Error "; // with its blank

// Records the error of a '/' or '%' (op) whose divisor is zero; false for any other divisor.
template <typename T>
bool RefuseZeroDivisor(ExprScanner<T>& scanner, int op, const CalcValue<T>& divisor) {
    if (!arithmetic::IsZero(divisor)) {
        return false;
    }
    scanner.Fail(op == '/' ? kDivideByZero : kModuloByZero);
    return true;
}

// Whether the text nests brackets deeper than kInlineDepth. A text that short cannot.
bool NestsDeeply(std::string_view text) {
    if (text.size() <= kInlineDepth) {
        return false;
    }
    const void* const firstOpen = std::memchr(text.data(), '(', text.size());
    if (firstOpen == nullptr) {
        return false;
    }
    // A ')' without its '(' is as deep as the parser goes: it stops there.
    std::size_t depth = 0;
    for (const char* p = static_cast<const char*>(firstOpen); p != text.data() + text.size(); ++p) {
        if (*p == '(') {
            if (++depth > kInlineDepth) {
                return true;
            }
        } else if (*p == ')') {
            if (depth == 0) {
                return false;
            }
            --depth;
        }
    }
    return false;
}

} // namespace

template <typename T>
ExprFailure TCalcExpr<T>::EvaluateWithoutRaising(std::string_view text, Value& value) {
    if (const void* const nul = std::memchr(text.data(), '\0', text.size())) {
        text =
            text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    }
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const bool ownOperations = typeid(*this) == typeid(TCalcExpr);
    const auto evaluate = [this, ownOperations](Scanner&& scanner, Value& result) {
        scanner.SetOwnOperations(ownOperations);
        EvaluateText(scanner, result);
        return scanner.Failure();
    };
    if (!NestsDeeply(text)) {
        return evaluate(Scanner(begin, end), value);
    }
    StackFirstMemory<4096> memory;
    BracketPlan<T> plan(&memory);
    plan.Build(
        begin, end,
        [&evaluate, &plan](const char* from, const char* to, std::size_t firstChild, Value& inner) {
            return evaluate(Scanner(from, to, plan, firstChild), inner);
        });
    return evaluate(Scanner(begin, end, plan, 0), value);
}

// Consumes the binary operator held and, when its operand is a literal, that literal with the
// look at the token behind it that ParseFactorPeek takes, as the operator's own operation would
// read them; false, with only the operator consumed, for any other operand.
template <typename T> bool TCalcExpr<T>::TakeLiteralOperand(Scanner& scanner, Value& right) {
    T literal = 0;
    if (scanner.TakeIntegerOperand(literal)) {
        right.SetInteger(literal);
        return true;
    }
    scanner.Advance();
    const int token = scanner.Peek();
    if (token == TOKEN_INTEGER) {
        right.SetInteger(scanner.IntegerLiteral());
    } else if (token == TOKEN_REAL) {
        right.SetReal(scanner.RealLiteral());
    } else {
        return false;
    }
    scanner.Advance();
    scanner.Peek();
    return true;
}

// The text of a pair whose '(' was just read, where it stands; its ')' ends it.
template <typename T> void TCalcExpr<T>::EvaluateInline(Scanner& scanner, Value& value) {
    scanner.OpenBracket();
    EvaluateText(scanner, value);
    scanner.CloseBracket();
}

// Evaluates one whole text, with its own end check; a failure is left in the scanner.
template <typename T> void TCalcExpr<T>::EvaluateText(Scanner& scanner, Value& value) {
    ParseExpression(scanner, value);
    if (value.type == VALUE_NONE) {
        scanner.Fail();
    }
}

template <typename T> void TCalcExpr<T>::ParseUnary(Scanner& scanner, Value& value) {
    // unary = { "+" | "-" | "~" } ( integer | real | "(" expression ")" )
    // Most operands are plain integers; this much is small enough to be inlined where the
    // call is known to reach this class's own operation.
    const int token = scanner.Peek();
    if (token == TOKEN_INTEGER) {
        scanner.Advance();
        value.SetInteger(scanner.IntegerLiteral());
        return;
    }
    if (token == '(' && !scanner.UsesPlan()) {
        scanner.Advance();
        EvaluateInline(scanner, value);
        return;
    }
    ParseOtherUnary(scanner, value);
}

template <typename T> void TCalcExpr<T>::ParseOtherUnary(Scanner& scanner, Value& value) {
    // unary = { "+" | "-" | "~" } ( integer | real | "(" expression ")" ), not a bare integer
    int token = scanner.Peek();
    PrefixChain<T> prefixes;
    while (token == '+' || token == '-' || token == '~') {
        prefixes.Add(token);
        scanner.Advance();
        token = scanner.Peek();
    }
    switch (token) {
    case '(':
        scanner.Advance();
        if (scanner.UsesPlan()) {
            scanner.ReadBracketed(value);
        } else {
            EvaluateInline(scanner, value);
        }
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
        scanner.Fail();
        value.SetInteger(1); // stands in, so that the evaluation runs out cleanly
        return;
    }
    prefixes.ApplyTo(value);
}

// Inside an inline pair, its ')' is the end of the text.
template <typename T> void TCalcExpr<T>::ParseExpression(Scanner& scanner, Value& value) {
    // expression = sum { ("&" | "|" | "^" | "xor") sum } end
    ParseSum(scanner, value);
    for (;;) {
        const int token = scanner.Peek();
        if (token == '&' || token == '|' || token == '^' || token == TOKEN_XOR) {
            ApplyLowOperator(scanner, value, value);
            continue;
        }
        if (token == ')' && scanner.InBracket()) {
            return;
        }
        // The end inside a pair means its ')' is missing; the scanner works out which.
        if (token != TOKEN_END || scanner.InBracket()) {
            scanner.Fail();
        }
        return;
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
        if (token != TOKEN_SHL && token != TOKEN_SHR && scanner.OwnOperations()) {
            AddTerms(scanner, value);
        } else {
            ApplySumOperator(scanner, value, value);
        }
    }
}

// '+' and '-' with their right operands, as ApplySumOperator, CalcAdd or CalcSubtract and
// ParseProduct take them, without the calls between them where the operand begins with an
// integer literal: the terms of most sums do. Only for this class's own operations. Returns
// when the token held is no '+' or '-' any more, or after a term that went the usual way.
template <typename T> void TCalcExpr<T>::AddTerms(Scanner& scanner, Value& value) {
    for (int token = scanner.Peek(); token == '+' || token == '-'; token = scanner.Peek()) {
        Value right;
        if (!TakeLiteralOperand(scanner, right)) {
            return token == '+' ? CalcAdd(scanner, value, value)
                                : CalcSubtract(scanner, value, value);
        }
        const int next = scanner.Peek();
        if (next == '*' || next == '/' || next == '%') {
            ApplyProductOperators(scanner, right); // the literal begins a product
        }
        if (token == '+') {
            arithmetic::Add(value, right);
        } else {
            arithmetic::Subtract(value, right);
        }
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
        return scanner.Fail();
    }
}

template <typename T> void TCalcExpr<T>::CalcAnd(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseSum(scanner, right);
    result = left;
    arithmetic::And(result, right);
}

template <typename T> void TCalcExpr<T>::CalcOr(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseSum(scanner, right);
    result = left;
    arithmetic::Or(result, right);
}

template <typename T> void TCalcExpr<T>::CalcPower(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseSum(scanner, right);
    result = left;
    arithmetic::Power(result, right);
}

template <typename T> void TCalcExpr<T>::CalcXor(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseSum(scanner, right);
    result = left;
    arithmetic::Xor(result, right);
}

template <typename T> void TCalcExpr<T>::ParseProduct(Scanner& scanner, Value& value) {
    // product = factor { ("*" | "/" | "%") factor }
    ParseFactor(scanner, value);
    ApplyProductOperators(scanner, value);
}

// The { ("*" | "/" | "%") factor } of a product whose first factor is in `value`. With this
// class's own operations, a factor that is a plain integer is taken with its operator in one
// step, as ApplyProductOperator and CalcMultiply, CalcDivide or CalcModulo would take it.
template <typename T> void TCalcExpr<T>::ApplyProductOperators(Scanner& scanner, Value& value) {
    for (;;) {
        const int token = scanner.Peek();
        if (token != '*' && token != '/' && token != '%') {
            return;
        }
        if (!scanner.OwnOperations()) {
            ApplyProductOperator(scanner, value, value);
            continue;
        }
        Value right;
        if (!TakeLiteralOperand(scanner, right)) {
            token == '*'   ? CalcMultiply(scanner, value, value)
            : token == '/' ? CalcDivide(scanner, value, value)
                           : CalcModulo(scanner, value, value);
            continue;
        }
        if (token == '*') {
            arithmetic::Multiply(value, right);
        } else if (RefuseZeroDivisor(scanner, token, right)) {
            continue; // the scanner now reads as ended
        } else if (token == '/') {
            arithmetic::Divide(value, right);
        } else {
            arithmetic::Modulo(value, right);
        }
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
        return scanner.Fail();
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
        return scanner.Fail();
    }
}

// The look at the token behind the factor makes a scanner error there come before the
// arithmetic of the operator that the factor completes.
template <typename T> int TCalcExpr<T>::ParseFactorPeek(Scanner& scanner, Value& value) {
    // factor = unary
    ParseUnary(scanner, value);
    return scanner.Peek();
}

template <typename T> void TCalcExpr<T>::RaiseSyntaxError(Scanner& scanner, Value&, Value&) {
    scanner.Peek();
    scanner.Fail();
}

template <typename T> void TCalcExpr<T>::CalcAdd(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseProduct(scanner, right);
    result = left;
    arithmetic::Add(result, right);
}

template <typename T>
void TCalcExpr<T>::CalcSubtract(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseProduct(scanner, right);
    result = left;
    arithmetic::Subtract(result, right);
}

template <typename T>
void TCalcExpr<T>::CalcShiftLeft(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseProduct(scanner, right);
    result = left;
    arithmetic::ShiftLeft(result, right);
}

template <typename T>
void TCalcExpr<T>::CalcShiftRight(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseProduct(scanner, right);
    result = left;
    arithmetic::ShiftRight(result, right);
}

template <typename T>
void TCalcExpr<T>::CalcMultiply(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseFactor(scanner, right);
    result = left;
    arithmetic::Multiply(result, right);
}

template <typename T> void TCalcExpr<T>::CalcDivide(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseFactor(scanner, right);
    if (RefuseZeroDivisor(scanner, '/', right)) {
        return;
    }
    result = left;
    arithmetic::Divide(result, right);
}

template <typename T> void TCalcExpr<T>::CalcModulo(Scanner& scanner, Value& left, Value& result) {
    Value right;
    ParseFactorPeek(scanner, right);
    if (RefuseZeroDivisor(scanner, '%', right)) {
        return;
    }
    result = left;
    arithmetic::Modulo(result, right);
}

template class TCalcExpr<std::int32_t>;
template class TCalcExpr<std::int64_t>;
