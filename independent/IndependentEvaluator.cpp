#include "independent/IndependentEvaluator.h"

#include "numeric/Power.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// The tokens longer than a byte, and what else stands on the stack.
constexpr int kXor = 256;
constexpr int kShiftLeft = 257;
constexpr int kShiftRight = 258;
constexpr int kOpen = 259;       // a run of '('
constexpr int kNegate = 260;     // prefix '-'
constexpr int kComplement = 261; // prefix '~'
constexpr int kText = 262;       // the bottom of the stack
// A run of '(' longer than this goes on in a new entry.
constexpr std::uint32_t kLongestRun = 0xFFFFFFFF;

constexpr std::string_view kPrompt = "Please enter an expression, such as: 3.14*(1+3)";
constexpr std::string_view kSyntaxMessage = "Expression Error";
constexpr std::string_view kUnknownMessage = "Unknown Identifier: ";
constexpr std::string_view kMissingMessage = "缺少')'";
constexpr std::string_view kDivideMessage = "Divide By Zero Error";
constexpr std::string_view kModuloMessage = "Modulo By Zero Error ";

// ---- bytes ---------------------------------------------------------------------------------

// What a byte is to the scanner; looked up, as every byte is asked.
enum ByteKind : unsigned char {
    kOther,     // a token of its own
    kBlank,     // ' ' and '\t', and nothing else
    kDigit,     // 0-9
    kHexLetter, // a-f, A-F: a name's first byte, or a digit inside a literal
    kLetter,    // the other letters and '_'
    kLoose,     // & | ^
    kSum,       // + -
    kProduct,   // * / %
    kShiftHalf, // < >
    kClose,     // )
    kEnd,       // the NUL behind the text
};
constexpr std::array<unsigned char, 256> kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 'a'; c <= 'z'; ++c) {
        kinds[c] = c <= 'f' ? kHexLetter : kLetter;
        kinds[c - 'a' + 'A'] = kinds[c];
    }
    for (int c = '0'; c <= '9'; ++c) {
        kinds[c] = kDigit;
    }
    kinds['_'] = kLetter;
    kinds[' '] = kinds['\t'] = kBlank;
    kinds['&'] = kinds['|'] = kinds['^'] = kLoose;
    kinds['+'] = kinds['-'] = kSum;
    kinds['*'] = kinds['/'] = kinds['%'] = kProduct;
    kinds['<'] = kinds['>'] = kShiftHalf;
    kinds[')'] = kClose;
    kinds[0] = kEnd;
    return kinds;
}();

// How tightly each binary operator of one byte binds, loosest 1; 0 for any other byte.
constexpr std::array<unsigned char, 256> kLevels = [] {
    std::array<unsigned char, 256> levels{};
    levels['&'] = levels['|'] = levels['^'] = 1;
    levels['+'] = levels['-'] = 2;
    levels['*'] = levels['/'] = levels['%'] = 3;
    return levels;
}();

ByteKind KindOf(char c) {
    return static_cast<ByteKind>(kKinds[static_cast<unsigned char>(c)]);
}
bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}
bool IsHexDigit(char c) {
    return KindOf(c) == kDigit || KindOf(c) == kHexLetter;
}
unsigned HexValue(char c) {
    return IsDigit(c) ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
}
bool IsNameByte(char c) {
    const ByteKind kind = KindOf(c);
    return kind == kDigit || kind == kHexLetter || kind == kLetter;
}
const char* SkipBlanks(const char* p) {
    while (KindOf(*p) == kBlank) {
        ++p;
    }
    return p;
}

// The name from `p` on: letters, digits and '_'.
const char* NameEnd(const char* p) {
    while (IsNameByte(*p)) {
        ++p;
    }
    return p;
}
bool IsXor(const char* begin, const char* end) {
    return end - begin == 3 && (begin[0] | 0x20) == 'x' && (begin[1] | 0x20) == 'o' &&
           (begin[2] | 0x20) == 'r';
}

// ---- literals ------------------------------------------------------------------------------

// The nearest double to a decimal literal of more than 15 digits, by strtod on a copy, which
// ends the literal where the calculator does (strtod would read on into an exponent).
[[gnu::noinline]] double LongDecimalValue(const char* begin, const char* end) {
    const std::string copy(begin, end);
    return std::strtod(copy.c_str(), nullptr);
}

// The nearest double to the decimal literal [begin, end), whose `digits` digits (the point not
// counted) spell the integer `spelled` when there are at most 15, with `decimals` of them behind
// the point. Up to 15 digits both that integer and the power of ten are exact doubles, so one
// division rounds once, to the nearest.
double DecimalValue(const char* begin, const char* end, u64 spelled, long digits, long decimals) {
    constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits <= 15) {
        return static_cast<double>(spelled) / kTens[decimals];
    }
    return LongDecimalValue(begin, end);
}

// The literal at `p`, a digit: its value, and where it ends; null when the bytes there make no
// literal ("0x" without digits, "5.", digits and letters without an 'h').
template <typename T>
[[gnu::always_inline]] inline const char* ScanLiteral(const char* p, IndependentValue<T>& value) {
    using U = std::make_unsigned_t<T>;
    const char* const start = p;
    u64 decimal = 0;
    while (IsDigit(*p)) {
        decimal = decimal * 10 + u64(*p++ - '0');
    }
    if (*p == '.') {
        const char* const point = p++;
        while (IsDigit(*p)) {
            decimal = decimal * 10 + u64(*p++ - '0');
        }
        if (p == point + 1) {
            return nullptr;
        }
        value.real = true;
        value.number = DecimalValue(start, p, decimal, p - start - 1, p - point - 1);
        return p;
    }
    value.real = false;
    const ByteKind next = KindOf(*p);
    if (next != kHexLetter && next != kLetter) {
        value.integer = static_cast<T>(static_cast<U>(decimal)); // modulo 2 to the width
        return p;
    }
    if (*p == 'x' || *p == 'X') {
        if (p != start + 1 || *start != '0') {
            value.integer = static_cast<T>(static_cast<U>(decimal)); // the x begins a name
            return p;
        }
        const char* const digits = ++p;
        U hex = 0;
        while (IsHexDigit(*p)) {
            hex = static_cast<U>(hex * 16u + HexValue(*p++));
        }
        value.integer = static_cast<T>(hex);
        return p != digits ? p : nullptr;
    }
    // A run of hexadecimal digits is a literal only with an 'h' behind it.
    U hex = 0;
    bool letter = false;
    for (p = start; IsHexDigit(*p); ++p) {
        hex = static_cast<U>(hex * 16u + HexValue(*p));
        letter = letter || !IsDigit(*p);
    }
    if (*p == 'h' || *p == 'H') {
        value.integer = static_cast<T>(hex);
        return p + 1;
    }
    if (letter) {
        return nullptr;
    }
    value.integer = static_cast<T>(static_cast<U>(decimal));
    return p;
}

// ---- arithmetic ----------------------------------------------------------------------------

template <typename T> using Value = IndependentValue<T>;

template <typename T> T MostNegative() {
    return std::numeric_limits<T>::min();
}

// Truncation toward zero; NaN, infinities and reals outside the width give the most negative.
template <typename T> T Truncate(double d) {
    constexpr double limit = static_cast<double>(u64(1) << (sizeof(T) * 8 - 1));
    const double t = std::trunc(d);
    return t >= -limit && t < limit ? static_cast<T>(t) : MostNegative<T>();
}
template <typename T> T AsInteger(const Value<T>& v) {
    return v.real ? Truncate<T>(v.number) : v.integer;
}
template <typename T> double AsReal(const Value<T>& v) {
    return v.real ? v.number : static_cast<double>(v.integer);
}
template <typename T> void SetInteger(Value<T>& v, std::make_unsigned_t<T> bits) {
    v.real = false;
    v.integer = static_cast<T>(bits);
}
template <typename T> void SetReal(Value<T>& v, double d) {
    v.real = true;
    v.number = d;
}

// A NaN operand comes through (the left one first); a NaN made from numbers is the quiet NaN
// with the sign bit set, as x86 makes it, whatever this processor makes.
double RealResult(double a, double b, double result) {
    if (std::isnan(a)) {
        return a;
    }
    if (std::isnan(b)) {
        return b;
    }
    return std::isnan(result) ? std::bit_cast<double>(u64(0xFFF8000000000000)) : result;
}

// pow's value truncated toward zero for an exponent of zero or less; for a positive one the
// exact power modulo 2 to the width, by squaring.
template <typename T> std::make_unsigned_t<T> IntegerPower(T base, T exponent) {
    using U = std::make_unsigned_t<T>;
    if (exponent <= 0) {
        if (exponent == 0 || base == 1) {
            return 1;
        }
        if (base == -1) {
            return (exponent & 1) != 0 ? U(-1) : U(1);
        }
        return base == 0 ? U(MostNegative<T>()) : U(0); // pow(0, negative) is infinite
    }
    U result = 1;
    U square = U(base);
    for (U rest = U(exponent); rest != 0; rest >>= 1) {
        if ((rest & 1) != 0) {
            result = U(u64(result) * square);
        }
        square = U(u64(square) * square);
    }
    return result;
}

// left = left op right. False for a zero divisor, which leaves `left` as it was.
template <typename T> [[gnu::noinline]] bool Apply(int op, Value<T>& left, const Value<T>& right) {
    using U = std::make_unsigned_t<T>;
    constexpr unsigned kBits = sizeof(T) * 8;
    const bool integers = !left.real && !right.real;
    const U a = U(left.integer);
    const U b = U(right.integer);
    const double x = AsReal(left);
    const double y = AsReal(right);
    switch (op) {
    case '+':
        integers ? SetInteger(left, U(a + b)) : SetReal(left, RealResult(x, y, x + y));
        return true;
    case '-':
        integers ? SetInteger(left, U(a - b)) : SetReal(left, RealResult(x, y, x - y));
        return true;
    case '*':
        integers ? SetInteger(left, U(u64(a) * b)) : SetReal(left, RealResult(x, y, x * y));
        return true;
    case '/':
        if (y == 0.0) {
            return false;
        }
        // two integers give their exact quotient when it is whole (the most negative / -1
        // wraps to itself)
        if (integers && right.integer == -1) {
            SetInteger(left, U(U(0) - a));
        } else if (integers && left.integer % right.integer == 0) {
            SetInteger(left, U(left.integer / right.integer));
        } else {
            SetReal(left, RealResult(x, y, x / y));
        }
        return true;
    case '%':
        if (y == 0.0) {
            return false;
        }
        if (integers) {
            SetInteger(left, right.integer == -1 ? U(0) : U(left.integer % right.integer));
        } else {
            SetReal(left, RealResult(x, y, std::fmod(x, y)));
        }
        return true;
    case '^':
        if (integers) {
            SetInteger(left, IntegerPower(left.integer, right.integer));
        } else {
            // pow's own answers: anything to the power zero, and 1 to any power, are 1
            SetReal(left, y == 0.0 || x == 1.0 ? 1.0 : RealResult(x, y, numeric::Power(x, y)));
        }
        return true;
    default:
        break;
    }
    // The bitwise operators and the shifts work on integers; reals are truncated first.
    const T n = AsInteger(left);
    const U bits = U(n);
    const U other = U(AsInteger(right));
    // 32 bits: the count modulo 32; 64 bits: its low eight bits, 64 and more shift all out
    const unsigned count = unsigned(other % (kBits == 32 ? 32u : 256u));
    switch (op) {
    case '&':
        SetInteger(left, U(bits & other));
        break;
    case '|':
        SetInteger(left, U(bits | other));
        break;
    case kXor:
        SetInteger(left, U(bits ^ other));
        break;
    case kShiftLeft:
        SetInteger(left, count < kBits ? U(bits << count) : U(0));
        break;
    default: // kShiftRight, arithmetic
        SetInteger(left, count < kBits ? U(n >> count) : n < 0 ? U(-1) : U(0));
        break;
    }
    return true;
}

// ---- result texts --------------------------------------------------------------------------

char* WriteText(std::string_view text, char* out) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Every number below 100 in two digits.
constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                          "31323334353637383940414243444546474849505152535455565758596061"
                          "62636465666768697071727374757677787980818283848586878889909192"
                          "93949596979899";

// The digits of n, two at a time from the right.
char* WriteUnsigned(u64 n, char* out) {
    char buffer[20];
    char* p = buffer + sizeof buffer;
    while (n >= 100) {
        const unsigned pair = unsigned(n % 100);
        n /= 100;
        p -= 2;
        std::memcpy(p, kPairs + 2 * pair, 2);
    }
    if (n >= 10) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * unsigned(n), 2);
    } else {
        *--p = char('0' + unsigned(n));
    }
    const std::size_t length = std::size_t(buffer + sizeof buffer - p);
    std::memcpy(out, p, length);
    return out + length;
}

template <typename T> char* WriteInteger(T n, char* out) {
    if (n < 0) {
        *out++ = '-';
        return WriteUnsigned(u64(0) - u64(std::int64_t(n)), out);
    }
    return WriteUnsigned(u64(n), out);
}

constexpr std::array<u64, 20> kPowers = [] {
    std::array<u64, 20> powers{};
    u64 p = 1;
    for (u64& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();
u128 Ten(int n) {
    return n < 20 ? kPowers[std::size_t(n)] : u128(kPowers[19]) * kPowers[std::size_t(n - 19)];
}

// The text of D * 10^(p-16), D of 17 digits and -7 <= p <= 18, with six decimals rounded half
// up at the seventh, then the trailing zeros gone but one decimal kept.
char* WriteFixed(u64 digits, int p, char* out) {
    const int decimals = 16 - p;
    u64 whole = 0;
    unsigned fraction = 0; // in millionths
    if (decimals <= 6) {
        const u64 unit = kPowers[std::size_t(std::max(decimals, 0))];
        whole = digits / unit * kPowers[std::size_t(std::max(-decimals, 0))];
        fraction = unsigned(digits % unit * kPowers[std::size_t(6 - std::max(decimals, 0))]);
    } else {
        const u64 tenMillionths = digits / kPowers[std::size_t(decimals - 7)]; // below 10^17
        const u64 millionths = tenMillionths / 10 + (tenMillionths % 10 >= 5 ? 1 : 0);
        whole = millionths / 1000000;
        fraction = unsigned(millionths % 1000000);
    }
    out = WriteUnsigned(whole, out);
    char text[7] = {'.'};
    for (int i = 5; i >= 1; i -= 2) {
        std::memcpy(text + i, kPairs + 2 * (fraction % 100), 2);
        fraction /= 100;
    }
    int length = 7;
    while (length > 2 && text[length - 1] == '0') {
        --length;
    }
    std::memcpy(out, text, std::size_t(length));
    return out + length;
}

// The 17 significant digits of x > 0, rounded half up from its exact value, and the power of
// ten of the first, from the C library's text: for the values the integer way does not reach
// (from 2^63 up, and the smallest). Its 18 digits, rounded, settle it unless the 18th is a 5,
// where only the exact expansion tells a tie from a value just above or below it.
void LibraryDigits(double x, u64& digits, int& p) {
    char text[800];
    std::snprintf(text, sizeof text, "%.17e", x);
    if (text[18] == '5') {
        std::snprintf(text, sizeof text, "%.766e", x);
    }
    p = std::atoi(std::strchr(text, 'e') + 1);
    digits = u64(text[0] - '0');
    for (int i = 2; i <= 17; ++i) {
        digits = digits * 10 + u64(text[i] - '0');
    }
    if (text[18] >= '5') {
        ++digits;
    }
    if (digits == 100000000000000000ull) {
        digits /= 10;
        ++p;
    }
}

// The 17 significant digits of x = m * 2^e below 2^63 (x >= 1e-7), rounded half up, from the
// exact binary value; false when x lies outside what this reaches.
bool ExactDigits(u64 m, int e, u64& digits, int& p) {
    if (e > 10) {
        return false;
    }
    const int shift = -e;
    const u64 whole = shift <= 0 ? m << e : shift >= 64 ? 0 : m >> shift;
    const u128 fraction = shift <= 0 ? 0 : (u128(m) & ((u128(1) << shift) - 1));
    const u128 one = shift <= 0 ? 1 : u128(1) << shift;
    const auto roundUp = [shift](u128 scaled) {
        return shift > 0 && (scaled & ((u128(1) << shift) - 1)) >= (u128(1) << (shift - 1));
    };
    if (whole != 0) {
        int n = 1; // the digits of the whole part
        while (n < 19 && whole >= kPowers[std::size_t(n)]) {
            ++n;
        }
        if (n >= 17) {
            const u64 cut = u64(Ten(n - 17));
            digits = whole / cut;
            if (n > 17 && (whole % cut) * 2 >= cut) {
                ++digits;
            }
        } else {
            // a whole number (shift <= 0) has no fraction to add
            const u128 scaled = fraction * Ten(17 - n);
            const u128 fractionDigits = shift > 0 ? scaled >> shift : 0;
            digits = u64(u128(whole) * Ten(17 - n) + fractionDigits + (roundUp(scaled) ? 1 : 0));
        }
        p = n - 1;
    } else if (fraction * 1000000 >= one) {
        int k = 1; // the first significant digit is the k-th decimal
        while (fraction * Ten(k) < one) {
            ++k;
        }
        const u128 scaled = fraction * Ten(k + 16);
        digits = u64((scaled >> shift) + (roundUp(scaled) ? 1 : 0));
        p = -k;
    } else {
        return false;
    }
    if (digits == 100000000000000000ull) {
        digits /= 10;
        ++p;
    }
    return true;
}

// "%f" as the calculator has always shown a real: 17 significant digits (a tie away from
// zero), then six decimals rounded half up, digits past the 17th written as 0, then trimmed:
// trailing zeros go, one decimal stays. Infinities and NaNs: 1.#INF, -1.#IND, 1.#QNAN, 1.#SNAN.
char* WriteReal(double x, char* out) {
    const u64 bits = std::bit_cast<u64>(x);
    const bool negative = (bits >> 63) != 0;
    const unsigned biased = unsigned(bits >> 52) & 0x7FF;
    const u64 fractionBits = bits & ((u64(1) << 52) - 1);
    if (biased == 0x7FF) {
        std::string_view text;
        if (fractionBits == 0) {
            text = negative ? "-1.#INF" : "1.#INF";
        } else if ((fractionBits >> 51) == 0) {
            text = negative ? "-1.#SNAN" : "1.#SNAN";
        } else if (negative && fractionBits == (u64(1) << 51)) {
            text = "-1.#IND";
        } else {
            text = negative ? "-1.#QNAN" : "1.#QNAN";
        }
        return WriteText(text, out);
    }
    if (negative) {
        *out++ = '-';
    }
    x = std::fabs(x);
    if (x < 1e-7) {
        return WriteText("0.0", out); // below half of the sixth decimal, even at 17 digits
    }
    u64 digits = 0;
    int p = 0;
    if (!ExactDigits(fractionBits | (u64(1) << 52), int(biased) - 1075, digits, p)) {
        LibraryDigits(x, digits, p);
    }
    if (p > 18) {
        out = WriteUnsigned(digits, out);
        std::memset(out, '0', std::size_t(p - 16));
        out += p - 16;
        return WriteText(".0", out);
    }
    return WriteFixed(digits, p, out);
}

} // namespace

// ---- the evaluation ------------------------------------------------------------------------

// Its fields are set one by one: a whole entry built aside and copied in costs a stall, its
// small fields being read back as one wide load.
template <typename T>
inline void IndependentEvaluator<T>::Push(Pending*& top, int op, int level, const Value& left) {
    if (top + 1 == m_pending.data() + m_pending.size()) {
        const std::size_t index = std::size_t(top - m_pending.data());
        m_pending.resize(2 * m_pending.size());
        top = m_pending.data() + index;
    }
    ++top;
    top->op = std::int16_t(op);
    top->level = std::uint8_t(level);
    top->opens = op == kOpen ? 1 : 0;
    top->left.real = left.real;
    top->left.integer = left.integer;
    if (left.real) {
        top->left.number = left.number;
    }
}

template <typename T>
inline void IndependentEvaluator<T>::ApplyPrefixes(Pending*& top, Value& value) {
    using U = std::make_unsigned_t<T>;
    for (; top->op == kNegate || top->op == kComplement; --top) {
        if (top->op == kComplement) {
            SetInteger(value, U(~U(AsInteger(value))));
        } else if (value.real) {
            value.number = std::bit_cast<double>(std::bit_cast<u64>(value.number) ^ (u64(1) << 63));
        } else {
            value.integer = T(U(U(0) - U(value.integer)));
        }
    }
}

template <typename T>
[[gnu::always_inline]] inline auto IndependentEvaluator<T>::Reduce(int level, Pending*& top,
                                                                   Value& value) -> Failure {
    using U = std::make_unsigned_t<T>;
    for (; top->level >= level; --top) {
        const int op = top->op;
        Value& left = top->left;
        // the commonest operations first
        if (op == '+' || op == '-' || op == '*') {
            if (!left.real && !value.real) {
                const U a = U(left.integer);
                const U b = U(value.integer);
                value.integer = T(op == '+' ? U(a + b) : op == '-' ? U(a - b) : U(u64(a) * b));
            } else {
                const double x = AsReal(left);
                const double y = AsReal(value);
                SetReal(value, RealResult(x, y, op == '+' ? x + y : op == '-' ? x - y : x * y));
            }
            continue;
        }
        if (!Apply(op, left, value)) {
            return op == '/' ? Failure::DivideByZero : Failure::ModuloByZero;
        }
        value = left;
    }
    return Failure::None;
}

// Inside a pair whose outermost '(' has no ')', the missing bracket is the error: the
// calculator reads a pair's whole text before it evaluates any of it.
template <typename T>
auto IndependentEvaluator<T>::Fail(Failure failure, std::string_view name,
                                   const char* outermostOpen) const -> Result {
    if (outermostOpen != nullptr) {
        std::size_t depth = 0;
        for (const char* p = outermostOpen; *p != '\0'; ++p) {
            if (*p == '(') {
                ++depth;
            } else if (*p == ')' && --depth == 0) {
                return Result{failure, name, {}};
            }
        }
        return Result{Failure::MissingBracket, {}, {}};
    }
    return Result{failure, name, {}};
}

// The grammar, loosest level first, every binary level left to right:
//   expression = sum { ("&" | "|" | "^" | "xor") sum } ;
//   sum        = product { ("+" | "-" | "<<" | ">>") product } ;
//   product    = unary { ("*" | "/" | "%") unary } ;
//   unary      = { "+" | "-" | "~" } ( literal | "(" expression ")" ) ;
// A binary operator is applied once its right operand is complete and the token behind it has
// been read, so a scanner error there comes first, and a division by zero before a syntax
// error behind it.
template <typename T> auto IndependentEvaluator<T>::Run(const char* text) -> Result {
    Pending* top = m_pending.data();
    *top = Pending{{}, kText, 0, 0};     // the bottom, below every level
    std::size_t depth = 0;               // pairs open
    const char* outermostOpen = nullptr; // the '(' of the outermost of them
    const auto fail = [&](Failure failure, std::string_view name = {}) {
        return Fail(failure, name, depth > 0 ? outermostOpen : nullptr);
    };
    const char* p = text;
    Value value;
    for (;;) {
        // An operand: its prefixes and open brackets, then a literal.
        for (;; ++p) {
            p = SkipBlanks(p);
            const char c = *p;
            if (IsDigit(c)) {
                break;
            }
            if (c == '(') {
                if (depth++ == 0) {
                    outermostOpen = p;
                }
                if (top->op == kOpen && top->opens < kLongestRun) {
                    ++top->opens;
                } else {
                    Push(top, kOpen, 0, {});
                }
            } else if (c == '-' || c == '~') {
                Push(top, c == '-' ? kNegate : kComplement, 0, {});
            } else if (c != '+') {
                const ByteKind kind = KindOf(c);
                if (kind == kHexLetter || kind == kLetter) {
                    const char* const end = NameEnd(p);
                    if (!IsXor(p, end)) {
                        return fail(Failure::UnknownName, {p, std::size_t(end - p)});
                    }
                }
                return fail(Failure::Syntax);
            }
        }
        p = ScanLiteral<T>(p, value);
        if (p == nullptr) {
            return fail(Failure::Syntax);
        }
        // Behind a complete operand: its prefixes, closing brackets, then an operator.
        for (;;) {
            ApplyPrefixes(top, value);
            p = SkipBlanks(p);
            int op = static_cast<unsigned char>(*p);
            int level = kLevels[static_cast<unsigned char>(*p)];
            if (level == 0) {
                switch (KindOf(*p)) {
                case kShiftHalf:
                    if (p[1] != *p) {
                        return fail(Failure::Syntax);
                    }
                    op = *p == '<' ? kShiftLeft : kShiftRight;
                    level = 2;
                    ++p;
                    break;
                case kHexLetter:
                case kLetter: {
                    const char* const end = NameEnd(p);
                    if (!IsXor(p, end)) {
                        return fail(Failure::UnknownName, {p, std::size_t(end - p)});
                    }
                    op = kXor;
                    level = 1;
                    p = end - 1;
                    break;
                }
                case kDigit: {
                    Value ignored;
                    if (ScanLiteral<T>(p, ignored) == nullptr) {
                        return fail(Failure::Syntax);
                    }
                    break; // a literal where an operator belongs
                }
                default:
                    break;
                }
            }
            // Not an operator: what is pending inside the innermost pair is done first.
            if (top->level >= (level > 0 ? level : 1)) {
                const Failure failure = Reduce(level > 0 ? level : 1, top, value);
                if (failure != Failure::None) {
                    return fail(failure);
                }
            }
            ++p;
            if (level > 0) {
                Push(top, op, level, value);
                break;
            }
            if (op == ')' && depth > 0) {
                if (--top->opens == 0) {
                    --top;
                }
                --depth;
                continue;
            }
            if (op == '\0' && depth == 0) {
                return Result{Failure::None, {}, value};
            }
            return fail(Failure::Syntax);
        }
    }
}

template <typename T> char* IndependentEvaluator<T>::WriteResult(const Result& result, char* out) {
    switch (result.failure) {
    case Failure::None:
        return result.value.real ? WriteReal(result.value.number, out)
                                 : WriteInteger(result.value.integer, out);
    case Failure::Syntax:
        return WriteText(kSyntaxMessage, out);
    case Failure::UnknownName:
        return WriteText(result.name, WriteText(kUnknownMessage, out));
    case Failure::MissingBracket:
        return WriteText(kMissingMessage, out);
    case Failure::DivideByZero:
        return WriteText(kDivideMessage, out);
    case Failure::ModuloByZero:
        return WriteText(kModuloMessage, out);
    }
    return out;
}

template <typename T>
char* IndependentEvaluator<T>::Write(const char* text, char* out, bool& evaluated) {
    if (*text == '\0') {
        evaluated = false;
        return WriteText(kPrompt, out);
    }
    const Result result = Run(text);
    evaluated = result.failure == Failure::None;
    return WriteResult(result, out);
}

template <typename T>
bool IndependentEvaluator<T>::Append(std::string_view text, std::string& out) {
    const std::string copy(text.substr(0, text.find('\0'))); // with the NUL Write needs
    const std::size_t size = out.size();
    out.resize(size + RoomFor(copy.size()));
    bool evaluated = false;
    const char* const end = Write(copy.c_str(), out.data() + size, evaluated);
    out.resize(std::size_t(end - out.data()));
    return evaluated;
}

template <typename T> auto IndependentEvaluator<T>::Evaluate(std::string_view text) -> Outcome {
    Outcome outcome;
    const std::string copy(text.substr(0, text.find('\0')));
    const Result result = Run(copy.c_str());
    outcome.text.resize(RoomFor(copy.size()));
    outcome.text.resize(
        std::size_t(WriteResult(result, outcome.text.data()) - outcome.text.data()));
    if (result.failure == Failure::None) {
        outcome.kind = result.value.real ? Outcome::Kind::Real : Outcome::Kind::Integer;
        outcome.integer = result.value.integer;
        outcome.real = result.value.number;
    }
    return outcome;
}

template class IndependentEvaluator<std::int32_t>;
template class IndependentEvaluator<std::int64_t>;
