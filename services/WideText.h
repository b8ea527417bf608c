#pragma once

#include <string>
#include <string_view>

// The UTF-8 texts of the core and the UTF-16 ones of Windows' W calls. An invalid sequence
// becomes U+FFFD either way, as Windows' own conversion makes it.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
