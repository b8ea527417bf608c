/*
 * Pins down how a registered command and an address become a command to start, and how such a
 * command is drawn from a desktop entry. The functions fit together by the form of their results:
 * DesktopEntryExec finds the Exec value, ExecToRegisteredCommand turns its field codes into %1,
 * and BuildFallbackCommand puts the address at that place. SplitCommandLine breaks command text
 * into arguments. The functions are tested one by one on plain strings, and no test starts a
 * program or touches the disk.
 */
#include "services/LaunchCommand.h"
#include "services/DesktopEntry.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

struct FallbackCase {
    const char* name;
    std::string registered;
    // The same command in two forms: this text keeps its quotes and escapes as registered, while
    // arguments holds the words with quotes resolved and the address whole.
    std::string commandLine;
    Words arguments;
};

void PrintTo(const FallbackCase& c, std::ostream* os) {
    *os << c.name;
}

class BuildFallbackCommandTable : public testing::TestWithParam<FallbackCase> {};

// The blank, the ampersand and the single quotes would break the address apart if it were split or
// read as shell text. The rows expect it as one unchanged argument.
const std::string kAddress = "http://quorvel.example/a b?x=1&y='2'";

TEST_P(BuildFallbackCommandTable, CutsAtThePlaceholderAndAppendsTheAddress) {
    const FallbackCase& c = GetParam();
    const std::optional<FallbackCommand> fallback = BuildFallbackCommand(c.registered, kAddress);
    // Stops the test when no command was built, since reading through an empty optional is
    // undefined.
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(c.commandLine, fallback->commandLine);
    EXPECT_EQ(c.arguments, fallback->arguments);
}

// The command is cut at the placeholder, then come a blank, the address and whatever followed the
// placeholder. So browser %1 keeps its own blank and gets a second one, while browser --url=%1
// leaves --url= as an argument of its own. A placeholder in quotes is preferred, and an unquoted
// one before it stays as literal text.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildFallbackCommandTable,
    testing::Values(FallbackCase{"QuotedPlaceholderCutAtItsQuote",
                                 "browser -n \"%1\"",
                                 "browser -n  " + kAddress,
                                 {"browser", "-n", kAddress}},
                    FallbackCase{"UnquotedPlaceholderCutAtThePercent",
                                 "browser %1",
                                 "browser  " + kAddress,
                                 {"browser", kAddress}},
                    FallbackCase{"PlaceholderWithoutBlankBefore",
                                 "browser --url=%1",
                                 "browser --url= " + kAddress,
                                 {"browser", "--url=", kAddress}},
                    FallbackCase{"QuotedOneWinsOverAnEarlierUnquotedOne",
                                 "browser %1 \"%1\"",
                                 "browser %1  " + kAddress,
                                 {"browser", "%1", kAddress}},
                    FallbackCase{"ArgumentsAfterThePlaceholderKept",
                                 "browser \"%1\" --new-window --x",
                                 "browser  " + kAddress + " --new-window --x",
                                 {"browser", kAddress, "--new-window", "--x"}},
                    FallbackCase{"QuotedArgumentAfterThePlaceholder",
                                 "browser %1 \"a b\" \"c\\\"d\"",
                                 "browser  " + kAddress + " \"a b\" \"c\\\"d\"",
                                 {"browser", kAddress, "a b", "c\"d"}},
                    FallbackCase{"NoPlaceholderKeepsTheWholeCommand",
                                 "browser -new",
                                 "browser -new " + kAddress,
                                 {"browser", "-new", kAddress}},
                    FallbackCase{"OtherPercentIsNoPlaceholder",
                                 "browser %2",
                                 "browser %2 " + kAddress,
                                 {"browser", "%2", kAddress}},
                    FallbackCase{
                        "EmptyCommandIsASpaceAndTheAddress", "", " " + kAddress, {kAddress}},
                    FallbackCase{"QuotedProgramWithBlanks",
                                 "\"/opt/my browser/run\" %1",
                                 "\"/opt/my browser/run\"  " + kAddress,
                                 {"/opt/my browser/run", kAddress}}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST(BuildFallbackCommand, NeverBuildsPastTheBuffer) {
    const std::string command = "browser %1";    // cut to "browser " (8 bytes)
    const std::string fits(64 - 8 - 1 - 1, 'a'); // command, space, address, terminator
    ASSERT_TRUE(BuildFallbackCommand(command, fits, 64).has_value());
    // 8 + 1 + 54 is 63 characters, and the terminator fills the buffer of 64, so one more letter
    // in the address must fail.
    EXPECT_EQ(63u, BuildFallbackCommand(command, fits, 64)->commandLine.size());
    EXPECT_FALSE(BuildFallbackCommand(command, fits + "a", 64).has_value());
    // The separating blank counts even when the address is empty: 63 + 1 + 1 is 65 and too long,
    // while 62 + 1 + 1 is 64 and just fits.
    EXPECT_FALSE(BuildFallbackCommand(std::string(63, 'c'), "", 64).has_value());
    EXPECT_TRUE(BuildFallbackCommand(std::string(62, 'c'), "", 64).has_value());
    // Without a third argument the default limit applies. An address of kCommandBufferSize
    // characters alone leaves no room for the terminator.
    EXPECT_FALSE(BuildFallbackCommand(std::string(259, 'c'), std::string(kCommandBufferSize, 'a'))
                     .has_value());
}

struct SplitCase {
    const char* name;
    std::string command;
    Words words;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitCommandLineTable : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTable, IntoWords) {
    EXPECT_EQ(GetParam().words, SplitCommandLine(GetParam().command));
}

// Double quotes group text without ending the word around them, and an empty pair still makes an
// argument. Inside quotes a backslash disappears before a double quote, a backslash, a dollar sign
// or a backtick; before another character, such as n, it stays, as it does outside quotes in c\d.
// Shell signs have no meaning here, so $(rm and -rf are simply two words parted by a blank.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitCommandLineTable,
    testing::Values(
        SplitCase{"Plain", "browser --new-window", {"browser", "--new-window"}},
        SplitCase{"RunsOfBlanks", " \t browser \t  -x  ", {"browser", "-x"}},
        SplitCase{"Empty", "", {}},
        SplitCase{"QuotedBlanksKept", "\"/opt/a b/run\" x", {"/opt/a b/run", "x"}},
        SplitCase{"QuotesJoinWithTheWord", "--dir=\"a b\"c", {"--dir=a bc"}},
        SplitCase{"EmptyQuotesAreAnArgument", "run \"\" x", {"run", "", "x"}},
        SplitCase{"EscapesInsideQuotes", "run \"a\\\"b\\\\c\\$d\\`e\"", {"run", "a\"b\\c$d`e"}},
        SplitCase{"OtherBackslashKept", "run \"a\\nb\" c\\d", {"run", "a\\nb", "c\\d"}},
        SplitCase{"DoublePercentIsOne", "run 100%% %%u", {"run", "100%", "%u"}},
        SplitCase{
            "ShellTextIsJustText", "run $(rm -rf x);`y`|z", {"run", "$(rm", "-rf", "x);`y`|z"}},
        SplitCase{"UnterminatedQuoteRunsToTheEnd", "run \"a b", {"run", "a b"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

struct ExecCase {
    const char* name;
    std::string exec;
    std::string command;
};

void PrintTo(const ExecCase& c, std::ostream* os) {
    *os << c.name;
}

class ExecToRegisteredCommandTable : public testing::TestWithParam<ExecCase> {};

TEST_P(ExecToRegisteredCommandTable, FieldCodesBecomeThePlaceholder) {
    EXPECT_EQ(GetParam().command, ExecToRegisteredCommand(GetParam().exec));
}

// The first of %u, %U, %f and %F becomes %1; a later one is dropped, as are %i, %c and %k. The
// blanks around a dropped code stay, which leaves four of them after --icon, but SplitCommandLine
// takes a run of blanks as one break, so no empty arguments arise. %% stays doubled at this step,
// and SplitCommandLine is what reduces it to one sign.
INSTANTIATE_TEST_SUITE_P(
    Table, ExecToRegisteredCommandTable,
    testing::Values(ExecCase{"OneUrl", "firefox %u", "firefox %1"},
                    ExecCase{"UrlList", "browser --x %U", "browser --x %1"},
                    ExecCase{"OneFile", "viewer %f", "viewer %1"},
                    ExecCase{"FileList", "viewer %F", "viewer %1"},
                    ExecCase{"OnlyTheFirstBecomesThePlaceholder", "app %u %F", "app %1 "},
                    ExecCase{"OtherCodesDropped", "app --icon %i %c %k %u", "app --icon    %1"},
                    ExecCase{"QuotedFieldCode", "app \"%u\" -x", "app \"%1\" -x"},
                    ExecCase{"DoublePercentStays", "app 100%% %u", "app 100%% %1"},
                    ExecCase{"TrailingPercentKept", "app %", "app %"},
                    ExecCase{"NoFieldCode", "app --new", "app --new"}),
    [](const testing::TestParamInfo<ExecCase>& info) { return std::string(info.param.name); });

struct DesktopCase {
    const char* name;
    std::string content;
    // std::nullopt when the Desktop Entry group has no key that is exactly Exec.
    std::optional<std::string> exec;
};

void PrintTo(const DesktopCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopEntryExecTable : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopEntryExecTable, ReadsTheEntrysExecLine) {
    EXPECT_EQ(GetParam().exec, DesktopEntryExec(GetParam().content));
}

// Escapes are resolved in two rounds, and only the first happens here: \s becomes a blank and a
// double backslash a single one. The file's "\\$x" therefore comes out as "\$x", still in its
// quotes, and SplitCommandLine would then make it $x. Blanks around the equals sign and at the end
// of the line are cut off, and so is the CR of a CR LF line end. An Exec line in another group
// does not count, whether that group stands before or after.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopEntryExecTable,
    testing::Values(
        DesktopCase{"Plain", "[Desktop Entry]\nName=B\nExec=browser %u\n", "browser %u"},
        DesktopCase{"BlanksAroundTheEquals", "[Desktop Entry]\nExec = browser %u \n", "browser %u"},
        DesktopCase{"CrLfLines", "[Desktop Entry]\r\nExec=browser %u\r\n", "browser %u"},
        DesktopCase{"StringEscapesResolved", "[Desktop Entry]\nExec=\"/a\\sb/run\" \"\\\\$x\"\n",
                    "\"/a b/run\" \"\\$x\""},
        DesktopCase{"ActionGroupIgnored",
                    "[Desktop Action new]\nExec=wrong\n[Desktop Entry]\nExec=right %u\n",
                    "right %u"},
        DesktopCase{"LaterGroupEndsTheEntry", "[Desktop Entry]\nName=B\n[Other]\nExec=wrong\n",
                    std::nullopt},
        DesktopCase{"LocalisedAndSimilarKeysIgnored",
                    "[Desktop Entry]\nExec[de]=x\nTryExec=y\nExecute=z\n", std::nullopt},
        DesktopCase{"NoGroup", "Exec=browser\n", std::nullopt},
        DesktopCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<DesktopCase>& info) { return std::string(info.param.name); });

} // namespace
