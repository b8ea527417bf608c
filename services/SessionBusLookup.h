// Where no session bus can be found, the D-Bus library's last resort is to start its launcher,
// dbus-launch, in a forked child that asks the X server for a bus. Forking a large process costs
// every one of its threads time, and where the launcher is not installed the child can only
// fail. This tells, from the same places the library looks, whether that is the case.
#pragma once

#include <functional>
#include <string>

// The three lookups, replaceable for tests.
struct SessionBusLookup {
    // An environment variable's value; nullptr when it is not set.
    std::function<const char*(const char* name)> getEnv;
    // Whether path names a socket.
    std::function<bool(const std::string& path)> isSocket;
    // Whether path names a file this process may execute.
    std::function<bool(const std::string& path)> isExecutable;
};

// The lookups on this system.
SessionBusLookup SystemSessionBusLookup();

// True when the library would find no session bus address (no DBUS_SESSION_BUS_ADDRESS, no
// $XDG_RUNTIME_DIR/bus socket) and would then start a launcher (DISPLAY is set) that is
// neither where the library keeps it nor on PATH.
bool SessionBusNeedsMissingLauncher(const SessionBusLookup& lookup);
