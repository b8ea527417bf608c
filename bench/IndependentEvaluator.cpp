#include "bench/IndependentEvaluator.h"

#include "numeric/Power.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Token codes: a byte stands for itself, the longer tokens follow.
constexpr int kEnd = 0;
constexpr int kNumber = 256;
constexpr int kXor = 257;
constexpr int kShiftLeft = 258;
constexpr int kShiftRight = 259;
constexpr int kBadToken = 260;   // the scanner's own error, with its message
constexpr int kPrefix = 1 << 12; // a prefix operator on the operator stack

const char* const kPrompt = "Please enter an expression, such as: 3.14*(1+3)";
const char* const kSyntax = "Expression Error";
const char* const kUnknown = "Unknown Identifier: ";
const char* const kDivide = "Divide By Zero Error";
const char* const kModulo = "Modulo By Zero Error ";
const char* const kMissingClose = "缺少')'";

// How tightly each binary operator binds, by token code; 0 for anything else.
constexpr std::array<unsigned char, 512> kLevels = [] {
    std::array<unsigned char, 512> levels{};
    for (const int code : {int('*'), int('/'), int('%')}) {
        levels[std::size_t(code)] = 3;
    }
    for (const int code : {int('+'), int('-'), kShiftLeft, kShiftRight}) {
        levels[std::size_t(code)] = 2;
    }
    for (const int code : {int('&'), int('|'), int('^'), kXor}) {
        levels[std::size_t(code)] = 1;
    }
    return levels;
}();
int Level(int code) {
    return code < 512 ? kLevels[std::size_t(code)] : 0;
}

// Each byte's value as a hexadecimal digit, or one of the marks.
constexpr unsigned char kNotHex = 16;   // any other byte
constexpr unsigned char kNameByte = 32; // g-z, G-Z and '_', which continue a name only
constexpr std::array<unsigned char, 256> kDigits = [] {
    std::array<unsigned char, 256> digits{};
    digits.fill(kNotHex);
    for (int c = 'a'; c <= 'z'; ++c) {
        digits[std::size_t(c)] = c <= 'f' ? (unsigned char)(c - 'a' + 10) : kNameByte;
        digits[std::size_t(c - 'a' + 'A')] = digits[std::size_t(c)];
    }
    digits['_'] = kNameByte;
    for (int c = '0'; c <= '9'; ++c) {
        digits[std::size_t(c)] = (unsigned char)(c - '0');
    }
    return digits;
}();

// What a byte begins, for the scanner.
enum Kind : unsigned char { kByteToken, kBlank, kDigitStart, kNameStart, kShiftHalf, kTextEnd };
constexpr std::array<unsigned char, 256> kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const unsigned char value = kDigits[std::size_t(c)];
        kinds[std::size_t(c)] = value < 10         ? kDigitStart
                                : value != kNotHex ? kNameStart
                                                   : kByteToken;
    }
    kinds[' '] = kinds['\t'] = kBlank;
    kinds['<'] = kinds['>'] = kShiftHalf;
    kinds[0] = kTextEnd;
    return kinds;
}();

unsigned DigitValue(char c) {
    return kDigits[static_cast<unsigned char>(c)];
}
bool Digit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}
bool HexDigit(char c) {
    return DigitValue(c) < 16;
}
bool NameByte(char c) {
    return DigitValue(c) != kNotHex;
}

// --- numbers -------------------------------------------------------------------------------

// Truncation toward zero; NaN, infinities and whatever lies outside the range give the least
// integer.
std::int64_t Truncate(double d) {
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
        return static_cast<std::int64_t>(d);
    }
    return std::numeric_limits<std::int64_t>::min();
}

// The nearest double to the decimal text [begin, end) with its point at `point`.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The nearest double to a decimal text of more than 15 digits, with '.' as its point.
double DecimalToDouble(const char* begin, const char* end) {
    const std::string copy(begin, end);
    return std::strtod(copy.c_str(), nullptr);
}

// --- result texts --------------------------------------------------------------------------

void AppendUnsigned(u64 n, std::string& out) {
    char buffer[24];
    char* p = buffer + sizeof buffer;
    do {
        *--p = char('0' + unsigned(n % 10));
        n /= 10;
    } while (n != 0);
    out.append(p, buffer + sizeof buffer);
}

void AppendUnsigned(u128 n, std::string& out) {
    if (n <= ~u64(0)) {
        return AppendUnsigned(u64(n), out);
    }
    char buffer[40];
    char* p = buffer + sizeof buffer;
    do {
        *--p = char('0' + unsigned(n % 10));
        n /= 10;
    } while (n != 0);
    out.append(p, buffer + sizeof buffer);
}

void AppendInteger(std::int64_t n, std::string& out) {
    if (n < 0) {
        out += '-';
        AppendUnsigned(u64(0) - u64(n), out);
        return;
    }
    AppendUnsigned(u64(n), out);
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

// A fixed text with six decimals of D * 10^(p-16), D of 17 digits, for -7 <= p <= 18, with the
// calculator's rounding (the seventh decimal decides, half up) and its trimming (trailing zeros
// go, one decimal stays).
void AppendFixed(u64 digits, int p, std::string& out) {
    const int decimals = 16 - p;
    u128 millionths = 0;
    if (decimals <= 6) {
        millionths = u128(digits) * Ten(6 - decimals);
    } else {
        const u128 tenMillionths = u128(digits) / Ten(decimals - 7);
        millionths = tenMillionths / 10 + (tenMillionths % 10 >= 5 ? 1 : 0);
    }
    AppendUnsigned(millionths / 1000000, out);
    unsigned fraction = unsigned(millionths % 1000000);
    char text[7] = {'.', '0', '0', '0', '0', '0', '0'};
    for (int i = 6; i >= 1; --i) {
        text[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    int length = 7;
    while (length > 2 && text[length - 1] == '0') {
        --length;
    }
    out.append(text, std::size_t(length));
}

// The 17 significant digits of x > 0, rounded half up from its exact value, and the power of
// ten of the first, from the C library's exact expansion: for values the integer way below
// does not reach.
void SlowDigits(double x, u64& digits, int& p) {
    static thread_local char expansion[800];
    std::snprintf(expansion, sizeof expansion, "%.766e", x);
    const char* e = std::strchr(expansion, 'e');
    p = std::atoi(e + 1);
    digits = u64(expansion[0] - '0');
    for (int i = 2; i <= 17; ++i) {
        digits = digits * 10 + u64(expansion[i] - '0');
    }
    if (expansion[18] >= '5') {
        ++digits;
    }
    if (digits == 100000000000000000ull) {
        digits /= 10;
        ++p;
    }
}

void AppendReal(double x, std::string& out) {
    const u64 bits = std::bit_cast<u64>(x);
    const bool negative = (bits >> 63) != 0;
    const unsigned biased = unsigned(bits >> 52) & 0x7FF;
    const u64 fractionBits = bits & ((u64(1) << 52) - 1);
    if (biased == 0x7FF) {
        if (fractionBits == 0) {
            out += negative ? "-1.#INF" : "1.#INF";
        } else if ((fractionBits >> 51) == 0) {
            out += negative ? "-1.#SNAN" : "1.#SNAN";
        } else if (negative && fractionBits == (u64(1) << 51)) {
            out += "-1.#IND";
        } else {
            out += negative ? "-1.#QNAN" : "1.#QNAN";
        }
        return;
    }
    if (negative) {
        out += '-';
    }
    x = std::fabs(x);
    if (x < 1e-7) {
        out += "0.0"; // even rounded to 17 digits it stays below a half of the sixth decimal
        return;
    }
    u64 digits = 0;
    int p = 0;
    // x = m * 2^e
    const u64 m = fractionBits | (u64(1) << 52);
    const int e = int(biased) - 1075;
    bool done = false;
    if (e <= 10) { // below 2^63
        const int shift = -e;
        const u64 whole = shift <= 0 ? m << e : shift >= 64 ? 0 : m >> shift;
        const u128 fraction = shift <= 0 ? 0 : (u128(m) & ((u128(1) << shift) - 1));
        const u128 one = shift <= 0 ? 1 : u128(1) << shift;
        const auto roundUp = [shift](u128 scaled) {
            return shift > 0 && (scaled & ((u128(1) << shift) - 1)) >= (u128(1) << (shift - 1));
        };
        if (whole != 0) {
            int n = 1;
            while (n < 20 && u128(whole) >= Ten(n)) {
                ++n;
            }
            if (n >= 17) {
                const u64 cut = u64(Ten(n - 17));
                digits = whole / cut;
                if (n > 17 && (whole % cut) * 2 >= cut) {
                    ++digits;
                }
            } else {
                const u128 scaled = fraction * Ten(17 - n);
                digits =
                    u64(u128(whole) * Ten(17 - n) + (scaled >> shift) + (roundUp(scaled) ? 1 : 0));
            }
            p = n - 1;
            done = true;
        } else if (fraction * 1000000 >= one) {
            int k = 1; // the first significant digit is the k-th decimal
            while (fraction * Ten(k) < one) {
                ++k;
            }
            const u128 scaled = fraction * Ten(k + 16);
            digits = u64((scaled >> shift) + (roundUp(scaled) ? 1 : 0));
            p = -k;
            done = true;
        }
        if (done && digits == 100000000000000000ull) {
            digits /= 10;
            ++p;
        }
    }
    if (!done) {
        SlowDigits(x, digits, p);
    }
    if (p > 18) {
        char text[24];
        const int length =
            std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(digits));
        out.append(text, std::size_t(length));
        out.append(std::size_t(p - 16), '0');
        out += ".0";
        return;
    }
    AppendFixed(digits, p, out);
}

} // namespace

// --- scanning -------------------------------------------------------------------------------

void IndependentEvaluator::ReadNumber(Token& token) {
    const char* const start = m_cursor;
    const char* p = start;
    token.code = kNumber;
    token.literal.real = false;
    // Most literals are plain decimal integers or reals: one pass for them, and a second for
    // anything that a letter continues.
    u64 plain = 0;
    while (Digit(*p)) {
        plain = plain * 10 + u64(*p++ - '0');
    }
    if (*p == '.') {
        const char* const point = p++;
        while (Digit(*p)) {
            plain = plain * 10 + u64(*p++ - '0');
        }
        if (p == point + 1) {
            token.code = kBadToken;
            token.message = kSyntax;
        } else {
            token.literal.real = true;
            token.literal.number =
                p - start <= 16 ? double(plain) / kTens[p - point - 1] : DecimalToDouble(start, p);
        }
        m_cursor = p;
        return;
    }
    if (DigitValue(*p) == kNotHex) {
        token.literal.integer = std::int64_t(plain);
        m_cursor = p;
        return;
    }
    p = start;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        u64 n = 0;
        const char* const digits = p;
        while (HexDigit(*p)) {
            n = n * 16 + DigitValue(*p++);
        }
        if (p == digits) {
            token.code = kBadToken;
            token.message = kSyntax;
        }
        token.literal.integer = std::int64_t(n);
        m_cursor = p;
        return;
    }
    u64 decimal = 0;
    u64 hex = 0;
    bool letter = false;
    while (HexDigit(*p)) {
        const unsigned d = DigitValue(*p);
        letter = letter || d >= 10;
        decimal = decimal * 10 + d;
        hex = hex * 16 + d;
        ++p;
    }
    // the run has a letter or a name follows it: a real was taken above
    if (*p == 'h' || *p == 'H') {
        token.literal.integer = std::int64_t(hex);
        ++p;
    } else if (letter) {
        token.code = kBadToken;
        token.message = kSyntax;
    } else {
        token.literal.integer = std::int64_t(decimal);
    }
    m_cursor = p;
}

void IndependentEvaluator::Next(Token& token) {
    const char* p = m_cursor;
    for (;;) {
        const char c = *p;
        switch (kKinds[static_cast<unsigned char>(c)]) {
        case kByteToken:
            m_cursor = p + 1;
            token.code = static_cast<unsigned char>(c);
            return;
        case kBlank:
            ++p;
            continue;
        case kDigitStart:
            m_cursor = p;
            ReadNumber(token);
            return;
        case kNameStart: {
            const char* q = p;
            while (NameByte(*q)) {
                ++q;
            }
            m_cursor = q;
            token.name = std::string_view(p, std::size_t(q - p));
            if (q - p == 3 && (p[0] | 0x20) == 'x' && (p[1] | 0x20) == 'o' &&
                (p[2] | 0x20) == 'r') {
                token.code = kXor;
            } else {
                token.code = kBadToken;
                token.message = kUnknown;
            }
            return;
        }
        case kShiftHalf:
            if (p[1] == c) {
                m_cursor = p + 2;
                token.code = c == '<' ? kShiftLeft : kShiftRight;
            } else {
                m_cursor = p + 1;
                token.code = kBadToken;
                token.message = kSyntax;
            }
            return;
        default: // the NUL behind the text
            m_cursor = p;
            token.code = kEnd;
            return;
        }
    }
}

// --- evaluating -----------------------------------------------------------------------------

namespace {

using Value = IndependentEvaluator::Value;

double Real(const Value& v) {
    return v.real ? v.number : static_cast<double>(v.integer);
}
std::int64_t Integer(const Value& v) {
    return v.real ? Truncate(v.number) : v.integer;
}
bool IsZero(const Value& v) {
    return v.real ? v.number == 0.0 : v.integer == 0;
}
void SetInteger(Value& v, u64 n) {
    v.real = false;
    v.integer = std::int64_t(n);
}
void SetReal(Value& v, double d) {
    v.real = true;
    v.number = d;
}

std::int64_t IntegerPower(std::int64_t base, std::int64_t exponent) {
    if (exponent == 0 || base == 1) {
        return 1;
    }
    if (exponent < 0) {
        // a magnitude below one, but for -1 (its sign by the exponent's parity) and 0 (infinity)
        if (base == -1) {
            return (exponent & 1) != 0 ? -1 : 1;
        }
        return base == 0 ? std::numeric_limits<std::int64_t>::min() : 0;
    }
    u64 result = 1;
    u64 square = u64(base);
    for (u64 e = u64(exponent); e != 0; e >>= 1) {
        if (e & 1) {
            result *= square;
        }
        square *= square;
    }
    return std::int64_t(result);
}

// A real operation as x86 does it: a NaN operand comes through (the left one first), and a
// NaN made from numbers is the indefinite one, sign bit set and no payload.
double RealResult(double a, double b, double result) {
    if (a != a) {
        return a;
    }
    if (b != b) {
        return b;
    }
    return result != result ? std::bit_cast<double>(u64(0xFFF8000000000000)) : result;
}

// left = left op right; the divisor is known not to be zero.
void Apply(int op, Value& left, const Value& right) {
    const bool integers = !left.real && !right.real;
    const u64 a = u64(left.integer);
    const u64 b = u64(right.integer);
    const double x = Real(left);
    const double y = Real(right);
    switch (op) {
    case '+':
        return integers ? SetInteger(left, a + b) : SetReal(left, RealResult(x, y, x + y));
    case '-':
        return integers ? SetInteger(left, a - b) : SetReal(left, RealResult(x, y, x - y));
    case '*':
        return integers ? SetInteger(left, a * b) : SetReal(left, RealResult(x, y, x * y));
    case '/':
        // two integers give their exact quotient when it is whole
        if (integers && right.integer == -1) {
            return SetInteger(left, u64(0) - a);
        }
        if (integers && left.integer % right.integer == 0) {
            return SetInteger(left, u64(left.integer / right.integer));
        }
        return SetReal(left, RealResult(x, y, x / y));
    case '%':
        if (integers) {
            return SetInteger(left, right.integer == -1 ? 0 : u64(left.integer % right.integer));
        }
        return SetReal(left, RealResult(x, y, std::fmod(x, y)));
    case '^':
        if (integers) {
            return SetInteger(left, u64(IntegerPower(left.integer, right.integer)));
        }
        // pow's own answers: anything to the power zero, and one to any power, are one
        return SetReal(left, y == 0.0 || x == 1.0 ? 1.0 : RealResult(x, y, numeric::Power(x, y)));
    case '&':
        return SetInteger(left, u64(Integer(left)) & u64(Integer(right)));
    case '|':
        return SetInteger(left, u64(Integer(left)) | u64(Integer(right)));
    case kXor:
        return SetInteger(left, u64(Integer(left)) ^ u64(Integer(right)));
    case kShiftLeft: {
        const unsigned count = unsigned(u64(Integer(right)) & 0xFF);
        return SetInteger(left, count < 64 ? u64(Integer(left)) << count : 0);
    }
    case kShiftRight: {
        const unsigned count = unsigned(u64(Integer(right)) & 0xFF);
        const std::int64_t value = Integer(left);
        return SetInteger(left, u64(count < 64 ? value >> count : value < 0 ? -1 : 0));
    }
    }
}

} // namespace

void IndependentEvaluator::ApplyPrefixes() {
    Value& value = m_operands.back();
    while (!m_operators.empty() && m_operators.back() >= kPrefix) {
        const int op = m_operators.back() - kPrefix;
        m_operators.pop_back();
        if (op == '-') {
            if (value.real) {
                value.number =
                    std::bit_cast<double>(std::bit_cast<u64>(value.number) ^ (u64(1) << 63));
            } else {
                value.integer = std::int64_t(u64(0) - u64(value.integer));
            }
        } else if (op == '~') {
            SetInteger(value, ~u64(Integer(value)));
        }
    }
}

const char* IndependentEvaluator::Reduce(int level) {
    while (!m_operators.empty()) {
        const int op = m_operators.back();
        if (Level(op) < level) {
            break;
        }
        m_operators.pop_back();
        const Value right = m_operands.back();
        m_operands.pop_back();
        Value& left = m_operands.back();
        if (!left.real && !right.real) { // the commonest operations first
            const u64 a = u64(left.integer);
            const u64 b = u64(right.integer);
            if (op == '+') {
                left.integer = std::int64_t(a + b);
                continue;
            }
            if (op == '-') {
                left.integer = std::int64_t(a - b);
                continue;
            }
            if (op == '*') {
                left.integer = std::int64_t(a * b);
                continue;
            }
        }
        if ((op == '/' || op == '%') && IsZero(right)) {
            return op == '/' ? kDivide : kModulo;
        }
        Apply(op, left, right);
    }
    return nullptr;
}

// Inside a pair whose outermost '(' has no ')', the missing bracket is the error: the
// calculator reads a pair's whole text before it evaluates any of it.
void IndependentEvaluator::Fail(const char* message, std::string_view name,
                                std::string& out) const {
    if (m_depth > 0) {
        std::size_t depth = 0;
        const char* p = m_outermostOpen;
        for (; p != m_end; ++p) {
            if (*p == '(') {
                ++depth;
            } else if (*p == ')' && --depth == 0) {
                break;
            }
        }
        if (p == m_end) {
            out += kMissingClose;
            return;
        }
    }
    out += message;
    if (message == kUnknown) {
        out += name;
    }
}

bool IndependentEvaluator::Evaluate(std::string_view text, std::string& out) {
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        text = text.substr(0, std::size_t(static_cast<const char*>(nul) - text.data()));
    }
    if (text.empty()) {
        out += kPrompt;
        return false;
    }
    // a copy that ends in a NUL, so that the scanner needs no end checks
    m_text.assign(text.data(), text.size());
    m_cursor = m_text.c_str();
    m_end = m_cursor + text.size();
    m_depth = 0;
    m_operands.clear();
    m_operators.clear();
    Token token;
    for (;;) {
        // an operand, after its prefixes and opening brackets
        Next(token);
        while (token.code == '+' || token.code == '-' || token.code == '~' || token.code == '(') {
            if (token.code == '(') {
                if (m_depth++ == 0) {
                    m_outermostOpen = m_cursor - 1;
                }
                m_operators.push_back('(');
            } else {
                m_operators.push_back(kPrefix + token.code);
            }
            Next(token);
        }
        if (token.code != kNumber) {
            Fail(token.code == kBadToken ? token.message : kSyntax, token.name, out);
            return false;
        }
        m_operands.push_back(token.literal);
        // after a whole operand: closing brackets, then an operator or the end
        for (;;) {
            if (!m_operators.empty() && m_operators.back() >= kPrefix) {
                ApplyPrefixes();
            }
            Next(token);
            if (token.code == kBadToken) {
                Fail(token.message, token.name, out);
                return false;
            }
            const int level = Level(token.code);
            const int least = level > 0 ? level : 1;
            if (!m_operators.empty() && Level(m_operators.back()) >= least) {
                if (const char* error = Reduce(least)) {
                    Fail(error, {}, out);
                    return false;
                }
            }
            if (level > 0) {
                m_operators.push_back(token.code);
                break;
            }
            if (token.code == ')' && m_depth > 0) {
                m_operators.pop_back(); // its '('
                --m_depth;
                continue;
            }
            if (token.code == kEnd && m_depth == 0) {
                const Value& value = m_operands.back();
                if (value.real) {
                    AppendReal(value.number, out);
                } else {
                    AppendInteger(value.integer, out);
                }
                return true;
            }
            Fail(kSyntax, {}, out);
            return false;
        }
    }
}
