#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The directory of the running executable, without a trailing separator; config.ini and
// history.ini live in it. Filled once at start-up, empty until then and when it could not be
// worked out (the files are then looked for at the file system's root).
extern char g_szAppDir[520];

inline constexpr std::size_t kModuleNameSize = sizeof(g_szAppDir);

// Fills buffer (at least kModuleNameSize bytes, or null to only ask) with the directory of the
// module whose full file name is moduleFileName, or of the running executable when it is null.
// Returns 1 when a directory was found, 0 otherwise (buffer untouched). An executable directly in
// the root gives the empty directory.
int GetModuleDir(char* buffer, const char* moduleFileName = nullptr);

// The pure part: the directory of a full file name, cut at its last separator (which is dropped).
// False for a name that is empty, of kModuleNameSize bytes or more, or has no separator.
bool DirectoryOfModuleName(std::string_view fileName, std::string& directory);
