#include "engine/OnePassEvaluator.h"

#include "engine/CharClass.h"
#include "engine/ExprScanner.h"
#include "engine/PendingStack.h"
#include "engine/PrefixChain.h"
#include "engine/Tokens.h"
#include "engine/ValueArithmetic.h"

#include <array>
#include <cstring>
#include <memory>

namespace {

// What a byte behind an operand is at once: a binary operator of one byte or a ')', which is
// the token itself; a blank; or the start of anything else, which the scanner reads.
constexpr int kBlankByte = -1;
constexpr int kOtherByte = -2;
constexpr std::array<short, 256> kBehindOperand = [] {
    std::array<short, 256> bytes{};
    for (int c = 0; c < 256; ++c) {
        const bool blank =
            (char_class::kTable[static_cast<std::size_t>(c)] & char_class::kBlank) != 0;
        bytes[static_cast<std::size_t>(c)] = static_cast<short>(IsBinaryOperator(c) || c == ')' ? c
                                                                : blank ? kBlankByte
                                                                        : kOtherByte);
    }
    return bytes;
}();

bool IsDigit(char c) {
    return char_class::Is(c, char_class::kDigit);
}

// The level of each token as an operator: 3 for * / %, 2 for + - << >>, 1 for & | ^ xor, and 0
// for every other token.
constexpr std::array<signed char, TOKEN_SHR + 1> kLevelOf = [] {
    std::array<signed char, TOKEN_SHR + 1> levels{};
    for (int token = 0; token <= TOKEN_SHR; ++token) {
        levels[static_cast<std::size_t>(token)] = IsProductOperator(token) ? 3
                                                  : IsSumOperator(token)   ? 2
                                                  : IsLowOperator(token)   ? 1
                                                                           : 0;
    }
    return levels;
}();

constexpr int kNoOperator = TOKEN_NONE;

// The operators of one level waiting for their right operand in one text: within a text, an
// operator of a level is applied before the next of the same level or of a looser one is
// taken, so each level holds one at most, with its left operand.
template <typename T> struct PendingLevel {
    int op = kNoOperator;
    CalcValue<T> left{}; // zeroed, as it is copied even while no operator waits
};

template <typename T> struct PendingLevels {
    PendingLevel<T> product; // * / %
    PendingLevel<T> sum;     // + - << >>
    PendingLevel<T> low;     // & | ^ xor
};

// A run of '(' side by side: what waited in the text around its first '(', and the prefixes
// before it, which apply to the value of the whole run's outermost pair.
template <typename T> struct OpenRun {
    PrefixChain<T> prefixes;
    std::size_t count;
    PendingLevels<T> around;
};

// A value copied field by field, each with the width it was written with: a copy of the
// whole record, read at once right after its fields were written one by one, waits for those
// writes to reach memory.
template <typename T> void Assign(CalcValue<T>& to, const CalcValue<T>& from) {
    to.type = from.type;
    if (sizeof(T) == sizeof(double) || from.IsReal()) {
        std::memcpy(&to.dValue, &from.dValue, sizeof(double));
    } else {
        to.nValue = from.nValue;
    }
}

// The left operand is copied whether or not an operator waits: which levels wait changes from
// one bracket to the next, and a test of it is mispredicted where a copy costs two moves.
template <typename T> void Assign(PendingLevel<T>& to, const PendingLevel<T>& from) {
    to.op = from.op;
    to.left.type = from.left.type;
    std::memcpy(&to.left.dValue, &from.left.dValue, sizeof(double));
}

template <typename T> void Assign(PendingLevels<T>& to, const PendingLevels<T>& from) {
    Assign(to.product, from.product);
    Assign(to.sum, from.sum);
    Assign(to.low, from.low);
}

// The operator's arithmetic, for an operator of one level: its few cases are told apart by a
// test or two, each with its arithmetic inlined, instead of a jump through a table of them all.
template <int... kOperators, typename T>
[[gnu::always_inline]] inline FailureKind ApplyOneOf(int op, CalcValue<T>& left,
                                                     const CalcValue<T>& right) {
    FailureKind refusal = FailureKind::None;
    static_cast<void>(
        ((op == kOperators && (refusal = value_arithmetic::Apply(kOperators, left, right), true)) ||
         ...));
    return refusal;
}

// The sum level's operators: '+' and '-' share one path, the shifts follow.
struct SumOperators {
    template <typename T>
    [[gnu::always_inline]] static FailureKind Apply(int op, CalcValue<T>& left,
                                                    const CalcValue<T>& right) {
        if (op == '+' || op == '-') {
            value_arithmetic::AddOrSubtract(op == '-', left, right);
            return FailureKind::None;
        }
        return ApplyOneOf<TOKEN_SHL, TOKEN_SHR>(op, left, right);
    }
};

template <int... kOperators> struct OneOf {
    template <typename T>
    [[gnu::always_inline]] static FailureKind Apply(int op, CalcValue<T>& left,
                                                    const CalcValue<T>& right) {
        return ApplyOneOf<kOperators...>(op, left, right);
    }
};

// The level's pending operator, if any, applied to `value`, its right operand; then `token`
// waits in its place when it is an operator of the level. True when `token` was taken so; the
// value is then the pending left operand. `refusal` receives the arithmetic's error.
template <int kLevel, typename Operators, typename T>
[[gnu::always_inline]] inline bool ApplyLevel(PendingLevel<T>& level, int token, int tokenLevel,
                                              CalcValue<T>& value, FailureKind& refusal) {
    if (level.op != kNoOperator) {
        refusal = Operators::Apply(level.op, level.left, value);
        if (tokenLevel == kLevel) {
            level.op = token; // the result is the left operand already
            return true;
        }
        level.op = kNoOperator;
        Assign(value, level.left);
        return false;
    }
    if (tokenLevel == kLevel) {
        level.op = token;
        Assign(level.left, value);
        return true;
    }
    return false;
}

constexpr char kCloseBracket = ')'; // the detail of the missing-bracket error, which borrows it

} // namespace

template <typename T>
ExprFailure OnePassEvaluator<T>::Evaluate(std::string_view text, CalcValue<T>& result) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // Literals, names, shifts and errors are read by the scanner; operators of one byte,
    // brackets and blanks here.
    ExprScanner<T> scanner(p, end);
    PendingStack<OpenRun<T>, 8> openMemory;
    OpenRun<T>* opens = openMemory.Bottom(); // one past the innermost run
    PendingLevels<T> pending;                // of the innermost text
    std::size_t depth = 0;                   // the '(' open around the cursor
    const char* outermost = nullptr;         // the first of them
    bool behindOpen = false;                 // the token last read was a '('
    CalcValue<T> value;
    ExprFailure failure;
    // "(" expression ")": its text is one of its own, with nothing pending yet. The prefixes
    // are those before it, or null.
    const auto openPair = [&](const char* open, const PrefixChain<T>* prefixed) {
        if (depth++ == 0) {
            outermost = open;
        }
        if (behindOpen && prefixed == nullptr) {
            ++opens[-1].count;
        } else {
            opens = openMemory.Reserve(opens, 1);
            if (prefixed != nullptr) {
                opens->prefixes = *prefixed;
            } else {
                std::construct_at(&opens->prefixes);
            }
            opens->count = 1;
            Assign(opens->around, pending);
            ++opens;
            pending.product.op = kNoOperator;
            pending.sum.op = kNoOperator;
            pending.low.op = kNoOperator;
        }
        behindOpen = true;
    };
    for (;;) {
        // unary = { "+" | "-" | "~" } ( integer | real | "(" expression ")" )
        char c = p != end ? *p : '\0'; // the text holds no NUL
        if (!IsDigit(c) && char_class::Is(c, char_class::kBlank)) {
            while (p != end && char_class::Is(*p, char_class::kBlank)) {
                ++p;
            }
            c = p != end ? *p : '\0';
        }
        if (IsDigit(c)) {
            // read into a value of its own, which the scanner sees: the operand stays apart
            CalcValue<T> literal;
            p = scanner.ScanLiteral(p, literal);
            if (p == nullptr) {
                failure = ExprFailure{FailureKind::Syntax, {}};
                break;
            }
            Assign(value, literal);
        } else {
            if (c == '(') {
                openPair(p++, nullptr);
                continue;
            }
            // prefixes, or what the scanner reads: the end, a name, an error
            scanner.SkipTo(p);
            int token = scanner.Peek();
            PrefixChain<T> prefixes;
            const bool prefixed = IsPrefixOperator(token);
            if (prefixed) {
                prefixes.Add(token);
                scanner.Advance();
                scanner.TakePrefixRun([&prefixes](int op) { prefixes.Add(op); });
                token = scanner.Peek();
            }
            p = scanner.Position();
            if (token == '(') {
                openPair(p - 1, prefixed ? &prefixes : nullptr);
                continue;
            }
            if (token == TOKEN_INTEGER) {
                value.SetInteger(scanner.IntegerLiteral());
            } else if (token == TOKEN_REAL) {
                value.SetReal(scanner.RealLiteral());
            } else {
                failure =
                    scanner.Failed() ? scanner.Failure() : ExprFailure{FailureKind::Syntax, {}};
                break;
            }
            prefixes.ApplyTo(value);
        }
        behindOpen = false;
        // The token behind a whole operand is read before any operator the operand completes
        // is applied; then the pending operators that bind at least as tightly as the token
        // are applied, the tightest first.
        for (;;) {
            int token = p != end ? kBehindOperand[static_cast<unsigned char>(*p)] : TOKEN_END;
            if (token == kBlankByte) {
                while (p != end && char_class::Is(*p, char_class::kBlank)) {
                    ++p;
                }
                token = p != end ? kBehindOperand[static_cast<unsigned char>(*p)] : TOKEN_END;
            }
            if (token > 0) {
                ++p;
            } else if (token < 0) {
                scanner.SkipTo(p);
                token = scanner.Peek();
                p = scanner.Position();
                if (scanner.Failed()) {
                    failure = scanner.Failure();
                    break;
                }
            }
            // product = factor { ("*" | "/" | "%") factor }
            const int level = kLevelOf[static_cast<std::size_t>(token)];
            if (ApplyLevel<3, OneOf<'*', '/', '%'>>(pending.product, token, level, value,
                                                    failure.kind) ||
                failure.Failed()) {
                break;
            }
            // sum = product { ("+" | "-" | "<<" | ">>") product }
            if (ApplyLevel<2, SumOperators>(pending.sum, token, level, value, failure.kind)) {
                break;
            }
            // expression = sum { ("&" | "|" | "^" | "xor") sum } end
            if (ApplyLevel<1, OneOf<'&', '|', '^', TOKEN_XOR>>(pending.low, token, level, value,
                                                               failure.kind)) {
                break;
            }
            if (token == ')' && depth > 0) {
                // the ")" of "(" expression ")"
                --depth;
                OpenRun<T>& run = opens[-1];
                if (--run.count == 0) {
                    run.prefixes.ApplyTo(value);
                    Assign(pending, run.around);
                    --opens;
                }
                continue;
            }
            if (token == TOKEN_END && depth == 0) {
                Assign(result, value);
                return failure;
            }
            // the end inside a pair, a ')' outside one, a token where an operator belongs
            failure = ExprFailure{FailureKind::Syntax, {}};
            break;
        }
        if (failure.Failed()) {
            break;
        }
    }
    // A pair's text is read before its ')' is looked for: when an outermost '(' has none, that
    // is the error, whatever failed inside.
    if (depth > 0 && scanner.MatchingClose(outermost + 1, '(', kCloseBracket) == nullptr) {
        return ExprScanner<T>::MissingBracket(kCloseBracket);
    }
    return failure;
}

template class OnePassEvaluator<std::int32_t>;
template class OnePassEvaluator<std::int64_t>;
