#pragma once

#include <string_view>

// The user's options in config.ini: section, keys, the values written and the defaults that
// stand for a missing file, section or key. A value counts as set only when it is exactly "1";
// the integer width is 32 bits only when the value is exactly "32".
inline constexpr std::string_view kOptionSection = "Option";

inline constexpr std::string_view kCopyResultKey = "CopyResult";
inline constexpr std::string_view kCopyResultDefault = "1";

inline constexpr std::string_view kShowDetailKey = "ShowDetail";
inline constexpr std::string_view kShowDetailDefault = "0";

inline constexpr std::string_view kBitKey = "Bit";
inline constexpr std::string_view kBitDefault = "64";

inline constexpr std::string_view kOptionOn = "1";
inline constexpr std::string_view kOptionOff = "0";
inline constexpr std::string_view kBit32 = "32";
inline constexpr std::string_view kBit64 = "64";
