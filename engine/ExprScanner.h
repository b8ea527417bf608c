#pragma once

#include "engine/CalcValue.h"
#include "engine/CharClass.h"
#include "engine/ExprErr.h"
#include "engine/Tokens.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// Reads the tokens of one text: the whole expression or the inside of one pair of brackets.
// The text is borrowed and ends at `end` (it holds no NUL). Integer literals have the width of T.
//
// The scanner also holds the outcome of a failure. The first error of a text is recorded here
// and from then on the text reads as ended, so every parse level returns at once and the one
// ExprErr of the evaluation is thrown by whoever started it, a frame or two away from where it
// is caught, instead of unwinding the whole descent.
template <typename T> class ExprScanner {
public:
    ExprScanner(const char* begin, const char* end) : m_cursor(begin), m_end(end) {}
    explicit ExprScanner(const char* text) : ExprScanner(text, text + std::strlen(text)) {}

    int Peek() {
        if (m_token == TOKEN_NONE) {
            m_token = ReadToken();
        }
        return m_token;
    }
    void Advance() { m_token = TOKEN_NONE; }

    // The number literal at `p`, a decimal digit, in `number`: returns its end, or null when the
    // text at `p` is no literal (the token then fails as a syntax error). Reads nothing else.
    const char* ScanLiteral(const char* p, CalcValue<T>& number) const {
        return ScanNumber(p, number);
    }

    // With no token held: consumes the prefix operators ('+', '-', '~') from the cursor on, and
    // the blanks among them, handing each operator to `take` in turn; what follows is read as
    // usual. The same as peeking and advancing over them one by one, in one pass over the bytes
    // (a run of prefixes is single bytes, and nothing in it can fail).
    template <typename Take> void TakePrefixRun(Take take) {
        const char* p = m_cursor;
        for (; !AtEnd(p); ++p) {
            const char c = *p;
            if (c == '+' || c == '-' || c == '~') {
                take(c);
            } else if (!char_class::Is(c, char_class::kBlank)) {
                break;
            }
        }
        m_cursor = p;
    }

    T IntegerLiteral() const { return m_integer; }
    double RealLiteral() const { return m_real; }
    std::string_view Identifier() const { return m_identifier; }

    // Where the next token is read from: right behind the token last consumed.
    const char* Position() const { return m_cursor; }

    // Records the error of this text unless one came before it, with its detail (see
    // ExprFailure).
    void Fail(FailureKind kind = FailureKind::Syntax, std::string_view detail = {}) {
        Fail(ExprFailure{kind, detail});
    }
    void Fail(const ExprFailure& failure) {
        if (!Failed()) {
            FailInstead(failure);
        }
    }
    // Records the error of this text in place of any earlier one.
    void FailInstead(const ExprFailure& failure) {
        m_failure = failure;
        EndText();
    }
    bool Failed() const { return m_failure.Failed(); }
    const ExprFailure& Failure() const { return m_failure; }

    // The error of a pair whose `close` is missing. It borrows `close`.
    static ExprFailure MissingBracket(const char& close) {
        return ExprFailure{FailureKind::MissingBracket, std::string_view(&close, 1)};
    }

    // The `close` that matches an `open` standing right before `from`, or null when the text
    // ends first: the one rule of a missing bracket.
    const char* MatchingClose(const char* from, char open, char close) const {
        std::size_t depth = 1;
        for (const char* p = from; p != m_end; ++p) {
            if (*p == open) {
                ++depth;
            } else if (*p == close && --depth == 0) {
                return p;
            }
        }
        return nullptr;
    }

    // Reading goes on at `position`, behind text read some other way (a bracketed text whose
    // value is known).
    void SkipTo(const char* position) {
        m_cursor = position;
        m_token = TOKEN_NONE;
    }

private:
    using Unsigned = std::make_unsigned_t<T>;

    static bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
    // The value of each hexadecimal digit, and kNoHexDigit for every other byte: one look-up
    // instead of a test whether the digit is a letter, which a mix of both keeps unforeseeable.
    static constexpr unsigned char kNoHexDigit = 16;
    static constexpr std::array<unsigned char, 256> kHexValues = [] {
        std::array<unsigned char, 256> values{};
        values.fill(kNoHexDigit);
        for (int c = '0'; c <= '9'; ++c) {
            values[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - '0');
        }
        for (int c = 'a'; c <= 'f'; ++c) {
            values[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 'a' + 10);
            values[static_cast<std::size_t>(c - 'a' + 'A')] =
                static_cast<unsigned char>(c - 'a' + 10);
        }
        return values;
    }();

    bool AtEnd(const char* p) const { return p == m_end; }

    // Nothing more is read after a failure.
    void EndText() {
        m_cursor = m_end;
        m_token = TOKEN_END;
    }
    int FailToken(FailureKind kind = FailureKind::Syntax, std::string_view detail = {}) {
        Fail(kind, detail);
        return TOKEN_END;
    }

    int ReadToken() {
        const char* p = m_cursor;
        for (;; ++p) {
            if (AtEnd(p)) {
                m_cursor = p;
                return TOKEN_END; // the cursor stays, so every later read gives the end again
            }
            if (IsDigit(*p)) {
                m_cursor = p;
                return ReadNumber();
            }
            const unsigned char classes = char_class::kTable[static_cast<unsigned char>(*p)];
            // Operators and brackets, the commonest tokens after literals, are the byte itself.
            constexpr unsigned char kLonger =
                char_class::kWordStart | char_class::kBlank | char_class::kShift;
            if ((classes & kLonger) == 0) {
                m_cursor = p + 1;
                return static_cast<unsigned char>(*p);
            }
            if ((classes & char_class::kBlank) == 0) {
                break;
            }
        }
        m_cursor = p;
        const char c = *p;
        if (char_class::Is(c, char_class::kWordStart)) {
            return ReadIdentifier();
        }
        // < or >: only doubled they are a token
        m_cursor = ++p;
        if (AtEnd(p) || *p != c) {
            return FailToken();
        }
        m_cursor = ++p;
        return c == '<' ? TOKEN_SHL : TOKEN_SHR;
    }

    // Rare paths are kept out of line, so the common token read stays small.
    [[gnu::noinline]] int ReadIdentifier() {
        const char* const start = m_cursor;
        while (!AtEnd(m_cursor) && char_class::Is(*m_cursor, char_class::kWord)) {
            ++m_cursor;
        }
        m_identifier = std::string_view(start, static_cast<std::size_t>(m_cursor - start));
        if (m_identifier.size() == 3 && (m_identifier[0] | 0x20) == 'x' &&
            (m_identifier[1] | 0x20) == 'o' && (m_identifier[2] | 0x20) == 'r') {
            return TOKEN_XOR;
        }
        return FailToken(FailureKind::UnknownIdentifier, m_identifier);
    }

    // A literal at the cursor, a decimal digit.
    int ReadNumber() {
        CalcValue<T> number;
        const char* const end = ScanNumber(m_cursor, number);
        if (end == nullptr) {
            return FailToken();
        }
        m_cursor = end;
        if (number.IsReal()) {
            m_real = number.dValue;
            return TOKEN_REAL;
        }
        m_integer = number.nValue;
        return TOKEN_INTEGER;
    }

    // The one reading of a number literal, at `p`, a decimal digit, in one pass over its digits:
    // decimal digits, hexadecimal ones as 0x1F or 1Fh, or a real, decimal digits, a '.' and
    // more digits. An integer's value is taken modulo 2 to the width, digit by digit, like an
    // unchecked accumulation (modulo 2^64 first, which 2 to the width divides). Returns the
    // literal's end, or null when the text at `p` is no literal (a point without digits behind
    // it, digits and letters that make no literal). Most literals are plain decimal integers,
    // read in this first loop.
    const char* ScanNumber(const char* p, CalcValue<T>& number) const {
        const char* const start = p;
        std::uint64_t digits = 0;
        do {
            digits = digits * 10u + static_cast<unsigned>(*p - '0');
            ++p;
        } while (!AtEnd(p) && IsDigit(*p));
        if (AtEnd(p) || !char_class::Is(*p, char_class::kNumberTail)) {
            number.SetInteger(static_cast<T>(static_cast<Unsigned>(digits)));
            return p;
        }
        if (*p == '.') {
            const RealRead real = ScanRealFraction(start, p, digits);
            if (real.end != nullptr) {
                number.SetReal(real.value);
            }
            return real.end;
        }
        Unsigned value = static_cast<Unsigned>(digits);
        p = ScanHexInteger(start, p, value);
        number.SetInteger(static_cast<T>(value));
        return p;
    }

    // The decimal run [start, p) goes on with a hex letter, 'h' or 'x' at `p`; `value` holds
    // the run's decimal value.
    [[gnu::noinline]] const char* ScanHexInteger(const char* start, const char* p,
                                                 Unsigned& value) const {
        if (*p == 'x' || *p == 'X') {
            if (p != start + 1 || *start != '0') {
                return p; // a decimal integer; the x begins a name
            }
            const char* const digits = p + 1;
            p = ScanHexDigits(digits, value);
            return p != digits ? p : nullptr;
        }
        p = ScanHexDigits(start, value);
        return !AtEnd(p) && (*p == 'h' || *p == 'H') ? p + 1 : nullptr;
    }

    const char* ScanHexDigits(const char* p, Unsigned& value) const {
        value = 0;
        for (; !AtEnd(p); ++p) {
            const unsigned digit = kHexValues[static_cast<unsigned char>(*p)];
            if (digit == kNoHexDigit) {
                break;
            }
            value = static_cast<Unsigned>(value * 16u + digit);
        }
        return p;
    }

    // A real literal's end (null when it is none) and its value: returned in two registers,
    // so that the caller's value is not written here and read back there.
    struct RealRead {
        const char* end;
        double value;
    };

    // The decimal run [start, point) ends at a '.': a real when digits follow. `digits` holds
    // the run's value, and the fraction's digits are taken into it on the way.
    [[gnu::noinline]] RealRead ScanRealFraction(const char* start, const char* point,
                                                std::uint64_t digits) const {
        const char* end = point + 1;
        while (!AtEnd(end) && IsDigit(*end)) {
            digits = digits * 10u + static_cast<unsigned>(*end - '0');
            ++end;
        }
        const std::ptrdiff_t decimals = end - point - 1;
        if (decimals == 0) {
            return RealRead{nullptr, 0.0};
        }
        // With at most 15 digits both the digits as an integer and the power of ten are exact
        // doubles, so one division, rounded as IEEE 754 rounds, gives the nearest.
        if ((point - start) + decimals <= 15) {
            static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            // fewer than 2^63: converted as a signed number, without a test of the top bit
            const auto exact = static_cast<std::int64_t>(digits);
            return RealRead{end, static_cast<double>(exact) / kPowersOfTen[decimals]};
        }
        return RealRead{end, ScanLongReal(start, point, end)}; // nothing is kept across the call
    }

    // The nearest double to the literal [start, end) of more than 15 digits, with '.' whatever
    // the locale. Out of range means beyond the largest double when the whole part is not zero,
    // else below the smallest.
    // from_chars, not strtod: strtod reads on into an exponent and needs a NUL behind the number.
    [[gnu::noinline]] static double ScanLongReal(const char* start, const char* point,
                                                 const char* end) {
        double value = 0.0;
        const auto result = std::from_chars(start, end, value, std::chars_format::fixed);
        if (result.ec == std::errc::result_out_of_range) {
            const bool wholePartNonZero =
                std::string_view(start, static_cast<std::size_t>(point - start))
                    .find_first_not_of('0') != std::string_view::npos;
            value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return value;
    }

    const char* m_cursor;
    const char* m_end;
    int m_token = TOKEN_NONE;
    std::string_view m_identifier; // a piece of the borrowed text
    T m_integer = 0;
    double m_real = 0.0;
    ExprFailure m_failure;
};
