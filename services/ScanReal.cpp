#include "services/ScanReal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

bool IsScanSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigitOf(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return true;
    }
    return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// from_chars leaves the value alone when the number does not fit a double; strtod gives an
// infinity for an overflow and zero for an underflow. Telling them apart only needs the rough
// order of magnitude: out-of-range numbers sit hundreds of orders away from 1.
bool IsOverflow(std::string_view number, bool hex) {
    std::int64_t order = 0;
    bool seenNonZero = false;
    bool inFraction = false;
    std::size_t i = 0;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (!IsDigitOf(c, hex)) {
            break;
        }
        if (!seenNonZero && c != '0') {
            seenNonZero = true;
        }
        if (seenNonZero && !inFraction) {
            ++order;
        } else if (!seenNonZero && inFraction) {
            --order;
        }
    }
    if (hex) {
        order *= 4;
    }
    if (i < number.size()) {
        // The exponent marker; from_chars only consumed it when digits follow.
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
            negative = number[i] == '-';
            ++i;
        }
        std::int64_t exponent = 0;
        for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (number[i] - '0');
            }
        }
        order += negative ? -exponent : exponent;
    }
    return order > 0;
}

} // namespace

bool ScanLeadingReal(std::string_view text, double& value) {
    std::size_t pos = 0;
    while (pos < text.size() && IsScanSpace(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const char* const begin = text.data() + pos;
    const char* const end = text.data() + text.size();
    if (begin < end && (*begin == '+' || *begin == '-')) {
        return false; // from_chars would take a second minus sign
    }

    double magnitude = 0.0;
    std::from_chars_result result{begin, std::errc::invalid_argument};
    bool hex = false;
    // A hexadecimal number needs a digit after the prefix (possibly after the point); otherwise
    // only the 0 is a number.
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
        const char* digits = begin + 2;
        const bool hasDigit = IsDigitOf(digits[0], true) ||
                              (digits[0] == '.' && end - digits > 1 && IsDigitOf(digits[1], true));
        if (hasDigit) {
            result = std::from_chars(digits, end, magnitude, std::chars_format::hex);
            hex = true;
        }
    }
    if (!hex) {
        result = std::from_chars(begin, end, magnitude, std::chars_format::general);
    }
    if (result.ptr == begin) {
        return false;
    }
    if (result.ec == std::errc::result_out_of_range) {
        const char* const numberBegin = hex ? begin + 2 : begin;
        const std::string_view number(numberBegin,
                                      static_cast<std::size_t>(result.ptr - numberBegin));
        magnitude = IsOverflow(number, hex) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc{}) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}
