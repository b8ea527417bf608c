#include "engine/TCalcExpr.h"

#include "engine/BracketPlan.h"
#include "engine/PlannedPairStep.h"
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

constexpr char kCloseBracket = ')'; // the detail of the missing-bracket error, which borrows it

// What the binary operator `op` makes of its operands, in `left`; or, when it cannot, the kind
// of its error: the only arithmetic errors are the zero divisors of '/' and '%'.
// Inlined, so that where `op` is known only its own case is left.
template <typename T>
[[gnu::always_inline]] inline FailureKind Combine(int op, CalcValue<T>& left,
                                                  const CalcValue<T>& right) {
    switch (op) {
    case '&':
        arithmetic::And(left, right);
        break;
    case '|':
        arithmetic::Or(left, right);
        break;
    case '^':
        arithmetic::Power(left, right);
        break;
    case TOKEN_XOR:
        arithmetic::Xor(left, right);
        break;
    case '+':
        arithmetic::Add(left, right);
        break;
    case '-':
        arithmetic::Subtract(left, right);
        break;
    case TOKEN_SHL:
        arithmetic::ShiftLeft(left, right);
        break;
    case TOKEN_SHR:
        arithmetic::ShiftRight(left, right);
        break;
    case '*':
        arithmetic::Multiply(left, right);
        break;
    case '/':
        if (arithmetic::IsZero(right)) {
            return FailureKind::DivideByZero;
        }
        arithmetic::Divide(left, right);
        break;
    case '%':
        if (arithmetic::IsZero(right)) {
            return FailureKind::ModuloByZero;
        }
        arithmetic::Modulo(left, right);
        break;
    default:
        break;
    }
    return FailureKind::None;
}

// Combine for an operator that is one of kOperators, each case with its operator known: a
// switch over every operator in the shortcuts' loops costs them dearly.
template <int... kOperators, typename T>
[[gnu::always_inline]] inline FailureKind CombineOneOf(int op, CalcValue<T>& left,
                                                       const CalcValue<T>& right) {
    FailureKind refusal = FailureKind::None;
    static_cast<void>(
        ((op == kOperators && (refusal = Combine(kOperators, left, right), true)) || ...));
    return refusal;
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
        [&evaluate, &plan, ownOperations ](const char* from, const char* to, std::size_t firstChild,
                                           Value& inner) __attribute__((noinline)) {
            ExprFailure failure;
            if (ownOperations &&
                PlannedPairStep<T>::Evaluate(plan, from, to, firstChild, inner, failure)) {
                return failure;
            }
            return evaluate(Scanner(from, to, plan, firstChild), inner);
        });
    return evaluate(Scanner(begin, end, plan, 0), value);
}

// Evaluates one whole text, with its own end check; a failure is left in the scanner.
template <typename T> void TCalcExpr<T>::EvaluateText(Scanner& scanner, Value& value) {
    if (scanner.OwnOperations()) {
        TCalcExpr::ParseExpression(scanner, value);
    } else {
        ParseExpression(scanner, value);
    }
    if (value.type == VALUE_NONE) {
        scanner.Fail();
    }
}

// The operation that each binary operator calls, in one place.
template <typename T> inline auto TCalcExpr<T>::OperationOf(int token) -> Operation {
    switch (token) {
    case '&':
        return &TCalcExpr::CalcAnd;
    case '|':
        return &TCalcExpr::CalcOr;
    case '^':
        return &TCalcExpr::CalcPower;
    case TOKEN_XOR:
        return &TCalcExpr::CalcXor;
    case '+':
        return &TCalcExpr::CalcAdd;
    case '-':
        return &TCalcExpr::CalcSubtract;
    case TOKEN_SHL:
        return &TCalcExpr::CalcShiftLeft;
    case TOKEN_SHR:
        return &TCalcExpr::CalcShiftRight;
    case '*':
        return &TCalcExpr::CalcMultiply;
    case '/':
        return &TCalcExpr::CalcDivide;
    case '%':
        return &TCalcExpr::CalcModulo;
    default:
        return nullptr;
    }
}

// The dispatchers: consume the operator held and call its operation, or fail on a token that is
// no operator of their level.
template <typename T>
template <bool (*kIsOfLevel)(int)>
void TCalcExpr<T>::Dispatch(Scanner& scanner, Value& left, Value& result) {
    const int token = scanner.Peek();
    scanner.Advance();
    if (!kIsOfLevel(token)) {
        return scanner.Fail();
    }
    (this->*OperationOf(token))(scanner, left, result);
}

// Every binary operation has this one shape: its right operand is one operand of the next
// tighter level, read by that level's parse operation; then, and only then, the arithmetic.
template <typename T>
template <int kOperator>
void TCalcExpr<T>::Operate(Scanner& scanner, Value& left, Value& result) {
    Value right;
    if constexpr (IsLowOperator(kOperator)) {
        ParseSum(scanner, right);
    } else if constexpr (IsSumOperator(kOperator)) {
        ParseProduct(scanner, right);
    } else if constexpr (kOperator == '%') {
        ParseFactorPeek(scanner, right);
    } else {
        static_assert(IsProductOperator(kOperator));
        ParseFactor(scanner, right);
    }
    result = left;
    if (const FailureKind refusal = Combine(kOperator, result, right);
        refusal != FailureKind::None) {
        scanner.Fail(refusal);
    }
}

// Consumes the binary operator held and, when its operand is a literal, that literal with the
// look at the token behind it that ParseFactorPeek takes, as the operator's own operation would
// read them; false, with only the operator consumed, for any other operand.
template <typename T> inline bool TCalcExpr<T>::TakeLiteralOperand(Scanner& scanner, Value& right) {
    if (scanner.TakeNumberOperand(right)) {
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

// A pair whose '(' was just read, inline or by the plan. A '(' without its ')' makes the error
// of the whole pair, as if its text were never read.
template <typename T> inline void TCalcExpr<T>::EvaluatePair(Scanner& scanner, Value& value) {
    const char* const open = scanner.Position() - 1;
    if (scanner.UsesPlan()) {
        if (!scanner.ReadPlanned(open, value)) {
            FailMissingBracket(scanner);
        }
        return;
    }
    const bool outermost = !scanner.InBracket();
    scanner.OpenBracket();
    EvaluateText(scanner, value);
    scanner.CloseBracket();
    if (scanner.Peek() == ')') {
        scanner.Advance();
    } else if (scanner.Failed() && outermost &&
               scanner.MatchingClose(open + 1, '(', kCloseBracket) == nullptr) {
        // Inline, the text of a pair is read before its ')' is looked for. That matters only
        // when the text failed (and so stopped before its ')'), and only the outermost '(' can
        // be the first to lack a ')'.
        FailMissingBracket(scanner);
    }
}

template <typename T> void TCalcExpr<T>::FailMissingBracket(Scanner& scanner) {
    scanner.FailInstead(Scanner::MissingBracket(kCloseBracket));
}

template <typename T> void TCalcExpr<T>::ParseUnary(Scanner& scanner, Value& value) {
    // unary = { "+" | "-" | "~" } ( integer | real | "(" expression ")" )
    // Most operands are plain integers or pairs; this much is small enough to be inlined where
    // the call is known to reach this class's own operation.
    const int token = scanner.Peek();
    if (token == TOKEN_INTEGER) {
        scanner.Advance();
        value.SetInteger(scanner.IntegerLiteral());
        return;
    }
    if (token == '(' && !scanner.UsesPlan()) {
        scanner.Advance();
        EvaluatePair(scanner, value);
        return;
    }
    ParseOtherUnary(scanner, value);
}

template <typename T> void TCalcExpr<T>::ParseOtherUnary(Scanner& scanner, Value& value) {
    // unary = { "+" | "-" | "~" } ( integer | real | "(" expression ")" ), not a bare integer
    int token = scanner.Peek();
    PrefixChain<T> prefixes;
    if (IsPrefixOperator(token)) {
        prefixes.Add(token);
        scanner.Advance();
        scanner.TakePrefixRun([&prefixes](int op) { prefixes.Add(op); });
        token = scanner.Peek();
    }
    switch (token) {
    case '(':
        scanner.Advance();
        EvaluatePair(scanner, value);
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
    if (scanner.OwnOperations()) {
        SumOf(scanner, value);
    } else {
        ParseSum(scanner, value);
    }
    for (;;) {
        const int token = scanner.Peek();
        if (IsLowOperator(token)) {
            ApplyLowOperator(scanner, value, value);
            continue;
        }
        if (token == ')' && scanner.InBracket()) {
            return;
        }
        // The end inside a pair means its ')' is missing; EvaluatePair works out which.
        if (token != TOKEN_END || scanner.InBracket()) {
            scanner.Fail();
        }
        return;
    }
}

template <typename T> void TCalcExpr<T>::ParseSum(Scanner& scanner, Value& value) {
    SumOf(scanner, value);
}

template <typename T> inline void TCalcExpr<T>::SumOf(Scanner& scanner, Value& value) {
    // sum = product { ("+" | "-" | "<<" | ">>") product }
    if (scanner.OwnOperations()) {
        ProductOf(scanner, value);
    } else {
        ParseProduct(scanner, value);
    }
    for (;;) {
        const int token = scanner.Peek();
        if (!IsSumOperator(token)) {
            return;
        }
        if ((token == '+' || token == '-') && scanner.OwnOperations()) {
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
            return (this->*OperationOf(token))(scanner, value, value);
        }
        if (IsProductOperator(scanner.Peek())) {
            ApplyProductOperators(scanner, right); // the literal begins a product
        }
        CombineOneOf<'+', '-'>(token, value, right);
    }
}

template <typename T>
void TCalcExpr<T>::ApplyLowOperator(Scanner& scanner, Value& left, Value& result) {
    Dispatch<IsLowOperator>(scanner, left, result);
}

template <typename T> void TCalcExpr<T>::CalcAnd(Scanner& scanner, Value& left, Value& result) {
    Operate<'&'>(scanner, left, result);
}

template <typename T> void TCalcExpr<T>::CalcOr(Scanner& scanner, Value& left, Value& result) {
    Operate<'|'>(scanner, left, result);
}

template <typename T> void TCalcExpr<T>::CalcPower(Scanner& scanner, Value& left, Value& result) {
    Operate<'^'>(scanner, left, result);
}

template <typename T> void TCalcExpr<T>::CalcXor(Scanner& scanner, Value& left, Value& result) {
    Operate<TOKEN_XOR>(scanner, left, result);
}

template <typename T> void TCalcExpr<T>::ParseProduct(Scanner& scanner, Value& value) {
    ProductOf(scanner, value);
}

template <typename T> inline void TCalcExpr<T>::ProductOf(Scanner& scanner, Value& value) {
    // product = factor { ("*" | "/" | "%") factor }
    if (scanner.OwnOperations()) {
        TCalcExpr::ParseUnary(scanner, value); // what this class's ParseFactor comes to
    } else {
        ParseFactor(scanner, value);
    }
    // Most factors stand alone: the call is made only for a product.
    if (IsProductOperator(scanner.Peek())) {
        ApplyProductOperators(scanner, value);
    }
}

// The { ("*" | "/" | "%") factor } of a product whose first factor is in `value`. With this
// class's own operations, a factor that is a plain literal is taken with its operator in one
// step, as ApplyProductOperator and CalcMultiply, CalcDivide or CalcModulo would take it.
template <typename T> void TCalcExpr<T>::ApplyProductOperators(Scanner& scanner, Value& value) {
    for (;;) {
        const int token = scanner.Peek();
        if (!IsProductOperator(token)) {
            return;
        }
        if (!scanner.OwnOperations()) {
            ApplyProductOperator(scanner, value, value);
            continue;
        }
        Value right;
        if (!TakeLiteralOperand(scanner, right)) {
            (this->*OperationOf(token))(scanner, value, value);
        } else if (const FailureKind refusal = CombineOneOf<'*', '/', '%'>(token, value, right);
                   refusal != FailureKind::None) {
            scanner.Fail(refusal); // the scanner now reads as ended
        }
    }
}

template <typename T>
void TCalcExpr<T>::ApplySumOperator(Scanner& scanner, Value& left, Value& result) {
    Dispatch<IsSumOperator>(scanner, left, result);
}

template <typename T> void TCalcExpr<T>::ParseFactor(Scanner& scanner, Value& value) {
    // factor = unary
    ParseFactorPeek(scanner, value);
}

template <typename T>
void TCalcExpr<T>::ApplyProductOperator(Scanner& scanner, Value& left, Value& result) {
    Dispatch<IsProductOperator>(scanner, left, result);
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
    Operate<'+'>(scanner, left, result);
}

template <typename T>
void TCalcExpr<T>::CalcSubtract(Scanner& scanner, Value& left, Value& result) {
    Operate<'-'>(scanner, left, result);
}

template <typename T>
void TCalcExpr<T>::CalcShiftLeft(Scanner& scanner, Value& left, Value& result) {
    Operate<TOKEN_SHL>(scanner, left, result);
}

template <typename T>
void TCalcExpr<T>::CalcShiftRight(Scanner& scanner, Value& left, Value& result) {
    Operate<TOKEN_SHR>(scanner, left, result);
}

template <typename T>
void TCalcExpr<T>::CalcMultiply(Scanner& scanner, Value& left, Value& result) {
    Operate<'*'>(scanner, left, result);
}

template <typename T> void TCalcExpr<T>::CalcDivide(Scanner& scanner, Value& left, Value& result) {
    Operate<'/'>(scanner, left, result);
}

template <typename T> void TCalcExpr<T>::CalcModulo(Scanner& scanner, Value& left, Value& result) {
    Operate<'%'>(scanner, left, result);
}

template class TCalcExpr<std::int32_t>;
template class TCalcExpr<std::int64_t>;
