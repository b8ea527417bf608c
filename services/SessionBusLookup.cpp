#include "services/SessionBusLookup.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view kLauncherName = "dbus-launch";
// Where Debian's D-Bus library looks for its launcher before it searches PATH.
constexpr std::string_view kLibraryLauncher = "/usr/bin/dbus-launch";

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

bool LauncherOnPath(const SessionBusLookup& lookup, std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        // An empty entry is the current directory, as for execvp.
        const std::string dir(end > start ? path.substr(start, end - start) : ".");
        if (lookup.isExecutable(dir + "/" + std::string(kLauncherName))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

SessionBusLookup SystemSessionBusLookup() {
#if defined(_WIN32)
    // No X server and no launcher to fork: the library finds its bus in other ways there.
    return {[](const char* /*name*/) -> const char* { return nullptr; },
            [](const std::string& /*path*/) { return false; },
            [](const std::string& /*path*/) { return false; }};
#else
    return {
        [](const char* name) { return static_cast<const char*>(std::getenv(name)); },
        [](const std::string& path) {
            struct stat status {};
            return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
        },
        [](const std::string& path) {
            struct stat status {};
            return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                   access(path.c_str(), X_OK) == 0;
        },
    };
#endif
}

bool SessionBusNeedsMissingLauncher(const SessionBusLookup& lookup) {
    if (IsSet(lookup.getEnv("DBUS_SESSION_BUS_ADDRESS"))) {
        return false;
    }
    const char* runtimeDir = lookup.getEnv("XDG_RUNTIME_DIR");
    if (IsSet(runtimeDir) && lookup.isSocket(std::string(runtimeDir) + "/bus")) {
        return false;
    }
    // Without a display the library gives up without starting anything.
    if (!IsSet(lookup.getEnv("DISPLAY"))) {
        return false;
    }
    if (lookup.isExecutable(std::string(kLibraryLauncher))) {
        return false;
    }
    const char* path = lookup.getEnv("PATH");
    // Without PATH, execvp searches its default list, which holds /usr/bin and /bin.
    return !LauncherOnPath(lookup, IsSet(path) ? std::string_view(path) : "/bin:/usr/bin");
}
