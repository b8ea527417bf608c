#pragma once

#include "engine/BracketPlan.h"
#include "engine/CalcValue.h"
#include "engine/CharClass.h"
#include "engine/ExprErr.h"

#include <charconv>
#include <cstddef>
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

// Reads the tokens of one text: the whole expression or the inside of one pair of brackets.
// The text is borrowed and ends at `end` (it holds no NUL). Integer literals have the width of T.
template <typename T> class ExprScanner {
public:
    ExprScanner(const char* begin, const char* end) : m_pCursor(begin), m_pEnd(end) {}
    explicit ExprScanner(const char* text) : ExprScanner(text, text + std::strlen(text)) {}

    // The bracketed texts inside this text, already evaluated: the records of `plan` from
    // `firstChild` on belong to the brackets directly inside this text, in their order.
    ExprScanner(const char* begin, const char* end, const BracketPlan<T>& plan,
                std::size_t firstChild)
        : m_pCursor(begin), m_pEnd(end), m_pPlan(&plan), m_nNextChild(firstChild) {}

    int Peek() {
        if (m_nToken == TOKEN_NONE) {
            m_nToken = ReadToken();
        }
        return m_nToken;
    }
    void Advance() { m_nToken = TOKEN_NONE; }

    T IntegerLiteral() const { return m_nInteger; }
    double RealLiteral() const { return m_dReal; }
    std::string_view Identifier() const { return m_strIdentifier; }

    // Called right behind a '(' token: moves behind its matching ')' and yields the value of the
    // text between them. The missing-bracket error comes first.
    //
    // Reaching a pair whose text failed ends this text's evaluation with that failure; rather
    // than unwinding, which would cost a throw for every level of a deep nesting, the pair
    // yields a stand-in value and the text ends right behind it, so the evaluation runs out at
    // once. The evaluator then asks FailedChild() and takes the pair's error as this text's.
    void ReadBracketed(CalcValue<T>& value) {
        const char* const open = m_pCursor - 1;
        const auto* bracket = m_pPlan != nullptr ? m_pPlan->Find(m_nNextChild, open) : nullptr;
        if (bracket == nullptr) {
            RaiseMissingBracket(')');
        }
        if (bracket->error) {
            m_nFailedChild = m_nNextChild;
            m_pCursor = m_pEnd;
            value.SetInteger(1);
            return;
        }
        ++m_nNextChild;
        m_pCursor = bracket->close + 1;
        value = bracket->value;
    }

    // The record of the failed pair that this text reached, if it reached one.
    bool ReachedFailedChild() const { return m_nFailedChild != kNoChild; }
    std::size_t FailedChild() const { return m_nFailedChild; }

    // The text from the cursor up to the `close` that matches an `open` already read, copied as
    // it stands; the cursor moves behind that `close`. The evaluator itself reads brackets
    // through the plan above; this is the plain form of the same reading.
    void ReadBracketed(char open, char close, std::string& out) {
        out.clear();
        std::size_t depth = 1;
        for (;;) {
            if (AtEnd(m_pCursor)) {
                RaiseMissingBracket(close);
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

    static bool IsDigit(char c) { return char_class::Is(c, char_class::kDigit); }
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

    [[noreturn]] static void RaiseMissingBracket(char close) {
        std::string message = kMissingBracketFormat;
        message.replace(message.find("%c"), 2, 1, close);
        throw ExprErr(std::move(message));
    }

    bool AtEnd(const char* p) const { return p == m_pEnd; }

    int ReadToken() {
        const char* p = m_pCursor;
        while (!AtEnd(p) && char_class::Is(*p, char_class::kBlank)) {
            ++p;
        }
        m_pCursor = p;
        if (AtEnd(p)) {
            return TOKEN_END; // the cursor stays, so every later read gives the end again
        }
        const char c = *p;
        if (IsDigit(c)) {
            return ReadDecimalOrNumber();
        }
        if (char_class::Is(c, char_class::kWordStart)) {
            return ReadIdentifier();
        }
        m_pCursor = ++p;
        if (c == '<' || c == '>') {
            if (AtEnd(p) || *p != c) {
                throw ExprErr();
            }
            m_pCursor = ++p;
            return c == '<' ? TOKEN_SHL : TOKEN_SHR;
        }
        return static_cast<unsigned char>(c);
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
        throw ExprErr("Unknown Identifier: " + std::string(m_strIdentifier));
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
        const char* p = m_pCursor;
        Unsigned value = 0;
        do {
            value = static_cast<Unsigned>(value * 10u + static_cast<unsigned>(*p - '0'));
            ++p;
        } while (!AtEnd(p) && IsDigit(*p));
        if (!AtEnd(p) && char_class::Is(*p, char_class::kNumberTail)) {
            return ReadNumber();
        }
        m_nInteger = static_cast<T>(value);
        m_pCursor = p;
        return TOKEN_INTEGER;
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
                throw ExprErr();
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
            const char* fraction = runEnd + 1;
            if (AtEnd(fraction) || !IsDigit(*fraction)) {
                throw ExprErr();
            }
            while (!AtEnd(fraction) && IsDigit(*fraction)) {
                ++fraction;
            }
            m_dReal = ParseReal(start, runEnd, fraction);
            m_pCursor = fraction;
            return TOKEN_REAL;
        }
        if (!AtEnd(runEnd) && (*runEnd == 'h' || *runEnd == 'H')) {
            m_nInteger = Accumulate(start, runEnd, 16);
            m_pCursor = runEnd + 1;
            return TOKEN_INTEGER;
        }
        if (hasLetter) {
            throw ExprErr();
        }
        m_nInteger = Accumulate(start, runEnd, 10);
        m_pCursor = runEnd;
        return TOKEN_INTEGER;
    }

    // The nearest double, with '.' whatever the locale. Out of range means beyond the largest
    // double when the whole part is not zero, else below the smallest.
    // from_chars, not strtod: strtod reads on into an exponent and needs a NUL behind the number.
    static double ParseReal(const char* start, const char* point, const char* end) {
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
    const BracketPlan<T>* m_pPlan = nullptr;
    std::size_t m_nNextChild = 0;
    static constexpr std::size_t kNoChild = static_cast<std::size_t>(-1);
    std::size_t m_nFailedChild = kNoChild;
};
