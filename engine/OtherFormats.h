#pragma once

#include "engine/CalcValue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Calculation;

// The five other formats, in the order of their lines.
enum class FormatLabel : unsigned char { Decimal, Hex, Octal, Binary, Character };

// One line of the other formats: what it shows and the value behind its colon, as the engine
// writes it (the characters between their single quotes).
struct FormatLine {
    FormatLabel label;
    std::string value;
};
using FormatLines = std::array<FormatLine, 5>;

// What stands between a line's label and its value.
inline constexpr std::string_view kLabelSeparator = "\t: ";

// The result as an integer of the width (a real through ToInteger): decimal with thousands
// separators, hexadecimal, octal, binary by bytes and the bytes as characters.
FormatLines OtherFormatLines(const CalcValue<std::int32_t>& value);
FormatLines OtherFormatLines(const CalcValue<std::int64_t>& value);

// The lines as text, "<label>\t: <value>", with `lineEnd` behind each but the last: the one
// layout of the other formats.
std::string OtherFormatsText(const FormatLines& lines, std::string_view lineEnd);

// The text above with "\r\n", as the system writes it. Empty for VALUE_NONE.
std::string OtherFormatsText(const CalcValue<std::int32_t>& value);
std::string OtherFormatsText(const CalcValue<std::int64_t>& value);

// The text above for the value of a calculation, in the width it was made in, with `lineEnd`
// behind each of the first four lines: "\r\n" as the system writes it, "\n" for plain lines.
// Empty when the calculation did not evaluate.
std::string OtherFormatsText(const Calculation& calculation, std::string_view lineEnd);
