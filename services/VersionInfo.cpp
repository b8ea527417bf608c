#include "services/VersionInfo.h"

#include "services/FileCalls.h"
#include "services/ScanReal.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#if !defined(QUORVEL_VERSION_MAJOR) || !defined(QUORVEL_VERSION_MINOR) ||                          \
    !defined(QUORVEL_VERSION_PATCH) || !defined(QUORVEL_VERSION_TWEAK)
#error "the build defines QUORVEL_VERSION_MAJOR .. QUORVEL_VERSION_TWEAK from the project version"
#endif

#define QUORVEL_TEXT_OF(x) #x
#define QUORVEL_TEXT(x) QUORVEL_TEXT_OF(x)

namespace {

// Kept in the binary (referenced below and marked used) so the file itself tells its version.
[[gnu::used]] constexpr char kVersionMarker[] =
    "\x01QuorvelProductVersion=" QUORVEL_TEXT(QUORVEL_VERSION_MAJOR) "." QUORVEL_TEXT(
        QUORVEL_VERSION_MINOR) "." QUORVEL_TEXT(QUORVEL_VERSION_PATCH) "." QUORVEL_TEXT(QUORVEL_VERSION_TWEAK);

// Reads "a.b.c.d" of numbers 0 to 65535 each, with nothing behind it.
// By hand, not std::from_chars: this also runs at compile time, and that is constexpr from C++23.
constexpr std::optional<ProductVersion> ParseDottedVersion(std::string_view text) {
    unsigned parts[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != '.') {
                return std::nullopt;
            }
            text.remove_prefix(1);
        }
        std::size_t digits = 0;
        unsigned number = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 5) {
            number = number * 10 + static_cast<unsigned>(text[digits] - '0');
            ++digits;
        }
        if (digits == 0 || number > 65535) {
            return std::nullopt;
        }
        parts[i] = number;
        text.remove_prefix(digits);
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return ProductVersion{parts[0], parts[1], parts[2], parts[3]};
}

static_assert(std::string_view(kVersionMarker).starts_with(kVersionMarkerPrefix));
static_assert(
    ParseDottedVersion(std::string_view(kVersionMarker).substr(kVersionMarkerPrefix.size())),
    "the project version must be four numbers of 0 to 65535");

// The longest marker: prefix, four numbers of five digits, three points.
constexpr std::size_t kMaxMarkerSize = kVersionMarkerPrefix.size() + 4 * 5 + 3;

// Searches the file piece by piece for the first well-formed marker ended by a NUL byte.
std::optional<ProductVersion> FindVersionInFile(const char* fileName) {
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(fileName);
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt; // a pipe or device could block or never end
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string window;
    char chunk[65536];
    while (file) {
        file.read(chunk, sizeof(chunk));
        window.append(chunk, static_cast<std::size_t>(file.gcount()));
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = window.find(kVersionMarkerPrefix, from);
            if (at == std::string::npos) {
                break;
            }
            const std::size_t textBegin = at + kVersionMarkerPrefix.size();
            const std::size_t nul = window.find('\0', textBegin);
            if (nul == std::string::npos) {
                if (window.size() - at < kMaxMarkerSize + 1 && file) {
                    break; // the rest may come with the next piece
                }
            } else if (const auto version = ParseDottedVersion(
                           std::string_view(window).substr(textBegin, nul - textBegin))) {
                return version;
            }
            from = at + 1;
        }
        // Keep a tail long enough to hold a marker cut by the piece boundary.
        const std::size_t keep = std::min(window.size(), kMaxMarkerSize + 1);
        window.erase(0, window.size() - keep);
    }
    return std::nullopt;
}

} // namespace

ProductVersion BuiltProductVersion() {
    // Read back from the marker itself, so what a file search finds is what the program says.
    return *ParseDottedVersion(
        std::string_view(kVersionMarker).substr(kVersionMarkerPrefix.size()));
}

std::string FormatVersionText(const ProductVersion& version, bool compact) {
    char text[48];
    std::snprintf(text, sizeof(text), compact ? "%u.%u%u%u" : "%u.%u.%u.%u", version.major,
                  version.minor, version.build, version.revision);
    return text;
}

std::string GetVersionText(const char* fileName, bool compact) {
    if (fileName == nullptr) {
        return FormatVersionText(BuiltProductVersion(), compact);
    }
    const std::optional<ProductVersion> version = FindVersionInFile(fileName);
    return version ? FormatVersionText(*version, compact) : std::string();
}

double GetVersionNumber(const char* fileName) {
    double number = 0.0;
    if (!ScanLeadingReal(GetVersionText(fileName, true), number)) {
        return 0.0;
    }
    return number;
}
