#pragma once

#include <string>
#include <string_view>

// The product version, four numbers of 0 to 65535.
struct ProductVersion {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    unsigned revision = 0;
};

// The version this program was built as.
ProductVersion BuiltProductVersion();

// Compact: the major number, a full stop, then the three others written one after the other
// ("%d.%d%d%d", 2.224 for 2.2.2.4); otherwise dotted ("%d.%d.%d.%d").
std::string FormatVersionText(const ProductVersion& version, bool compact);

// Every executable built with this library carries its version as this marker followed by the
// dotted version and a NUL byte; a file is searched for it to learn its version.
inline constexpr std::string_view kVersionMarkerPrefix = "\x01QuorvelProductVersion=";

// The version of the file fileName, or of the running program when it is null; the empty text
// for a file without a version (or that cannot be read).
std::string GetVersionText(const char* fileName, bool compact);

// The compact version text read as a number; 0 when there is none.
double GetVersionNumber(const char* fileName = nullptr);
