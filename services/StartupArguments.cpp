#include "services/StartupArguments.h"

#include "services/VersionInfo.h"

#include <cstring>

namespace {

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

#if !defined(_WIN32)
// The toolkit's own options take one dash or two.
bool IsToolkitOption(std::string_view argument, std::string_view name) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    return argument.size() == name.size() + 1 && argument.front() == '-' &&
           argument.substr(1) == name;
}

// Whether a platform of the toolkit, "name" or "name:options", needs the display variables.
bool NeedsDisplayVariable(std::string_view platform) {
    const std::string_view name = platform.substr(0, platform.find(':'));
    return name.empty() || name == "xcb" || name.starts_with("wayland");
}

// The QT_QPA_PLATFORM list, "first;second": one platform that needs no display is enough.
bool NamesPlatformWithoutDisplay(std::string_view platforms) {
    while (true) {
        const std::size_t end = platforms.find(';');
        if (!NeedsDisplayVariable(platforms.substr(0, end))) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        platforms.remove_prefix(end + 1);
    }
}
#endif

} // namespace

const std::string_view kStartupUsage =
    "Usage: quorvel [--help | --version]\n"
    "Opens the calculator window. To evaluate expressions on the command line, in scripts\n"
    "and batches, use quorvel-eval (quorvel-eval --help tells how).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

StartupRequest ReadStartupRequest(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            return StartupRequest::PrintVersion;
        }
        if (argument == "--help") {
            return StartupRequest::PrintUsage;
        }
    }
    return StartupRequest::RunWindow;
}

std::string VersionLine() {
    return "quorvel " + GetVersionText(nullptr, false) + "\n";
}

std::string WriteErrorLine(int error) {
    return "quorvel: write error: " + std::string(std::strerror(error)) + "\n";
}

bool DisplayIsNamed(const std::function<const char*(const char*)>& getEnv, int argc,
                    const char* const* argv) {
#if defined(_WIN32)
    // Every Windows session has its desktop: there is no display to look for.
    static_cast<void>(getEnv);
    static_cast<void>(argc);
    static_cast<void>(argv);
    return true;
#else
    for (int i = 1; i < argc; ++i) {
        if (IsToolkitOption(argv[i], "display") || IsToolkitOption(argv[i], "platform")) {
            return true;
        }
    }
    const char* platform = getEnv("QT_QPA_PLATFORM");
    if (IsSet(platform) && NamesPlatformWithoutDisplay(platform)) {
        return true;
    }
    return IsSet(getEnv("DISPLAY")) || IsSet(getEnv("WAYLAND_DISPLAY")) ||
           IsSet(getEnv("WAYLAND_SOCKET"));
#endif
}

std::string WaylandSocketText(const std::function<const char*(const char*)>& getEnv) {
    const char* handed = getEnv("WAYLAND_SOCKET");
    if (IsSet(handed)) {
        return "WAYLAND_SOCKET=" + std::string(handed);
    }
    const char* named = getEnv("WAYLAND_DISPLAY");
    const std::string display = IsSet(named) ? named : "wayland-0";
    if (display.front() == '/') {
        return display;
    }
    const char* runtimeDir = getEnv("XDG_RUNTIME_DIR");
    if (!IsSet(runtimeDir)) {
        return display + " (XDG_RUNTIME_DIR not set)";
    }
    return std::string(runtimeDir) + "/" + display;
}

std::string NoDisplayLine(const DisplayAttempt& tried) {
    const bool x11 = !tried.x11Display.empty();
    if (tried.wayland) {
        const std::string what = "cannot open the Wayland display " + tried.waylandSocket +
                                 (x11 ? " nor the X display " + tried.x11Display : "");
        return "quorvel: " + what +
               "; run it in a desktop session, with WAYLAND_DISPLAY and XDG_RUNTIME_DIR naming "
               "the socket of a running compositor, or use quorvel-eval on the command line\n";
    }
    const std::string what =
        x11 ? "cannot open the display " + tried.x11Display : std::string("no display found");
    return "quorvel: " + what +
           "; run it in a desktop session, under a virtual one (xvfb-run -a quorvel), or use "
           "quorvel-eval on the command line\n";
}
