#pragma once

#include "engine/CalcValue.h"

#include <cstdint>
#include <string>
#include <string_view>

struct Calculation;

// The result as an integer of the width (a real through ToInteger) in five lines: decimal with
// thousands separators, hexadecimal, octal, binary by bytes and the bytes as characters. Each
// of the first four lines ends with "\r\n", the last with nothing. Empty for VALUE_NONE.
std::string OtherFormatsText(const CalcValue<std::int32_t>& value);
std::string OtherFormatsText(const CalcValue<std::int64_t>& value);

// The text above for the value of a calculation, in the width it was made in, with `lineEnd`
// behind each of the first four lines: "\r\n" as the system writes it, "\n" for plain lines.
// Empty when the calculation did not evaluate.
std::string OtherFormatsText(const Calculation& calculation, std::string_view lineEnd);
