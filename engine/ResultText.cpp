#include "engine/ResultText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// SignificantDigits for any positive finite value, from the C++ library's decimal text.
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

// The 17 significant digits of a positive finite value, rounded half up from its exact
// decimal expansion, and the power of ten of the first.
//
// Below 2^63 and from 2^-76 up, the value is its whole part (64 bits) and its fraction as an
// exact 128-bit binary fraction. Its decimal digits come out one by one, exactly, the whole
// part's first, then the fraction's, each the carry of a multiplication by ten; half up at the
// 17th digit means up when the 18th is 5 or more, whatever follows. Other values go by the
// library's text.
std::array<char, kSignificantDigits> SignificantDigits(double value, int& exponent) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52);
    const int binaryExponent = biased - 1075; // value = mantissa * 2^binaryExponent
    if (biased == 0 || binaryExponent > 10 || binaryExponent < -128) {
        return SignificantDigitsFromText(value, exponent);
    }
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    std::uint64_t whole = 0;
    unsigned __int128 fraction = 0;
    if (binaryExponent >= 0) {
        whole = mantissa << binaryExponent;
    } else {
        const int shift = -binaryExponent;
        whole = shift < 64 ? mantissa >> shift : 0;
        const std::uint64_t fractionBits =
            shift < 64 ? mantissa & ((std::uint64_t{1} << shift) - 1) : mantissa;
        fraction = static_cast<unsigned __int128>(fractionBits) << (128 - shift);
    }
    const auto nextFractionDigit = [&fraction]() {
        const auto low = static_cast<unsigned __int128>(static_cast<std::uint64_t>(fraction)) * 10;
        const auto high = (fraction >> 64) * 10 + (low >> 64);
        fraction = high << 64 | static_cast<std::uint64_t>(low);
        return static_cast<char>('0' + static_cast<unsigned>(high >> 64));
    };

    std::array<char, kSignificantDigits + 1> digits{}; // one more, which rounds
    int count = 0;
    if (whole != 0) {
        std::array<char, 20> text{};
        const auto end = std::to_chars(text.data(), text.data() + text.size(), whole).ptr;
        const int wholeDigits = static_cast<int>(end - text.data());
        exponent = wholeDigits - 1;
        count = std::min(wholeDigits, kSignificantDigits + 1);
        std::copy_n(text.data(), count, digits.data());
    } else {
        exponent = -1;
        char digit = nextFractionDigit();
        for (; digit == '0'; digit = nextFractionDigit()) {
            --exponent;
        }
        digits[0] = digit;
        count = 1;
    }
    for (; count < kSignificantDigits + 1; ++count) {
        digits[static_cast<std::size_t>(count)] = nextFractionDigit();
    }
    std::array<char, kSignificantDigits> significant{};
    std::copy_n(digits.data(), kSignificantDigits, significant.data());
    if (digits[kSignificantDigits] >= '5' &&
        !IncrementDigits(significant.data(), significant.data() + kSignificantDigits - 1)) {
        significant[0] = '1'; // 9.99...95 became 10.0...0
        ++exponent;
    }
    return significant;
}

} // namespace

namespace {

// Appends the "%f" text of a real.
void AppendRealText(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += NonFiniteText(value);
        return;
    }
    if (std::signbit(value)) {
        out += '-';
    }
    if (value == 0.0) {
        out += "0.000000";
        return;
    }

    int exponent = 0;
    const std::array<char, kSignificantDigits> digits =
        SignificantDigits(std::fabs(value), exponent);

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
        AppendRealText(value.dValue, out);
        TrimAppendedRealText(out);
    }
}

} // namespace

std::string FormatRealText(double value) {
    std::string text;
    AppendRealText(value, text);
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
