// What the calculator's command line asks for, and whether the toolkit has a display to open.
// Both are decided before the application object exists: the toolkit aborts the process when it
// finds no display, and --version and --help need none.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class StartupRequest { RunWindow, PrintVersion, PrintUsage };

// The first of --version and --help decides; every other argument is the toolkit's or ignored.
StartupRequest ReadStartupRequest(int argc, const char* const* argv);

// "quorvel 2.2.2.4" and a line end, for --version.
std::string VersionLine();

// The exit status and the one line on standard error when the text of --version or --help could
// not be written, as quorvel-eval has them: "quorvel: write error: " and the reason.
inline constexpr int kExitWriteError = 3;
std::string WriteErrorLine(int error);

// The short usage of --help, naming quorvel-eval for the command line.
extern const std::string_view kStartupUsage;

// False when the toolkit is certain to find no display: no DISPLAY, WAYLAND_DISPLAY or
// WAYLAND_SOCKET, and no platform of the toolkit chosen that works without one (as the offscreen
// platform does, by QT_QPA_PLATFORM or -platform). A -display argument names a display too.
// getEnv gives a variable's value, nullptr when it is not set.
// On Windows always true: every session there has its desktop.
bool DisplayIsNamed(const std::function<const char*(const char*)>& getEnv, int argc,
                    const char* const* argv);

// The displays the toolkit tried to open at start-up and could not.
struct DisplayAttempt {
    bool wayland = false;      // a Wayland compositor was tried
    std::string waylandSocket; // its socket, as WaylandSocketText names it
    std::string x11Display;    // the X display DISPLAY named, when an X display was tried
};

// Where the toolkit looks for the compositor: the socket WAYLAND_SOCKET hands over, or
// WAYLAND_DISPLAY (wayland-0 when unset) in XDG_RUNTIME_DIR unless it is a path of its own.
// getEnv gives a variable's value, nullptr when it is not set.
std::string WaylandSocketText(const std::function<const char*(const char*)>& getEnv);

// The one line said when there is no display to show the window on: it names the Wayland
// socket and the X display that were tried, and advice that fits them.
std::string NoDisplayLine(const DisplayAttempt& tried);
