#include "services/ModuleDir.h"

#include <cstring>

#if defined(_WIN32)
#include "services/WideText.h"

#include <windows.h>
#else
#include <unistd.h>
#endif

char g_szAppDir[520] = "";

namespace {

// The running executable's full file name; false when it cannot be had or would not fit the
// buffer of kModuleNameSize bytes.
bool RunningExecutableName(std::string& fileName) {
#if defined(_WIN32)
    // The wide name, as UTF-8 like every text of the core: the narrow call would give the ANSI
    // code page, with question marks for what it cannot hold.
    wchar_t wide[kModuleNameSize];
    const DWORD count = GetModuleFileNameW(nullptr, wide, static_cast<DWORD>(kModuleNameSize));
    if (count == 0 || count >= kModuleNameSize) {
        return false;
    }
    fileName = Utf8FromWide(std::wstring_view(wide, count));
    return fileName.size() < kModuleNameSize;
#else
    char name[kModuleNameSize];
    // readlink does not terminate and silently truncates: a result filling the buffer may be cut.
    const ssize_t length = readlink("/proc/self/exe", name, sizeof(name));
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof(name)) {
        return false;
    }
    fileName.assign(name, static_cast<std::size_t>(length));
    return true;
#endif
}

bool IsSeparator(char c) {
#if defined(_WIN32)
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

} // namespace

bool DirectoryOfModuleName(std::string_view fileName, std::string& directory) {
    if (fileName.empty() || fileName.size() >= kModuleNameSize) {
        return false;
    }
    // A NUL ends the name, as it ends the platform's text.
    fileName = fileName.substr(0, fileName.find('\0'));
    std::size_t cut = fileName.size();
    while (cut > 0 && !IsSeparator(fileName[cut - 1])) {
        --cut;
    }
    if (cut == 0) {
        return false;
    }
    directory.assign(fileName.substr(0, cut - 1));
    return true;
}

int GetModuleDir(char* buffer, const char* moduleFileName) {
    std::string fileName;
    if (moduleFileName != nullptr) {
        fileName = std::string_view(moduleFileName, strnlen(moduleFileName, kModuleNameSize));
    } else if (!RunningExecutableName(fileName)) {
        return 0;
    }
    std::string directory;
    if (!DirectoryOfModuleName(fileName, directory)) {
        return 0;
    }
    if (buffer != nullptr) {
        std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    }
    return 1;
}
