#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kConfigFileName = "config.ini";
inline constexpr std::string_view kHistoryFileName = "history.ini";

// The full path of one of the program's own files: the executable's directory g_szAppDir, a
// separator and the name. Built afresh at each use; the one place that decides where the files
// live.
std::string AppFilePath(std::string_view fileName);
