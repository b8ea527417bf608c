/*
 * Tests the decision whether a missing dbus-launch is all that keeps the program from a session
 * bus, and the system lookups behind it. The table feeds SessionBusNeedsMissingLauncher with
 * lookups answered from each row's own variables and path sets, so the machine's real bus and PATH
 * have no influence. The last test creates a socket, a script, and a plain file in a temporary
 * directory and asks the real lookups to tell them apart.
 */
#include "services/SessionBusLookup.h"
#include "tests/services/TestDir.h"

#include <map>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

struct LookupCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::set<std::string> sockets;
    std::set<std::string> executables;
    // True in the rows that have a display but no bus address, no bus socket and no launcher to be
    // found.
    bool launcherMissing;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionBusLookupTable : public testing::TestWithParam<LookupCase> {};

TEST_P(SessionBusLookupTable, TellsWhetherOnlyAMissingLauncherIsLeft) {
    const LookupCase& c = GetParam();
    // The lookups hold a reference to the row, and the returned variable text points into its map.
    // Both stay valid because the row outlives the lookup.
    const SessionBusLookup lookup{
        [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            // An unset variable gives null, as getenv does, while one set to nothing gives "". The
            // row with the empty bus address depends on that difference.
            return found == c.environment.end() ? nullptr : found->second.c_str();
        },
        [&c](const std::string& path) { return c.sockets.count(path) != 0; },
        [&c](const std::string& path) { return c.executables.count(path) != 0; },
    };
    EXPECT_EQ(SessionBusNeedsMissingLauncher(lookup), c.launcherMissing);
}

const std::map<std::string, std::string> kBareX = {{"DISPLAY", ":1"},
                                                   {"PATH", "/usr/local/bin:/usr/bin:/bin"}};

// Works on a copy, so the shared base stays as it is for the other rows. A name already in the
// base is replaced: passing PATH drops the three usual folders.
std::map<std::string, std::string> BareXWith(const std::string& name, const std::string& value) {
    auto environment = kBareX;
    environment[name] = value;
    return environment;
}

// "/opt/a::/opt/b" splits into "/opt/a", "" and "/opt/b", and the empty entry leads to
// "./dbus-launch". With PATH set to "/opt/none" the launcher in /usr/bin still counts, so that
// place is tried apart from PATH.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionBusLookupTable,
    testing::Values(
        LookupCase{"BareXServerWithoutLauncher", kBareX, {}, {}, true},
        LookupCase{"AddressInTheEnvironment",
                   BareXWith("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"),
                   {},
                   {},
                   false},
        LookupCase{
            "EmptyAddressCountsAsNone", BareXWith("DBUS_SESSION_BUS_ADDRESS", ""), {}, {}, true},
        LookupCase{"UserBusSocket",
                   BareXWith("XDG_RUNTIME_DIR", "/run/user/1000"),
                   {"/run/user/1000/bus"},
                   {},
                   false},
        LookupCase{"RuntimeDirWithoutSocket",
                   BareXWith("XDG_RUNTIME_DIR", "/run/user/1000"),
                   {},
                   {},
                   true},
        LookupCase{"NoDisplayStartsNoLauncher", {{"PATH", "/usr/bin:/bin"}}, {}, {}, false},
        LookupCase{"LauncherWhereTheLibraryKeepsIt",
                   {{"DISPLAY", ":1"}, {"PATH", "/opt/none"}},
                   {},
                   {"/usr/bin/dbus-launch"},
                   false},
        LookupCase{"LauncherOnPath", kBareX, {}, {"/usr/local/bin/dbus-launch"}, false},
        LookupCase{"EmptyPathEntryIsTheCurrentDirectory",
                   BareXWith("PATH", "/opt/a::/opt/b"),
                   {},
                   {"./dbus-launch"},
                   false},
        LookupCase{"LauncherInTheDefaultPathWhenPathIsUnset",
                   {{"DISPLAY", ":1"}},
                   {},
                   {"/bin/dbus-launch"},
                   false},
        LookupCase{"NoPathAndNoLauncher", {{"DISPLAY", ":1"}}, {}, {}, true}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(SystemSessionBusLookup, TellsSocketsAndExecutablesFromOtherFiles) {
    const TestDir dir;
    const std::string socketPath = dir.File("bus");
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that a NUL remains after the path: copy writes none, and the one there
    // comes from the zeroed structure.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket file. Nothing listens on it, so isSocket has to answer
    // from the file and not from a connection.
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    const std::string script = dir.File("dbus-launch");
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // permissions change.
    std::ofstream(script) << "#!/bin/sh\n";
    const std::string plain = dir.File("plain");
    std::ofstream(plain) << "text\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    const SessionBusLookup lookup = SystemSessionBusLookup();
    EXPECT_TRUE(lookup.isSocket(socketPath));
    EXPECT_FALSE(lookup.isSocket(plain));
    EXPECT_TRUE(lookup.isExecutable(script));
    EXPECT_FALSE(lookup.isExecutable(plain));
    // A directory normally has execute bits too, where they mean search, so the permission alone
    // must not be enough. On Linux the same goes for a socket file, checked next.
    EXPECT_FALSE(lookup.isExecutable(dir.path().string()));
    EXPECT_FALSE(lookup.isExecutable(socketPath));
    close(fd);
}

} // namespace
