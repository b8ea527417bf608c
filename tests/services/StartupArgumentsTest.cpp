#include "services/StartupArguments.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<const char*> Argv(const std::vector<std::string>& arguments) {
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
    bool named;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class DisplayTable : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTable, TellsWhetherTheToolkitHasADisplayToTry) {
    const DisplayCase& c = GetParam();
    const auto argv = Argv(c.arguments);
    const auto getEnv = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DisplayIsNamed(getEnv, static_cast<int>(argv.size()), argv.data()), c.named);
}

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

TEST(StartupTexts, NameTheVersionAndTheWaysOut) {
    EXPECT_EQ(VersionLine(), "quorvel 2.2.2.4\n");
    EXPECT_NE(kStartupUsage.find("quorvel-eval"), std::string_view::npos);
    EXPECT_EQ(NoDisplayLine(""),
              "quorvel: no display found; run it in a desktop session, under a virtual one "
              "(xvfb-run -a quorvel), or use quorvel-eval on the command line\n");
    EXPECT_TRUE(NoDisplayLine(":7").starts_with("quorvel: cannot open the display :7; "));
}

} // namespace
