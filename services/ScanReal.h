#pragma once

#include <string_view>

// Reads a number from the start of a text the way a "%lf" scan conversion does: leading white
// space, an optional sign, then a decimal number with optional fraction and exponent, a
// hexadecimal number (0x1.8p3), or inf, infinity, nan, nan(...). The decimal separator is the
// full stop whatever the locale. The longest prefix that forms a number is read ("1e" reads 1,
// "0x" reads 0). A number too large for a double reads as an infinity, one too small as zero.
// Returns false, leaving value alone, when the text does not start with a number.
bool ScanLeadingReal(std::string_view text, double& value);
