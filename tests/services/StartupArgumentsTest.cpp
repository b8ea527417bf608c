/*
 * Tests what the program decides from its arguments and environment before it opens a window, and
 * the texts it prints when it opens none. One table covers the choice between window, version and
 * usage, another whether a display is named at all. Two more cover the message about a display
 * that could not be opened and the Wayland socket text. The environment comes from a map in each
 * row through a getenv-like function, so the variables of the machine running the tests do not
 * matter.
 */
#include "services/StartupArguments.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The result points into the strings passed in, so they must outlive it. The tests pass vectors
// held by the running test's parameter, which do. There is no closing null pointer, so the size is
// the only bound.
std::vector<const char*> Argv(const std::vector<std::string>& arguments) {
    // The program's name takes the first place, as in main, so the row's arguments start at index
    // 1. With no arguments the count is 1, not 0.
    std::vector<const char*> argv = {"quorvel"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return argv;
}

struct RequestCase {
    const char* name;
    std::vector<std::string> arguments;
    StartupRequest request;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class StartupRequestTable : public testing::TestWithParam<RequestCase> {};

TEST_P(StartupRequestTable, TheFirstOfVersionAndHelpDecides) {
    const auto argv = Argv(GetParam().arguments);
    EXPECT_EQ(ReadStartupRequest(static_cast<int>(argv.size()), argv.data()), GetParam().request);
}

// Order decides when both words are present: "x", "--help", "--version" gives the usage, since the
// unknown "x" is passed over and "--help" comes before "--version".
INSTANTIATE_TEST_SUITE_P(
    Table, StartupRequestTable,
    testing::Values(
        RequestCase{"NoArguments", {}, StartupRequest::RunWindow},
        RequestCase{"OthersAreIgnored", {"3+4", "-v", "--bits", "32"}, StartupRequest::RunWindow},
        RequestCase{"Version", {"--version"}, StartupRequest::PrintVersion},
        RequestCase{"Help", {"--help"}, StartupRequest::PrintUsage},
        RequestCase{"HelpFirst", {"x", "--help", "--version"}, StartupRequest::PrintUsage},
        RequestCase{"VersionFirst", {"--version", "--help"}, StartupRequest::PrintVersion},
        // Only the exact words count.
        RequestCase{"NotAbbreviated", {"--vers", "-h", "--help=1"}, StartupRequest::RunWindow}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

struct DisplayCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    // The answer expected everywhere but on Windows, where the test replaces it with true.
    bool named;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class DisplayTable : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTable, TellsWhetherTheToolkitHasADisplayToTry) {
    const DisplayCase& c = GetParam();
    const auto argv = Argv(c.arguments);
    // Keeps unset (null) apart from set but empty (""). The "EmptyDisplay" row uses the second and
    // expects it to count as no display.
    const auto getEnv = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
#if defined(_WIN32)
    const bool named = true; // every Windows session has its desktop, whatever the rest says
#else
    const bool named = c.named;
#endif
    EXPECT_EQ(DisplayIsNamed(getEnv, static_cast<int>(argv.size()), argv.data()), named);
}

// A platform helps only if it can do without a display. "xcb:nograb" is still xcb once its options
// are cut off, so it gives false. In a list one such platform is enough: "wayland;xcb" gives
// false, "xcb;offscreen" true. The "SimilarArgument" row shows that option names must match whole.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayTable,
    testing::Values(
        DisplayCase{"Nothing", {}, {}, false},
        DisplayCase{"EmptyDisplay", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
        DisplayCase{"X11", {{"DISPLAY", ":0"}}, {}, true},
        DisplayCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        DisplayCase{"WaylandSocket", {{"WAYLAND_SOCKET", "5"}}, {}, true},
        DisplayCase{"Offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        DisplayCase{"XcbWithoutDisplay", {{"QT_QPA_PLATFORM", "xcb"}}, {}, false},
        DisplayCase{
            "WaylandPlatformWithoutDisplay", {{"QT_QPA_PLATFORM", "wayland-egl"}}, {}, false},
        DisplayCase{"PlatformWithOptions", {{"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, false},
        DisplayCase{"FallbackList", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, false},
        DisplayCase{"FallbackToOffscreen", {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}, true},
        DisplayCase{"DisplayArgument", {}, {"-display", ":1"}, true},
        DisplayCase{"PlatformArgument", {}, {"--platform", "offscreen"}, true},
        DisplayCase{"SimilarArgument", {}, {"-displays", "--platformx", "display"}, false}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

// The version line is compared whole, newline included, so it has to change here with every new
// version. Of the usage text only the mention of the command line tool is fixed.
TEST(StartupTexts, NameTheVersionAndTheWaysOut) {
    EXPECT_EQ(VersionLine(), "quorvel 2.2.2.4\n");
    EXPECT_NE(kStartupUsage.find("quorvel-eval"), std::string_view::npos);
}

// Both advice texts begin with the semicolon and end with the newline because the rows append them
// directly to the first half of the message.
const std::string kXAdvice = "; run it in a desktop session, under a virtual one (xvfb-run -a "
                             "quorvel), or use quorvel-eval on the command line\n";
const std::string kWaylandAdvice =
    "; run it in a desktop session, with WAYLAND_DISPLAY and XDG_RUNTIME_DIR naming the socket "
    "of a running compositor, or use quorvel-eval on the command line\n";

struct NoDisplayCase {
    const char* name;
    // As the rows fill it: whether Wayland was tried, the text of its socket, then the X display.
    // Empty braces mean that nothing was named.
    DisplayAttempt tried;
    std::string line;
};

void PrintTo(const NoDisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, NamesWhatWasTriedAndAdviceThatFits) {
    EXPECT_EQ(NoDisplayLine(GetParam().tried), GetParam().line);
}

// Wayland decides the advice whenever it was tried: the row with both a Wayland socket and ":0"
// names both but ends with the Wayland advice. The X display is called just "the display" when it
// stands alone and "the X display" beside a Wayland one.
INSTANTIATE_TEST_SUITE_P(
    Table, NoDisplay,
    testing::Values(
        NoDisplayCase{"NothingNamed", {}, "quorvel: no display found" + kXAdvice},
        NoDisplayCase{
            "XDisplay", {false, "", ":7"}, "quorvel: cannot open the display :7" + kXAdvice},
        NoDisplayCase{"WaylandSocket",
                      {true, "/run/user/1000/wayland-0", ""},
                      "quorvel: cannot open the Wayland display /run/user/1000/wayland-0" +
                          kWaylandAdvice},
        NoDisplayCase{"WaylandAndX",
                      {true, "/run/user/1000/wayland-1", ":0"},
                      "quorvel: cannot open the Wayland display /run/user/1000/wayland-1 nor the "
                      "X display :0" +
                          kWaylandAdvice}),
    [](const testing::TestParamInfo<NoDisplayCase>& info) { return std::string(info.param.name); });

struct SocketCase {
    const char* name;
    std::map<std::string, std::string> env;
    // The text meant for the message, not always a usable path: it may carry a note or name a
    // variable instead.
    std::string socket;
};

void PrintTo(const SocketCase& c, std::ostream* os) {
    *os << c.name;
}

class WaylandSocket : public testing::TestWithParam<SocketCase> {};

TEST_P(WaylandSocket, IsNamedAsTheToolkitLooksForIt) {
    const auto& env = GetParam().env;
    const auto getEnv = [&env](const char* name) -> const char* {
        const auto found = env.find(name);
        return found != env.end() ? found->second.c_str() : nullptr;
    };
    EXPECT_EQ(WaylandSocketText(getEnv), GetParam().socket);
}

// The display name is appended to the runtime directory, with "wayland-0" when none is given:
// "/run/user/5" and "wayland-1" make "/run/user/5/wayland-1". An absolute name stands as it is.
// Without the directory the bare name is given with a note saying so. WAYLAND_SOCKET goes before
// WAYLAND_DISPLAY when both are set.
INSTANTIATE_TEST_SUITE_P(
    Table, WaylandSocket,
    testing::Values(
        SocketCase{"DefaultName", {{"XDG_RUNTIME_DIR", "/run/user/5"}}, "/run/user/5/wayland-0"},
        SocketCase{"NamedDisplay",
                   {{"XDG_RUNTIME_DIR", "/run/user/5"}, {"WAYLAND_DISPLAY", "wayland-1"}},
                   "/run/user/5/wayland-1"},
        SocketCase{"AbsolutePath",
                   {{"XDG_RUNTIME_DIR", "/run/user/5"}, {"WAYLAND_DISPLAY", "/tmp/w/sock"}},
                   "/tmp/w/sock"},
        SocketCase{"NoRuntimeDir",
                   {{"WAYLAND_DISPLAY", "wayland-2"}},
                   "wayland-2 (XDG_RUNTIME_DIR not set)"},
        SocketCase{"HandedOverSocket",
                   {{"WAYLAND_SOCKET", "3"}, {"WAYLAND_DISPLAY", "wayland-2"}},
                   "WAYLAND_SOCKET=3"}),
    [](const testing::TestParamInfo<SocketCase>& info) { return std::string(info.param.name); });

} // namespace
