// The real quorvel binary started where there is no display to show its window on, and with the
// two arguments that need none: what it prints and how it ends.
#include "tests/e2e/XDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A row fixes both the input and the outcome, and its name becomes the suffix of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct StartCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment; // besides a display-less one
    int status;
    std::string out;
    std::string err; // what standard error ends with
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StartCase; a failing test then shows the row's name instead of the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// This process's environment without anything that names a display or the toolkit's platform.
std::vector<std::string> WithoutDisplay(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    // Environment already puts extra in place of the inherited values, so what is left to drop
    // here is an inherited display variable that the case did not set itself.
    for (const std::string& variable : e2e::Environment(extra)) {
        const std::string name = variable.substr(0, variable.find('='));
        const bool display = name == "DISPLAY" || name == "WAYLAND_DISPLAY" ||
                             name == "WAYLAND_SOCKET" || name == "QT_QPA_PLATFORM";
        // The whole "NAME=value" text is compared, not just the name. With extra holding
        // DISPLAY=no-such-display that entry stays, while with an empty extra an inherited
        // DISPLAY=:0 is dropped.
        const bool wanted = std::find(extra.begin(), extra.end(), variable) != extra.end();
        if (!display || wanted) {
            env.push_back(variable);
        }
    }
    return env;
}

const std::string kAdvice = "; run it in a desktop session, under a virtual one (xvfb-run -a "
                            "quorvel), or use quorvel-eval on the command line\n";

const std::string kWaylandAdvice =
    "; run it in a desktop session, with WAYLAND_DISPLAY and XDG_RUNTIME_DIR naming the socket "
    "of a running compositor, or use quorvel-eval on the command line\n";

class QuorvelStarts : public testing::TestWithParam<StartCase> {};

TEST_P(QuorvelStarts, WithoutADisplay) {
    const StartCase& c = GetParam();
    std::vector<std::string> argv = {QUORVEL_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    // The binary is started directly, without a shell, so each argument of the case reaches it
    // unchanged.
    const e2e::Finished run = e2e::RunProgram(argv, WithoutDisplay(c.environment));
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
    // Only the ending is compared, because the toolkit may print lines of its own before the
    // program's message. An empty expected ending matches whatever was printed.
    EXPECT_TRUE(run.err.ends_with(c.err)) << run.err;
    // With no display named, no toolkit message is expected ahead of the advice, so here the whole
    // of standard error must equal the expected line. Cases that name a display are left out,
    // since the toolkit's own reasons may come first.
    if (c.status == 1 && c.environment.empty()) {
        EXPECT_EQ(run.err, c.err) << "more than the one line";
    }
}

// The help rows compare standard output with this text exactly, so a change to the program's help,
// even in spacing, has to be made here as well.
const std::string kUsage = "Usage: quorvel [--help | --version]\n"
                           "Opens the calculator window. To evaluate expressions on the command "
                           "line, in scripts\n"
                           "and batches, use quorvel-eval (quorvel-eval --help tells how).\n"
                           "\n"
                           "  --help     show this help and exit\n"
                           "  --version  show the version and exit\n";

INSTANTIATE_TEST_SUITE_P(
    Table, QuorvelStarts,
    testing::Values(
        StartCase{"NoDisplay", {}, {}, 1, "", "quorvel: no display found" + kAdvice},
        StartCase{"OtherArgumentsAreIgnored",
                  {"3+4", "--bits"},
                  {},
                  1,
                  "",
                  "quorvel: no display found" + kAdvice},
        StartCase{"Version", {"--version"}, {}, 0, "quorvel 2.2.2.4\n", ""},
        StartCase{
            "VersionAfterAnotherArgument", {"x", "--version"}, {}, 0, "quorvel 2.2.2.4\n", ""},
        StartCase{"Help", {"--help"}, {}, 0, kUsage, ""},
        StartCase{"TheFirstOfHelpAndVersionDecides", {"--help", "--version"}, {}, 0, kUsage, ""},
        // A display that is named but cannot be opened: the toolkit says why, then the line.
        StartCase{"DisplayThatCannotBeOpened",
                  {},
                  {"DISPLAY=no-such-display"},
                  1,
                  "",
                  "quorvel: cannot open the display no-such-display" + kAdvice},
        // A Wayland display that cannot be opened is named by its socket, whatever X then says.
        StartCase{"WaylandDisplayThatCannotBeOpened",
                  {},
                  {"WAYLAND_DISPLAY=quorvel-no-such-wayland", "XDG_RUNTIME_DIR=/tmp"},
                  1,
                  "",
                  "quorvel: cannot open the Wayland display /tmp/quorvel-no-such-wayland" +
                      kWaylandAdvice},
        StartCase{"WaylandForcedWhereOnlyXIsNamed",
                  {},
                  {"QT_QPA_PLATFORM=wayland", "DISPLAY=no-such-display",
                   "WAYLAND_DISPLAY=/tmp/quorvel-no-such-wayland"},
                  1,
                  "",
                  "quorvel: cannot open the Wayland display /tmp/quorvel-no-such-wayland" +
                      kWaylandAdvice}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// quorvel --version > /dev/full: the lost text is reported as quorvel-eval reports it.
class QuorvelPrintsTo : public testing::TestWithParam<const char*> {};

TEST_P(QuorvelPrintsTo, AFullDeviceAndSaysSo) {
    // After -c and its script, the shell takes the next argument as $0 and the one after it as $1,
    // here the binary and its option. The redirection replaces the pipe on standard output only,
    // so the error message still arrives in run.err. Because of exec the program takes the shell's
    // place, and the status is its own.
    const e2e::Finished run = e2e::RunProgram(
        {"/bin/sh", "-c", "exec \"$0\" \"$1\" > /dev/full", QUORVEL_BINARY, GetParam()},
        WithoutDisplay({}));
    // Status 3 keeps lost output apart from the status 1 of a missing display.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quorvel: write error: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Table, QuorvelPrintsTo, testing::Values("--version", "--help"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may not contain dashes, so the two leading ones are
                             // skipped: "--version" gives "version".
                             return std::string(info.param + 2);
                         });

} // namespace
