// The launcher's three platform steps on Windows: the shell's "open", the registry's classes
// and CreateProcessW, which starts the browser without a shell as WinExec would.

#include "services/UrlLauncher.h"

#include "services/WideText.h"

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

#include <shellapi.h>

namespace {

// The value as a terminated text of at most 259 bytes, or empty.
void StoreValue(std::string text, char* value) {
    if (text.size() >= kRegistryValueSize) {
        text.clear();
    }
    text.copy(value, text.size());
    value[text.size()] = '\0';
}

long ReadClassesRootDefault(const char* keyPath, char* value) {
    // keyPath may be value's own buffer: it is taken before anything is written.
    const std::wstring key = WideFromUtf8(keyPath);
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, &handle) !=
        ERROR_SUCCESS) {
        return kRegistryKeyMissing;
    }
    wchar_t data[kRegistryValueSize] = {};
    DWORD type = 0;
    DWORD size = sizeof(data) - sizeof(wchar_t);
    const LONG status =
        RegQueryValueExW(handle, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(handle);
    std::string text;
    if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        const std::wstring_view read(data, size / sizeof(wchar_t));
        text = Utf8FromWide(read.substr(0, read.find(L'\0')));
    }
    StoreValue(std::move(text), value);
    return kRegistrySuccess;
}

// One argument as the C run-time's parser reads it back: quoted when it holds a blank or a quote,
// with the backslashes before a quote doubled.
void AppendArgument(std::wstring& commandLine, const std::wstring& argument) {
    if (!commandLine.empty()) {
        commandLine += L' ';
    }
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        commandLine += argument;
        return;
    }
    commandLine += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        commandLine.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        commandLine += c;
    }
    commandLine.append(2 * backslashes, L'\\');
    commandLine += L'"';
}

int StartWithoutShell(const std::vector<std::string>& arguments, int showCommand) {
    std::wstring commandLine;
    for (const std::string& argument : arguments) {
        AppendArgument(commandLine, WideFromUtf8(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
            return kLaunchFileNotFound;
        case ERROR_PATH_NOT_FOUND:
            return kLaunchPathNotFound;
        case ERROR_BAD_EXE_FORMAT:
            return kLaunchBadFormat;
        default:
            return kLaunchOutOfResources;
        }
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return kLaunchProcessStarted;
}

} // namespace

long ReadRegistryDefault(RegistryRoot root, const char* keyPath, char* value) {
    if (root != RegistryRoot::ClassesRoot || keyPath == nullptr || value == nullptr) {
        return kRegistryKeyMissing;
    }
    return ReadClassesRootDefault(keyPath, value);
}

// The shell returns at once, so the patience of the desktop's opener has no use here.
LauncherPlatform SystemLauncherPlatform(LauncherPatience) {
    LauncherPlatform platform;
    platform.shellOpen = [](const char* address, int showCommand) {
        const std::wstring wide = WideFromUtf8(address);
        const auto result = reinterpret_cast<std::intptr_t>(
            ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, showCommand));
        return static_cast<int>(result);
    };
    platform.readRegistryDefault = ReadRegistryDefault;
    platform.startProcess = StartWithoutShell;
    return platform;
}
