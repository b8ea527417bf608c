#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Opening a web address in the user's browser. First the desktop is asked to open it
// (xdg-open); only when that fails is the registered command of the default HTML handler run
// with the address appended. No shell is ever involved: the address is one argument of its own.

#ifndef SW_SHOW
inline constexpr int SW_SHOW = 5;
#endif

// Launch results: above 32 the address was handed over; 32 or less an error code.
inline constexpr int kLaunchOutOfResources = 0;
inline constexpr int kLaunchFileNotFound = 2;
inline constexpr int kLaunchPathNotFound = 3;
inline constexpr int kLaunchBadFormat = 11;
inline constexpr int kLaunchNoAssociation = 31;
inline constexpr int kLaunchShellOpened = 42;    // the desktop took the address
inline constexpr int kLaunchProcessStarted = 33; // the fallback browser started

// The association store, read-only. Two keys exist, as the Windows registry has them under
// HKEY_CLASSES_ROOT: ".htm", whose value is the id of the default handler of text/html, and
// "<id>\shell\open\command", whose value is that handler's command with %1 for the address.
enum class RegistryRoot { ClassesRoot };
inline constexpr long kRegistrySuccess = 0;    // ERROR_SUCCESS
inline constexpr long kRegistryKeyMissing = 2; // ERROR_FILE_NOT_FOUND
inline constexpr std::size_t kRegistryValueSize = 260;

// Reads the value of keyPath into value (kRegistryValueSize bytes, may be keyPath's own
// buffer). kRegistrySuccess when the key exists; value is then a terminated text, empty when
// the key has no readable value of at most 259 bytes. Otherwise kRegistryKeyMissing and value
// is untouched.
long ReadRegistryDefault(RegistryRoot root, const char* keyPath, char* value);

// The three platform steps, replaceable for tests.
struct LauncherPlatform {
    // Asks the desktop to open the address; a launch result.
    std::function<int(const char* address, int showCommand)> shellOpen;
    std::function<long(RegistryRoot root, const char* keyPath, char* value)> readRegistryDefault;
    // Starts arguments[0] with the arguments; above 31 when it started, else 0, 2, 3 or 11.
    std::function<int(const std::vector<std::string>& arguments, int showCommand)> startProcess;
};

// How long the desktop's opener and the association query may take before the caller goes on.
struct LauncherPatience {
    std::chrono::milliseconds shellOpen{250};
    std::chrono::milliseconds associationQuery{250};
};

LauncherPlatform SystemLauncherPlatform(LauncherPatience patience = {});

// Opens address with the given platform steps: the shell's result when it is above 32, or when
// the fallback cannot run (no association, no command, a command that would not fit the
// command buffer, an address starting with '-' that a browser would take as an option);
// otherwise the result of starting the fallback command. The system's shell step refuses an
// address starting with '-' as well (kLaunchFileNotFound), so such an address is never handed
// to any program and gives that code on either path.
int OpenUrlWith(const LauncherPlatform& platform, const char* address, int showCommand);

// Opens address in the browser; the launch result. Returns within a moment, however long the
// browser runs.
int OpenUrl(const char* address, int showCommand = SW_SHOW);

// The launch result for the desktop opener's exit code (xdg-open: 0 done, 1 bad arguments,
// 2 no such file, 3 no tool found, 4 the action failed).
int ShellOpenResult(int exitCode);

// The launch result for a failed start's errno.
int StartErrorResult(int error);
