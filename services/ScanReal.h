#pragma once

#include <string_view>

// Reads a decimal number from the start of a text: leading white space, an optional sign, digits
// with an optional full stop and fraction (at least one digit in all), and an optional exponent.
// The full stop is the separator whatever the locale. The longest prefix that forms such a number
// is read ("1e" reads 1, "0x3" reads 0); what strtod takes besides, inf, nan and hexadecimal
// numbers, is no number here. A number too large for a double reads as an infinity, one too
// small as zero. Returns false, leaving value alone, when the text does not start with a number.
bool ScanLeadingReal(std::string_view text, double& value);
