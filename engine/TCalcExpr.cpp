#include "engine/TCalcExpr.h"

#include "engine/BracketPlan.h"
#include "engine/OnePassEvaluator.h"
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
    // The class's own operations go in one pass; a derived class is called slot by slot.
    if (typeid(*this) == typeid(TCalcExpr)) {
        return OnePassEvaluator<T>::Evaluate(text, value);
    }
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto evaluate = [this](Scanner&& scanner, Value& result) {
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
        [&evaluate, &plan ](const char* from, const char* to, std::size_t firstChild, Value& inner)
            __attribute__((noinline)) {
                return evaluate(Scanner(from, to, plan, firstChild), inner);
            });
    return evaluate(Scanner(begin, end, plan, 0), value);
}

// Evaluates one whole text, with its own end check; a failure is left in the scanner.
template <typename T> void TCalcExpr<T>::EvaluateText(Scanner& scanner, Value& value) {
    ParseExpression(scanner, value);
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
    if (const FailureKind refusal = arithmetic::Apply(kOperator, result, right);
        refusal != FailureKind::None) {
        scanner.Fail(refusal);
    }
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
    ParseSum(scanner, value);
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
    // sum = product { ("+" | "-" | "<<" | ">>") product }
    ParseProduct(scanner, value);
    while (IsSumOperator(scanner.Peek())) {
        ApplySumOperator(scanner, value, value);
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
    // product = factor { ("*" | "/" | "%") factor }
    ParseFactor(scanner, value);
    while (IsProductOperator(scanner.Peek())) {
        ApplyProductOperator(scanner, value, value);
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
