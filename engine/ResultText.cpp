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

// The 17 significant digits of a positive finite value, rounded half up from its exact
// decimal expansion, and the power of ten of the first.
//
// The expansion runs to 767 digits, but the rounding is decided by what follows the 17th:
// three more digits, correctly rounded, settle it unless they read 500 (the exact tail lies
// within a thousandth of a half), and only then is the whole expansion written.
std::array<char, kSignificantDigits> SignificantDigits(double value, int& exponent) {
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

} // namespace

std::string FormatRealText(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const bool negative = std::signbit(value);
    if (value == 0.0) {
        return negative ? "-0.000000" : "0.000000";
    }

    int exponent = 0;
    const std::array<char, kSignificantDigits> digits = SignificantDigits(std::fabs(value), exponent);

    // The digit for each power of ten: the 17 significant ones, zeros elsewhere. The digits
    // hold a place for a carry out of the front, the whole part (at least one digit), then
    // seven decimals for the rounding; the largest double has 309 whole digits.
    std::array<char, 1 + 309 + kDecimals + 1> fixed;
    const int wholeDigits = exponent >= 0 ? exponent + 1 : 1;
    const int length = wholeDigits + kDecimals + 1;
    char* const first = fixed.data() + 1;
    std::fill_n(first, length, '0');
    for (int i = 0; i < kSignificantDigits; ++i) {
        // counted from the first whole digit; what lies beyond the seventh decimal is cut off
        const int position = i + (exponent < 0 ? -exponent : 0);
        if (position < length) {
            first[position] = digits[static_cast<std::size_t>(i)];
        }
    }
    const char* begin = first;
    char* const last = first + length - 1; // the seventh decimal, which only rounds
    if (*last >= '5' && !IncrementDigits(first, last - 1)) {
        fixed[0] = '1';
        begin = fixed.data();
    }
    const std::size_t whole = static_cast<std::size_t>(last - kDecimals - begin);
    std::string text;
    text.reserve(whole + kDecimals + 2);
    if (negative) {
        text += '-';
    }
    text.append(begin, whole);
    text += '.';
    text.append(last - kDecimals, kDecimals);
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

namespace {

template <typename T> std::string FormatValue(const CalcValue<T>& value) {
    if (value.IsInteger()) {
        std::array<char, 24> buffer{};
        const auto written =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.nValue);
        return std::string(buffer.data(), written.ptr);
    }
    if (value.IsReal()) {
        std::string text = FormatRealText(value.dValue);
        TrimRealText(text);
        return text;
    }
    return {};
}

} // namespace

std::string FormatResultText(const CalcValue<std::int32_t>& value) {
    return FormatValue(value);
}

std::string FormatResultText(const CalcValue<std::int64_t>& value) {
    return FormatValue(value);
}
