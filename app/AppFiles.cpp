/*
 * Builds paths from a shared directory buffer.
 */
#include "AppFiles.h"

#include "ModuleDir.h"

#include <cstring>

std::string AppFilePath(std::string_view fileName) {
    // The length stays within the buffer even without a terminator.
    std::string path(g_szAppDir, strnlen(g_szAppDir, sizeof(g_szAppDir)));
    path += '/';
    path += fileName;
    return path;
}
