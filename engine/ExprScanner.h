#pragma once

#include "engine/BracketPlan.h"
#include "engine/CalcValue.h"
#include "engine/CharClass.h"
#include "engine/ExprErr.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

inline constexpr int TOKEN_NONE = -1;
inline constexpr int TOKEN_END = 0;
inline constexpr int TOKEN_INTEGER = 256;
inline constexpr int TOKEN_REAL = 257;
inline constexpr int TOKEN_XOR = 258;
inline constexpr int TOKEN_SHL = 259;
inline constexpr int TOKEN_SHR = 260;

inline constexpr const char* kMissingBracketFormat = "缺少'%c'";
inline constexpr const char* kMissingCloseMessage = "缺少')'"; // the format with ')'


// Reads the tokens of one text: the whole expression or the inside of one pair of brackets.
// The text is borrowed and ends at `end` (it holds no NUL). Integer literals have the width of T.
//
// The scanner also holds the outcome of a failure. The first error of a text is recorded here
// and from then on the text reads as ended, so every parse level returns at once and the one
// ExprErr of the evaluation is thrown by whoever started it, a frame or two away from where it
// is caught, instead of unwinding the whole descent.
//
// Brackets are read in one of two ways. Inline, the evaluator descends into a pair where it
// meets its '(' and the pair's ')' ends the inner text; which '(' lacks its ')' is worked out
// only when a failure happens inside a pair, since that is the one time it changes the
// outcome. With a plan (deep texts), every pair has been evaluated beforehand.
template <typename T> class ExprScanner {
public:
    ExprScanner(const char* begin, const char* end) : m_pCursor(begin), m_pEnd(end) {}
    explicit ExprScanner(const char* text) : ExprScanner(text, text + std::strlen(text)) {}

    // The bracketed texts inside this text, already evaluated: the records of `plan` from
    // `firstChild` on belong to the brackets directly inside this text, in their order.
    ExprScanner(const char* begin, const char* end, BracketPlan<T>& plan, std::size_t firstChild)
        : m_pCursor(begin), m_pEnd(end), m_pPlan(&plan), m_nNextChild(firstChild) {}

    int Peek() {
        if (m_nToken == TOKEN_NONE) {
            m_nToken = ReadToken();
        }
        return m_nToken;
    }
    void Advance() { m_nToken = TOKEN_NONE; }

    // With a binary operator held whose operand is a plain decimal integer followed by another
    // operator of one byte, a ')' or the end: consumes the operator and the integer, holds the
    // token after it and yields the integer, in one step. Otherwise nothing changes and the
    // tokens are read one by one. Nothing read here can fail.
    bool TakeIntegerOperand(T& literal) {
        const char* p = m_pCursor;
        while (!AtEnd(p) && char_class::Is(*p, char_class::kBlank)) {
            ++p;
        }
        if (AtEnd(p) || !IsDigit(*p)) {
            return false;
        }
        const char* const start = p;
        Unsigned value = 0;
        p = ScanDecimalDigits(p, value);
        if (!AtEnd(p) && char_class::Is(*p, char_class::kNumberTail)) {
            p = ScanHexInteger(start, value);
            if (p == nullptr) {
                return false;
            }
        }
        while (!AtEnd(p) && char_class::Is(*p, char_class::kBlank)) {
            ++p;
        }
        int next = TOKEN_END;
        if (!AtEnd(p)) {
            next = static_cast<unsigned char>(*p);
            if (next != '+' && next != '-' && next != '*' && next != '/' && next != '%' &&
                next != ')' && next != '&' && next != '|' && next != '^') {
                return false; // a hex or real literal, a name, a shift...: one by one
            }
            ++p;
        }
        literal = static_cast<T>(value);
        m_pCursor = p;
        m_nToken = next;
        return true;
    }

    T IntegerLiteral() const { return m_nInteger; }
    double RealLiteral() const { return m_dReal; }
    std::string_view Identifier() const { return m_strIdentifier; }

    // Records the error of this text unless one came before it; a null message is "Expression
    // Error". Inside an inline pair whose outermost '(' has no ')', the missing bracket is the
    // error: evaluating would never have begun inside it.
    void Fail(const char* message = nullptr, std::string_view detail = {}) {
        if (!Failed()) {
            RecordFailure(message, detail);
        }
    }
    // The error of a text inside this one, taken as this text's.
    void Fail(const ExprFailure& failure) {
        if (!Failed()) {
            m_failure = failure;
            EndText();
        }
    }
    bool Failed() const { return m_failure.failed; }
    const ExprFailure& Failure() const { return m_failure; }

    bool UsesPlan() const { return m_pPlan != nullptr; }

    // Whether the evaluator reading this text is TCalcExpr itself, whose operations it may then
    // take together where that saves calls; a class derived from it is called slot by slot.
    void SetOwnOperations(bool own) { m_bOwnOperations = own; }
    bool OwnOperations() const { return m_bOwnOperations; }

    // Inline reading: the '(' just read opens a pair, and the ')' that ends its text closes it.
    void OpenBracket() {
        if (m_nDepth++ == 0) {
            m_pOutermostOpen = m_pCursor - 1;
        }
    }
    void CloseBracket() {
        --m_nDepth;
        if (Peek() == ')') {
            Advance();
        }
    }
    // Inside an inline pair, where a ')' ends the text.
    bool InBracket() const { return m_nDepth > 0; }

    // Reading with a plan, right behind a '(' token: moves behind its matching ')' and yields
    // the value of the text between them. The missing-bracket error comes first. A pair whose
    // text failed makes its error this text's.
    void ReadBracketed(CalcValue<T>& value) {
        const char* const open = m_pCursor - 1;
        auto* const bracket = m_pPlan->Find(m_nNextChild, open);
        value.SetInteger(1); // what a failed pair stands for, so the evaluation runs out cleanly
        if (bracket == nullptr) {
            Fail(kMissingCloseMessage);
        } else if (bracket->failure.failed) {
            Fail(bracket->failure);
        } else {
            ++m_nNextChild;
            m_pCursor = bracket->close + 1;
            value = bracket->value;
        }
    }

    // The text from the cursor up to the `close` that matches an `open` already read, copied as
    // it stands; the cursor moves behind that `close`. Raises ExprErr when there is none. The
    // evaluator reads brackets inline or through a plan; this is the plain form of the reading.
    void ReadBracketed(char open, char close, std::string& out) {
        out.clear();
        std::size_t depth = 1;
        for (;;) {
            if (AtEnd(m_pCursor)) {
                throw ExprErr(MissingBracketMessage(close));
            }
            const char c = *m_pCursor;
            if (c == open) {
                ++depth;
            } else if (c == close && --depth == 0) {
                ++m_pCursor;
                return;
            }
            out.push_back(c);
            ++m_pCursor;
        }
    }

private:
    using Unsigned = std::make_unsigned_t<T>;

    static bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
    static bool IsHexLetter(char c) { return char_class::Is(c, char_class::kHexLetter); }
    static bool IsHexDigit(char c) {
        return char_class::Is(c, char_class::kDigit | char_class::kHexLetter);
    }
    static unsigned HexValue(char c) {
        if (IsDigit(c)) {
            return static_cast<unsigned>(c - '0');
        }
        return static_cast<unsigned>((c | 0x20) - 'a' + 10);
    }

    static std::string MissingBracketMessage(char close) {
        std::string message = kMissingBracketFormat;
        message.replace(message.find("%c"), 2, 1, close);
        return message;
    }

    bool AtEnd(const char* p) const { return p == m_pEnd; }

    [[gnu::noinline]] void RecordFailure(const char* message, std::string_view detail) {
        if (m_nDepth > 0 && !HasClose(m_pOutermostOpen)) {
            message = kMissingCloseMessage;
            detail = {};
        }
        m_failure = ExprFailure{true, message, detail};
        EndText();
    }

    // Nothing more is read after a failure.
    void EndText() {
        m_pCursor = m_pEnd;
        m_nToken = TOKEN_END;
    }
    int FailToken(const char* message = nullptr) {
        Fail(message);
        return TOKEN_END;
    }

    // Whether the '(' at `open` has its ')' before the end of the text.
    bool HasClose(const char* open) const {
        std::size_t depth = 0;
        for (const char* p = open; p != m_pEnd; ++p) {
            if (*p == '(') {
                ++depth;
            } else if (*p == ')' && --depth == 0) {
                return true;
            }
        }
        return false;
    }

    int ReadToken() {
        const char* p = m_pCursor;
        for (;; ++p) {
            if (AtEnd(p)) {
                m_pCursor = p;
                return TOKEN_END; // the cursor stays, so every later read gives the end again
            }
            if (IsDigit(*p)) {
                m_pCursor = p;
                return ReadDecimalOrNumber();
            }
            const unsigned char classes = char_class::kTable[static_cast<unsigned char>(*p)];
            // Operators and brackets, the commonest tokens after literals, are the byte itself.
            constexpr unsigned char kLonger =
                char_class::kWordStart | char_class::kBlank | char_class::kShift;
            if ((classes & kLonger) == 0) {
                m_pCursor = p + 1;
                return static_cast<unsigned char>(*p);
            }
            if ((classes & char_class::kBlank) == 0) {
                break;
            }
        }
        m_pCursor = p;
        const char c = *p;
        if (char_class::Is(c, char_class::kWordStart)) {
            return ReadIdentifier();
        }
        // < or >: only doubled they are a token
        m_pCursor = ++p;
        if (AtEnd(p) || *p != c) {
            return FailToken();
        }
        m_pCursor = ++p;
        return c == '<' ? TOKEN_SHL : TOKEN_SHR;
    }

    // Rare paths are kept out of line, so the common token read stays small.
    [[gnu::noinline]] int ReadIdentifier() {
        const char* const start = m_pCursor;
        while (!AtEnd(m_pCursor) && char_class::Is(*m_pCursor, char_class::kWord)) {
            ++m_pCursor;
        }
        m_strIdentifier = std::string_view(start, static_cast<std::size_t>(m_pCursor - start));
        if (m_strIdentifier.size() == 3 && (m_strIdentifier[0] | 0x20) == 'x' &&
            (m_strIdentifier[1] | 0x20) == 'o' && (m_strIdentifier[2] | 0x20) == 'r') {
            return TOKEN_XOR;
        }
        Fail("Unknown Identifier: ", m_strIdentifier);
        return TOKEN_END;
    }

    // The literal is taken modulo 2 to the width, digit by digit, like an unchecked accumulation.
    T Accumulate(const char* from, const char* to, unsigned base) const {
        Unsigned value = 0;
        for (const char* p = from; p != to; ++p) {
            value = static_cast<Unsigned>(value * base + HexValue(*p));
        }
        return static_cast<T>(value);
    }

    // Most literals are plain decimal integers: those are read in one pass here, and anything
    // that a hex digit, 'h', 'x' or '.' might continue goes the general way from the start.
    int ReadDecimalOrNumber() {
        Unsigned value = 0;
        const char* p = ScanDecimalDigits(m_pCursor, value);
        if (!AtEnd(p) && char_class::Is(*p, char_class::kNumberTail)) {
            if (*p == '.') {
                return ReadReal(p);
            }
            p = ScanHexInteger(m_pCursor, value);
            if (p == nullptr) {
                return ReadNumber(); // what else the run may be, or why it is none
            }
        }
        m_nInteger = static_cast<T>(value);
        m_pCursor = p;
        return TOKEN_INTEGER;
    }

    // The run of decimal digits from `p`, a digit, with its value taken modulo 2 to the width;
    // returns where the run ends.
    const char* ScanDecimalDigits(const char* p, Unsigned& value) const {
        value = 0;
        do {
            value = static_cast<Unsigned>(value * 10u + static_cast<unsigned>(*p - '0'));
            ++p;
        } while (!AtEnd(p) && IsDigit(*p));
        return p;
    }

    // A hexadecimal integer literal at `start` (a decimal digit) in either form, 0x1F or 1Fh:
    // its end, with its value; null when the text there is no such literal, whole and valid.
    [[gnu::noinline]] const char* ScanHexInteger(const char* start, Unsigned& value) const {
        const bool prefixed =
            *start == '0' && !AtEnd(start + 1) && (start[1] == 'x' || start[1] == 'X');
        const char* const digits = prefixed ? start + 2 : start;
        const char* p = digits;
        value = 0;
        while (!AtEnd(p) && IsHexDigit(*p)) {
            value = static_cast<Unsigned>(value * 16u + HexValue(*p));
            ++p;
        }
        if (prefixed) {
            return p != digits ? p : nullptr;
        }
        return !AtEnd(p) && (*p == 'h' || *p == 'H') ? p + 1 : nullptr;
    }

    // A run of decimal digits ends at `point`, a '.': the literal is a real.
    [[gnu::noinline]] int ReadReal(const char* point) {
        const char* const fraction = point + 1;
        const char* end = fraction;
        while (!AtEnd(end) && IsDigit(*end)) {
            ++end;
        }
        if (end == fraction) {
            return FailToken();
        }
        m_dReal = ParseReal(m_pCursor, point, end);
        m_pCursor = end;
        return TOKEN_REAL;
    }

    [[gnu::noinline]] int ReadNumber() {
        const char* const start = m_pCursor;
        if (*start == '0' && !AtEnd(start + 1) && (start[1] == 'x' || start[1] == 'X')) {
            const char* digits = start + 2;
            const char* p = digits;
            while (!AtEnd(p) && IsHexDigit(*p)) {
                ++p;
            }
            if (p == digits) {
                return FailToken();
            }
            m_nInteger = Accumulate(digits, p, 16);
            m_pCursor = p;
            return TOKEN_INTEGER;
        }

        const char* runEnd = start;
        bool hasLetter = false;
        while (!AtEnd(runEnd) && IsHexDigit(*runEnd)) {
            hasLetter = hasLetter || IsHexLetter(*runEnd);
            ++runEnd;
        }
        if (!hasLetter && !AtEnd(runEnd) && *runEnd == '.') {
            return ReadReal(runEnd);
        }
        if (!AtEnd(runEnd) && (*runEnd == 'h' || *runEnd == 'H')) {
            m_nInteger = Accumulate(start, runEnd, 16);
            m_pCursor = runEnd + 1;
            return TOKEN_INTEGER;
        }
        if (hasLetter) {
            return FailToken();
        }
        m_nInteger = Accumulate(start, runEnd, 10);
        m_pCursor = runEnd;
        return TOKEN_INTEGER;
    }

    // The nearest double, with '.' whatever the locale. With at most 15 digits and 22 decimals
    // both the digits as an integer and the power of ten are exact doubles, so one division,
    // rounded as IEEE 754 rounds, gives the nearest; longer literals go to from_chars. Out of
    // range means beyond the largest double when the whole part is not zero, else below the
    // smallest.
    // from_chars, not strtod: strtod reads on into an exponent and needs a NUL behind the number.
    static double ParseReal(const char* start, const char* point, const char* end) {
        constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const std::ptrdiff_t decimals = end - point - 1;
        if ((point - start) + decimals <= 15) {
            std::uint64_t digits = 0;
            for (const char* p = start; p != end; ++p) {
                if (p != point) {
                    digits = digits * 10 + static_cast<unsigned>(*p - '0');
                }
            }
            return static_cast<double>(digits) / kPowersOfTen[decimals];
        }
        double value = 0.0;
        const auto result = std::from_chars(start, end, value, std::chars_format::fixed);
        if (result.ec == std::errc::result_out_of_range) {
            const bool wholePartNonZero =
                std::string_view(start, static_cast<std::size_t>(point - start))
                    .find_first_not_of('0') != std::string_view::npos;
            return wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return value;
    }

    const char* m_pCursor;
    const char* m_pEnd;
    int m_nToken = TOKEN_NONE;
    std::string_view m_strIdentifier; // a piece of the borrowed text
    T m_nInteger = 0;
    double m_dReal = 0.0;
    BracketPlan<T>* m_pPlan = nullptr;
    std::size_t m_nNextChild = 0;
    std::size_t m_nDepth = 0;                // inline pairs open around the cursor
    const char* m_pOutermostOpen = nullptr;  // the '(' of the outermost of them
    ExprFailure m_failure;
    bool m_bOwnOperations = false;
};
