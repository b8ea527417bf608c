#include "engine/ResultText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 17;
constexpr int kDecimals = 6;

std::string NonFiniteText(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 51;
    const char* code = nullptr;
    if (std::isinf(value)) {
        code = "#INF00";
    } else if ((mantissa & kQuietBit) == 0) {
        code = "#SNAN0";
    } else if (negative && mantissa == kQuietBit) {
        code = "#IND00"; // the indefinite value of invalid operations
    } else {
        code = "#QNAN0";
    }
    return std::string(negative ? "-1." : "1.") + code;
}

// Adds one to the decimal digit string at `last`, carrying to the left; returns false when the
// carry runs out of the front (all nines).
bool IncrementDigits(char* first, char* last) {
    for (char* p = last;; --p) {
        if (*p != '9') {
            ++*p;
            return true;
        }
        *p = '0';
        if (p == first) {
            return false;
        }
    }
}

// d.ddd...e±XX as to_chars writes it: the digits at 0 and from 2 on, the exponent behind the
// last 'e', a few bytes from the end.
int ScientificExponent(const char* last) {
    const char* mark = last;
    while (*--mark != 'e') {
    }
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), last, exponent);
    return exponent;
}

// The 17 significant digits of any positive finite value, rounded half up from its exact
// decimal expansion, and the power of ten of the first, from the C++ library's decimal text.
//
// The expansion runs to 767 digits, but the rounding is decided by what follows the 17th:
// three more digits, correctly rounded, settle it unless they read 500 (the exact tail lies
// within a thousandth of a half), and only then is the whole expansion written.
std::array<char, kSignificantDigits> SignificantDigitsFromText(double value, int& exponent) {
    std::array<char, kSignificantDigits> digits{};
    std::array<char, 32> near{};
    constexpr int kNearDigits = kSignificantDigits + 3;
    const auto nearEnd = std::to_chars(near.data(), near.data() + near.size(), value,
                                       std::chars_format::scientific, kNearDigits - 1);
    const char* expansion = near.data();
    std::array<char, 800> exact; // written only when needed
    if (std::string_view(near.data() + kSignificantDigits + 1, 3) == "500") {
        const auto exactEnd = std::to_chars(exact.data(), exact.data() + exact.size(), value,
                                            std::chars_format::scientific, 766);
        expansion = exact.data();
        exponent = ScientificExponent(exactEnd.ptr);
    } else {
        exponent = ScientificExponent(nearEnd.ptr);
    }
    digits[0] = expansion[0];
    std::copy_n(expansion + 2, kSignificantDigits - 1, digits.data() + 1);
    const std::string_view tail(expansion + kSignificantDigits + 1, 3);
    const bool roundUp = expansion == exact.data() ? tail >= "500" : tail > "500";
    if (roundUp && !IncrementDigits(digits.data(), digits.data() + kSignificantDigits - 1)) {
        digits[0] = '1'; // 9.99...95 became 10.0...0
        ++exponent;
    }
    return digits;
}

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

using Unsigned128 = unsigned __int128;

// The first k decimals (k <= 18) of a binary fraction of 128 bits, cut: the top 64 bits of
// fraction * 10^k / 2^64, formed from the fraction's two halves.
std::uint64_t FractionDigits(Unsigned128 fraction, int k) {
    const std::uint64_t power = kPowersOfTen[static_cast<std::size_t>(k)];
    const Unsigned128 low = static_cast<Unsigned128>(static_cast<std::uint64_t>(fraction)) * power;
    const Unsigned128 high = (fraction >> 64) * power + (low >> 64);
    return static_cast<std::uint64_t>(high >> 64);
}

// From the bit length: 1233/4096 is just above log10(2), so the guess is the count or one
// less, and one comparison settles it.
int DecimalDigits(std::uint64_t n) {
    const int bits = 64 - std::countl_zero(n | 1);
    const int guess = (bits * 1233) >> 12;
    return guess + 1 - (guess > 0 && n < kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The 17 significant digits of a positive finite value as an integer, rounded half up from its
// exact decimal expansion, and the power of ten of the first; false for values outside the
// range this reaches.
//
// Below 2^63 and from 2^-76 up, the value is its whole part (64 bits) and its fraction as an
// exact 128-bit binary fraction, and its first 18 significant digits are exact integer
// products: the whole part's, then as many of the fraction's as are missing. Half up at the
// 17th digit means up when the 18th is 5 or more, whatever follows.
bool ExactDigits(double value, std::uint64_t& digits, int& exponent) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52);
    const int binaryExponent = biased - 1075; // value = mantissa * 2^binaryExponent
    if (biased == 0 || binaryExponent > 10 || binaryExponent < -128) {
        return false;
    }
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    std::uint64_t whole = 0;
    Unsigned128 fraction = 0;
    if (binaryExponent >= 0) {
        whole = mantissa << binaryExponent;
    } else {
        const int shift = -binaryExponent;
        whole = shift < 64 ? mantissa >> shift : 0;
        const std::uint64_t fractionBits =
            shift < 64 ? mantissa & ((std::uint64_t{1} << shift) - 1) : mantissa;
        fraction = static_cast<Unsigned128>(fractionBits) << (128 - shift);
    }
    std::uint64_t eighteen = 0;
    if (whole != 0) {
        const int wholeDigits = DecimalDigits(whole);
        exponent = wholeDigits - 1;
        eighteen = wholeDigits >= 18
                       ? whole / kPowersOfTen[static_cast<std::size_t>(wholeDigits - 18)]
                       : whole * kPowersOfTen[static_cast<std::size_t>(18 - wholeDigits)] +
                             FractionDigits(fraction, 18 - wholeDigits);
    } else {
        // Each leading zero decimal: the fraction times ten still fits, exactly.
        constexpr Unsigned128 kTenth = ~Unsigned128{0} / 10;
        exponent = -1;
        while (fraction <= kTenth) {
            fraction *= 10;
            --exponent;
        }
        eighteen = FractionDigits(fraction, 18);
    }
    digits = eighteen / 10 + (eighteen % 10 >= 5 ? 1 : 0);
    if (digits == kPowersOfTen[17]) { // 9.99...95 became 10.0...0
        digits = kPowersOfTen[16];
        ++exponent;
    }
    return true;
}

// Two decimal digits for each number below 100, to write digits in pairs.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// floor(2^127 / 10^k). Where the 17th significant digit lies k places behind the seventh
// decimal, its rounding carries into the seventh when the exact rest behind the seventh, as a
// fraction R / 2^128, is at least 1 - 10^-k / 2: when 2^128 - R is at most this.
constexpr std::array<Unsigned128, 18> kCarryLimits = [] {
    std::array<Unsigned128, 18> limits{};
    Unsigned128 limit = Unsigned128{1} << 127;
    for (Unsigned128& entry : limits) {
        entry = limit;
        limit /= 10;
    }
    return limits;
}();

constexpr std::uint64_t kShortWholeLimit = 10'000'000'000; // ten whole digits at most

// The "%f" text, without its sign, of a positive normal value below 10^10 with a binary
// fraction: false for any other, which the general path writes. Such a value's 17th
// significant digit lies at or behind the seventh decimal, so the text comes from the whole
// part and the first seven decimals alone, and the 17-digit rounding adds at most one to the
// seventh, which the exact rest behind it decides. Trimmed as TrimAppendedRealText would.
bool AppendShortFixedText(double value, bool trimmed, std::string& out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int shift = 1075 - static_cast<int>(bits >> 52); // value = mantissa / 2^shift
    if (shift < 1 || shift > 128) {
        return false;
    }
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const std::uint64_t whole = shift < 64 ? mantissa >> shift : 0;
    if (whole >= kShortWholeLimit) {
        return false;
    }
    const std::uint64_t fractionBits =
        shift < 64 ? mantissa & ((std::uint64_t{1} << shift) - 1) : mantissa;
    const Unsigned128 fraction = static_cast<Unsigned128>(fractionBits) << (128 - shift);
    // fraction * 10^7 / 2^128: the seven decimals, and the exact rest behind them
    constexpr std::uint64_t kTenMillion = 10'000'000;
    const Unsigned128 low =
        static_cast<Unsigned128>(static_cast<std::uint64_t>(fraction)) * kTenMillion;
    const Unsigned128 high = (fraction >> 64) * kTenMillion + (low >> 64);
    const auto sevenDecimals = static_cast<std::uint64_t>(high >> 64);
    const Unsigned128 rest = (high << 64) | static_cast<std::uint64_t>(low);
    // Places from the seventh decimal to the 17th significant digit; below 10^-7 no carry can
    // reach the seventh decimal but from the eighth, 17 places behind it.
    const int behind = whole != 0           ? 10 - DecimalDigits(whole)
                       : sevenDecimals != 0 ? 17 - DecimalDigits(sevenDecimals)
                                            : 17;
    const bool carry =
        rest != 0 && Unsigned128{0} - rest <= kCarryLimits[static_cast<std::size_t>(behind)];
    const std::uint64_t rounded = sevenDecimals + (carry ? 1 : 0);
    std::uint64_t millionths = rounded / 10 + (rounded % 10 >= 5 ? 1 : 0);
    std::uint64_t wholeText = whole;
    if (millionths == kPowersOfTen[kDecimals]) {
        ++wholeText;
        millionths = 0;
    }
    std::array<char, 11 + 1 + kDecimals> text;
    char* const point = std::to_chars(text.data(), text.data() + 11, wholeText).ptr;
    *point = '.';
    const std::uint64_t pairs[] = {millionths / 10000, millionths / 100 % 100, millionths % 100};
    for (std::size_t i = 0; i < 3; ++i) {
        std::memcpy(point + 1 + 2 * i, kDigitPairs.data() + 2 * pairs[i], 2);
    }
    char* end = point + 1 + kDecimals;
    if (trimmed) {
        while (end[-1] == '0' && end - 2 != point) {
            --end;
        }
    }
    out.append(text.data(), end);
    return true;
}

// The "%f" text, without its sign, of digits * 10^(exponent - 16), 17 significant digits that
// end at or after the point (exponent <= 15): the seventh decimal rounds half up, and what
// lies beyond it is cut off. Trimmed, its trailing zero decimals but the first are left out,
// as TrimAppendedRealText would take them away.
void AppendFixedText(std::uint64_t digits, int exponent, bool trimmed, std::string& out) {
    const int decimals = 16 - exponent;
    std::uint64_t whole = 0;
    std::uint64_t millionths = 0;
    if (decimals <= kDecimals) {
        const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(decimals)];
        whole = digits / unit;
        millionths = digits % unit * kPowersOfTen[static_cast<std::size_t>(kDecimals - decimals)];
    } else {
        const int cut = decimals - kDecimals - 1;
        const std::uint64_t tenMillionths =
            cut >= 18 ? 0 : digits / kPowersOfTen[static_cast<std::size_t>(cut)];
        const std::uint64_t rounded = tenMillionths / 10 + (tenMillionths % 10 >= 5 ? 1 : 0);
        whole = rounded / kPowersOfTen[kDecimals];
        millionths = rounded % kPowersOfTen[kDecimals];
    }
    int written = kDecimals;
    if (trimmed) {
        while (written > 1 && millionths % 10 == 0) {
            millionths /= 10;
            --written;
        }
    }
    std::array<char, 20 + 1 + kDecimals> text{};
    char* const point = std::to_chars(text.data(), text.data() + 20, whole).ptr;
    *point = '.';
    for (int i = written; i >= 1; --i) {
        point[i] = static_cast<char>('0' + millionths % 10);
        millionths /= 10;
    }
    out.append(text.data(), point + 1 + written);
}

} // namespace

namespace {

void TrimAppendedRealText(std::string& out);

// Appends the "%f" text of a real; trimmed, as TrimAppendedRealText leaves it.
void AppendRealText(double value, bool trimmed, std::string& out) {
    if (!std::isfinite(value)) {
        out += NonFiniteText(value);
        if (trimmed) {
            TrimAppendedRealText(out);
        }
        return;
    }
    if (std::signbit(value)) {
        out += '-';
    }
    if (value == 0.0) {
        out += trimmed ? "0.0" : "0.000000";
        return;
    }

    if (AppendShortFixedText(std::fabs(value), trimmed, out)) {
        return;
    }
    int exponent = 0;
    std::uint64_t exact = 0;
    std::array<char, kSignificantDigits> digits{};
    if (!ExactDigits(std::fabs(value), exact, exponent)) {
        digits = SignificantDigitsFromText(std::fabs(value), exponent);
    } else if (exponent < 16) {
        AppendFixedText(exact, exponent, trimmed, out);
        return;
    } else {
        std::to_chars(digits.data(), digits.data() + digits.size(), exact);
    }

    // The digit for each power of ten: the 17 significant ones, zeros elsewhere. The digits
    // hold a place for the text to move into, a place for a carry out of the front, the whole
    // part (at least one digit), then seven decimals for the rounding; the largest double has
    // 309 whole digits.
    std::array<char, 2 + 309 + kDecimals + 1> fixed;
    const int wholeDigits = exponent >= 0 ? exponent + 1 : 1;
    const int length = wholeDigits + kDecimals + 1;
    char* const first = fixed.data() + 2;
    std::fill_n(first, length, '0');
    for (int i = 0; i < kSignificantDigits; ++i) {
        // counted from the first whole digit; what lies beyond the seventh decimal is cut off
        const int position = i + (exponent < 0 ? -exponent : 0);
        if (position < length) {
            first[position] = digits[static_cast<std::size_t>(i)];
        }
    }
    char* begin = first;
    char* const last = first + length - 1; // the seventh decimal, which only rounds
    if (*last >= '5' && !IncrementDigits(first, last - 1)) {
        *--begin = '1';
    }
    // The whole digits move one place to the front, so that the point goes before the
    // decimals and the text is appended in one piece.
    char* const decimals = last - kDecimals;
    std::copy(begin, decimals, begin - 1);
    *(decimals - 1) = '.';
    out.append(begin - 1, static_cast<std::size_t>(last - (begin - 1)));
    if (trimmed) {
        TrimAppendedRealText(out);
    }
}

// The trailing zeros of the real text at the end of `out`, which holds a point and a digit
// after it.
void TrimAppendedRealText(std::string& out) {
    std::size_t size = out.size();
    while (out[size - 1] == '0' && out[size - 2] != '.') {
        --size;
    }
    out.resize(size);
}

template <typename T> void AppendValueText(const CalcValue<T>& value, std::string& out) {
    if (value.IsInteger()) {
        std::array<char, 24> buffer{};
        const auto written =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.nValue);
        out.append(buffer.data(), written.ptr);
    } else if (value.IsReal()) {
        AppendRealText(value.dValue, true, out);
    }
}

} // namespace

std::string FormatRealText(double value) {
    std::string text;
    AppendRealText(value, false, text);
    return text;
}

void TrimRealText(std::string& text) {
    while (!text.empty()) {
        if (text.back() != '0') {
            return;
        }
        if (text.size() >= 2 && text[text.size() - 2] == '.') {
            return;
        }
        text.pop_back();
    }
}

std::string FormatResultText(const CalcValue<std::int32_t>& value) {
    std::string text;
    AppendValueText(value, text);
    return text;
}

std::string FormatResultText(const CalcValue<std::int64_t>& value) {
    std::string text;
    AppendValueText(value, text);
    return text;
}

void AppendResultText(const CalcValue<std::int32_t>& value, std::string& out) {
    AppendValueText(value, out);
}

void AppendResultText(const CalcValue<std::int64_t>& value, std::string& out) {
    AppendValueText(value, out);
}
