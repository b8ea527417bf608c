/*
 * Writes a result in five other notations and joins them into labelled lines. Lines turns the
 * value into one integer of the width; the decimal line takes that signed number, the other four
 * its unsigned bits. Render returns an empty text for VALUE_NONE before it calls Lines, while
 * OtherFormatLines makes no such check. The text overloads all end in the one that takes
 * FormatLines, so the layout is written in one place.
 */
#include "engine/OtherFormats.h"

#include "engine/CalcRules.h"
#include "engine/Calculation.h"
#include "engine/EngineTexts.h"

#include <array>
#include <charconv>
#include <type_traits>

namespace {

template <typename U> std::string InBase(U bits, int base, bool upperCase) {
    // Wide enough for 64 digits, the longest text of a 64-bit value in base 2. to_chars adds no
    // terminator, so the string ends at the pointer it returns.
    std::array<char, 72> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, base);
    std::string text(buffer.data(), written.ptr);
    if (upperCase) {
        for (char& c : text) {
            if (c >= 'a' && c <= 'f') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
    }
    return text;
}

template <typename T> std::string GroupedDecimal(T number) {
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    const std::string plain(buffer.data(), written.ptr);
    // The sign is copied first and kept out of the digit count, so -123456 becomes -123,456 and
    // not -,123,456.
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    std::string text = plain.substr(0, firstDigit);
    const std::size_t digitCount = plain.size() - firstDigit;
    for (std::size_t i = 0; i < digitCount; ++i) {
        // A comma goes where the digits still to come are a multiple of three: 1234567 gets one at
        // i = 1 (six left) and at i = 4 (three left).
        if (i != 0 && (digitCount - i) % 3 == 0) {
            text += ',';
        }
        text += plain[firstDigit + i];
    }
    return text;
}

// The bytes, most significant first, eight bits each with a blank between bytes, and then
// everything before the first 1 bit removed (nothing is left for zero).
template <typename U> std::string BinaryBytes(U bits) {
    std::string text;
    for (int byte = sizeof(U) - 1; byte >= 0; --byte) {
        if (byte != static_cast<int>(sizeof(U)) - 1) {
            text += ' ';
        }
        for (int bit = 7; bit >= 0; --bit) {
            text += ((bits >> (byte * 8 + bit)) & 1) != 0 ? '1' : '0';
        }
    }
    // The cut can fall inside a byte, but later bytes keep all eight digits: 256 gives "1
    // 00000000".
    const std::size_t firstOne = text.find('1');
    return firstOne == std::string::npos ? std::string() : text.substr(firstOne);
}

// The bytes from the first non-zero one on: printable ASCII as itself, anything else as '.'.
template <typename U> std::string ByteCharacters(U bits) {
    std::string text;
    for (int byte = sizeof(U) - 1; byte >= 0; --byte) {
        const auto c = static_cast<unsigned char>(bits >> (byte * 8));
        // Zero bytes are dropped only while nothing is written; a later one shows as '.', so
        // 0x410042 gives "A.B".
        if (text.empty() && c == 0) {
            continue;
        }
        text += c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '.';
    }
    return text;
}

template <typename T> FormatLines Lines(const CalcValue<T>& value) {
    const T number = value.IsReal() ? ToInteger<T>(value.dValue) : value.nValue;
    // Unsigned bits make a negative number show its two's complement: -1 in 32 bits is 0xFFFFFFFF.
    const auto bits = static_cast<std::make_unsigned_t<T>>(number);
    return {{
        {FormatLabel::Decimal, GroupedDecimal(number)},
        {FormatLabel::Hex, std::string("0x").append(InBase(bits, 16, true))},
        {FormatLabel::Octal, InBase(bits, 8, false)},
        {FormatLabel::Binary, BinaryBytes(bits)},
        {FormatLabel::Character, std::string("'").append(ByteCharacters(bits)).append("'")},
    }};
}

template <typename T> std::string Render(const CalcValue<T>& value, std::string_view lineEnd) {
    if (value.type == VALUE_NONE) {
        return {};
    }
    return OtherFormatsText(Lines(value), lineEnd);
}

} // namespace

FormatLines OtherFormatLines(const CalcValue<std::int32_t>& value) {
    return Lines(value);
}

FormatLines OtherFormatLines(const CalcValue<std::int64_t>& value) {
    return Lines(value);
}

std::string OtherFormatsText(const FormatLines& lines, std::string_view lineEnd) {
    std::string text;
    for (const FormatLine& line : lines) {
        // The separator makes each line non-empty, so the text is empty only before the first.
        if (!text.empty()) {
            text += lineEnd;
        }
        text.append(FormatLabelWords(line.label)).append(kLabelSeparator).append(line.value);
    }
    return text;
}

std::string OtherFormatsText(const CalcValue<std::int32_t>& value) {
    return Render(value, "\r\n");
}

std::string OtherFormatsText(const CalcValue<std::int64_t>& value) {
    return Render(value, "\r\n");
}

std::string OtherFormatsText(const Calculation& calculation, std::string_view lineEnd) {
    if (!calculation.ok) {
        return {};
    }
    return calculation.bits32 ? Render(calculation.value32, lineEnd)
                              : Render(calculation.value64, lineEnd);
}
