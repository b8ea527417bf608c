#pragma once

#include "engine/CalcValue.h"

#include <cstdint>
#include <string>

// The result as an integer of the width (a real through ToInteger) in five lines: decimal with
// thousands separators, hexadecimal, octal, binary by bytes and the bytes as characters. Each
// of the first four lines ends with "\r\n", the last with nothing. Empty for VALUE_NONE.
std::string OtherFormatsText(const CalcValue<std::int32_t>& value);
std::string OtherFormatsText(const CalcValue<std::int64_t>& value);
