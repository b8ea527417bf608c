#include "services/UrlLauncher.h"

#include "services/ChildProcess.h"
#include "services/DesktopEntry.h"
#include "services/FileStore.h"
#include "services/LaunchCommand.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kHtmlKey = ".htm";
constexpr std::string_view kOpenCommandSuffix = "\\shell\\open\\command";

// Windows has the shell, the registry and CreateProcessW itself (WindowsLauncherPlatform.cpp).
#if !defined(_WIN32)
constexpr std::size_t kMaxDesktopFileBytes = 256 * 1024;
constexpr int kOpenerBadArguments = 1; // xdg-open's exit code for a bad command line

// The value in the buffer as a terminated text of at most 259 bytes, or empty.
void StoreValue(std::string_view text, char* value) {
    if (text.size() >= kRegistryValueSize || text.find('\0') != std::string_view::npos) {
        text = {};
    }
    text.copy(value, text.size());
    value[text.size()] = '\0';
}

std::optional<std::string> DefaultHtmlHandlerId(std::chrono::milliseconds patience) {
    std::optional<std::string> output = RunForOutput({"xdg-mime", "query", "default", "text/html"},
                                                     kRegistryValueSize * 4, patience);
    if (!output) {
        return std::nullopt;
    }
    // The first line, without blanks; several ids may be listed, separated by ';'.
    std::string_view id(*output);
    id = id.substr(0, id.find_first_of("\r\n;"));
    while (!id.empty() && (id.back() == ' ' || id.back() == '\t')) {
        id.remove_suffix(1);
    }
    while (!id.empty() && (id.front() == ' ' || id.front() == '\t')) {
        id.remove_prefix(1);
    }
    if (id.empty()) {
        return std::nullopt;
    }
    return std::string(id);
}

std::optional<std::string> HandlerCommand(std::string_view desktopId) {
    const std::optional<std::string> path = FindDesktopFile(desktopId);
    if (!path) {
        return std::nullopt;
    }
    std::string content;
    const ReadOutcome outcome = ReadFileBounded(*path, kMaxDesktopFileBytes, content);
    if (outcome != ReadOutcome::Read) {
        return std::string(); // the key is there, its value is not readable
    }
    const std::optional<std::string> exec = DesktopEntryExec(content);
    return exec ? ExecToRegisteredCommand(*exec) : std::string();
}

long ReadAssociation(RegistryRoot root, const char* keyPath, char* value,
                     std::chrono::milliseconds patience) {
    if (root != RegistryRoot::ClassesRoot || keyPath == nullptr || value == nullptr) {
        return kRegistryKeyMissing;
    }
    // keyPath may be value's own buffer: take it before anything is written.
    const std::string key = keyPath;
    std::optional<std::string> found;
    if (key == kHtmlKey) {
        found = DefaultHtmlHandlerId(patience);
    } else if (key.size() > kOpenCommandSuffix.size() &&
               std::string_view(key).ends_with(kOpenCommandSuffix)) {
        found =
            HandlerCommand(std::string_view(key).substr(0, key.size() - kOpenCommandSuffix.size()));
    }
    if (!found) {
        return kRegistryKeyMissing;
    }
    StoreValue(*found, value);
    return kRegistrySuccess;
}
#endif

} // namespace

int ShellOpenResult(int exitCode) {
    switch (exitCode) {
    case 0:
        return kLaunchShellOpened;
    case 1:
    case 2:
        return kLaunchFileNotFound;
    default:
        return kLaunchNoAssociation;
    }
}

int StartErrorResult(int error) {
    switch (error) {
    case 0:
        return kLaunchProcessStarted;
    case ENOENT:
        return kLaunchFileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return kLaunchPathNotFound;
    case ENOEXEC:
    case EACCES:
    case EPERM:
    case ETXTBSY:
    case EISDIR:
        return kLaunchBadFormat;
    default:
        return kLaunchOutOfResources;
    }
}

#if !defined(_WIN32)
long ReadRegistryDefault(RegistryRoot root, const char* keyPath, char* value) {
    return ReadAssociation(root, keyPath, value, LauncherPatience{}.associationQuery);
}

LauncherPlatform SystemLauncherPlatform(LauncherPatience patience) {
    LauncherPlatform platform;
    platform.shellOpen = [patience](const char* address, int) {
        // xdg-open would read such an address as one of its options (--help, --manual) and
        // report success; it is refused as xdg-open refuses an argument it cannot take.
        if (address[0] == '-') {
            return ShellOpenResult(kOpenerBadArguments);
        }
        const ChildOutcome outcome = RunForAMoment({"xdg-open", address}, patience.shellOpen);
        if (outcome.startError != 0) {
            return kLaunchNoAssociation; // no desktop opener at all
        }
        // Still running: it is showing the page (some openers wait for the browser to end).
        return outcome.finished ? ShellOpenResult(outcome.exitCode) : kLaunchShellOpened;
    };
    platform.readRegistryDefault = [patience](RegistryRoot root, const char* keyPath, char* value) {
        return ReadAssociation(root, keyPath, value, patience.associationQuery);
    };
    platform.startProcess = [](const std::vector<std::string>& arguments, int) {
        return StartErrorResult(StartDetached(arguments).startError);
    };
    return platform;
}
#endif

int OpenUrlWith(const LauncherPlatform& platform, const char* address, int showCommand) {
    if (address == nullptr) {
        return kLaunchFileNotFound;
    }
    const int shellResult = platform.shellOpen(address, showCommand);
    if (static_cast<unsigned>(shellResult) > 32) {
        return shellResult;
    }
    char buffer[kRegistryValueSize];
    if (platform.readRegistryDefault(RegistryRoot::ClassesRoot, kHtmlKey.data(), buffer) !=
        kRegistrySuccess) {
        return shellResult;
    }
    buffer[kRegistryValueSize - 1] = '\0';
    const std::string commandKey = std::string(buffer) + std::string(kOpenCommandSuffix);
    if (commandKey.size() >= kRegistryValueSize ||
        platform.readRegistryDefault(RegistryRoot::ClassesRoot, commandKey.c_str(), buffer) !=
            kRegistrySuccess) {
        return shellResult;
    }
    buffer[kRegistryValueSize - 1] = '\0';
    const std::optional<FallbackCommand> fallback = BuildFallbackCommand(buffer, address);
    // Without a program in front the address itself would be started; a leading '-' would
    // reach the browser as an option.
    if (!fallback || fallback->arguments.size() < 2 || address[0] == '-') {
        return shellResult;
    }
    return platform.startProcess(fallback->arguments, showCommand);
}

int OpenUrl(const char* address, int showCommand) {
    return OpenUrlWith(SystemLauncherPlatform(), address, showCommand);
}
