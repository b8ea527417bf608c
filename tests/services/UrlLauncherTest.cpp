/*
 * Tests how a web address is opened: first through the shell, then, if that fails, through the
 * command registered for .htm pages. OpenUrlWith runs on a fake platform whose answers each test
 * sets beforehand, and which records the keys read and the command started, so no program is run.
 * Two small tables then check how exit codes and errno values become launch results. On Windows a
 * last test reads the real registry.
 */
#include "services/UrlLauncher.h"
#include "services/LaunchCommand.h"

#include "tests/services/TestDir.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Words = std::vector<std::string>;

// A stand-in platform that records what the launcher asked for.
struct FakePlatform {
    // A failure by default, so a test reaches the fallback unless it sets another result.
    int shellResult = kLaunchNoAssociation;
    std::optional<std::string> handlerId;      // value of ".htm"
    std::optional<std::string> handlerCommand; // value of "<id>\shell\open\command"
    int startResult = kLaunchProcessStarted;

    std::vector<std::string> keysRead;
    // Stays empty until startProcess is called, so "nothing was started" can be told from "started
    // with no words".
    std::optional<Words> started;

    // The functions capture this, so the fake must stay in place for as long as the platform is
    // used. The tests keep it as a local variable across the call.
    LauncherPlatform Platform() {
        LauncherPlatform platform;
        platform.shellOpen = [this](const char*, int) { return shellResult; };
        platform.readRegistryDefault = [this](RegistryRoot, const char* key, char* value) {
            // The key is copied before anything is written to value, because the caller may pass
            // one buffer for both.
            keysRead.emplace_back(key);
            // The answer depends on the order of reads, not on the key: the first read gets the
            // handler's id, later ones its command. Tests that care about the keys compare
            // keysRead themselves.
            const std::optional<std::string>& found =
                keysRead.size() == 1 ? handlerId : handlerCommand;
            if (!found) {
                // Leaves value untouched, so the caller has only the return code to go by.
                return kRegistryKeyMissing;
            }
            std::strcpy(value, found->c_str());
            return kRegistrySuccess;
        };
        platform.startProcess = [this](const Words& arguments, int) {
            started = arguments;
            return startResult;
        };
        return platform;
    }
};

TEST(OpenUrlDecision, ShellSuccessReturnsItsResultAndReadsNoAssociation) {
    FakePlatform fake;
    fake.shellResult = 42;
    fake.handlerId = "browser.desktop";
    fake.handlerCommand = "browser %1";
    EXPECT_EQ(42, OpenUrlWith(fake.Platform(), "http://h/", SW_SHOW));
    EXPECT_TRUE(fake.keysRead.empty());
    EXPECT_FALSE(fake.started);
}

TEST(OpenUrlDecision, ShellResultIsComparedUnsigned) {
    FakePlatform fake;
    // Read as unsigned 32 bits, -5 is 4294967291, far above the small failure codes. A signed
    // comparison would take it for a failure and go on to read the association.
    fake.shellResult = -5; // a huge handle value on the original platform
    EXPECT_EQ(-5, OpenUrlWith(fake.Platform(), "http://h/", SW_SHOW));
    EXPECT_TRUE(fake.keysRead.empty());
}

struct DecisionCase {
    const char* name;
    int shellResult;
    std::optional<std::string> handlerId;
    std::optional<std::string> handlerCommand;
    std::string address;
    int expected;
    // Empty means that startProcess must not be called at all.
    std::optional<Words> started;
};

void PrintTo(const DecisionCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenUrlFallback : public testing::TestWithParam<DecisionCase> {};

TEST_P(OpenUrlFallback, RunsOnlyWhenItCan) {
    const DecisionCase& c = GetParam();
    FakePlatform fake;
    fake.shellResult = c.shellResult;
    fake.handlerId = c.handlerId;
    fake.handlerCommand = c.handlerCommand;
    // Differs from the shell results in the table, 31 and 2, so the expected code shows whether
    // the shell's or the start's result came back.
    fake.startResult = 33;
    EXPECT_EQ(c.expected, OpenUrlWith(fake.Platform(), c.address.c_str(), SW_SHOW));
    EXPECT_EQ(c.started, fake.started);
    // With an id registered, both keys must be read, even in rows that start nothing. The count is
    // asserted first because the next lines index into the list.
    if (c.handlerId) {
        ASSERT_EQ(2u, fake.keysRead.size());
        EXPECT_EQ(".htm", fake.keysRead[0]);
        EXPECT_EQ(*c.handlerId + "\\shell\\open\\command", fake.keysRead[1]);
    }
}

const std::string kUrl = "http://h/p?q=1";

// The command is split into words and the address replaces %1 as one word: browser -n "%1" -x
// gives four, without the quotes. Where no start is possible the shell's code comes back. That
// includes a command with no program before the placeholder, an address longer than the command
// buffer, and an address beginning with a dash.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenUrlFallback,
    testing::Values(
        DecisionCase{"StartsTheRegisteredCommand", 31, "b.desktop", "browser -n \"%1\" -x", kUrl,
                     33, Words{"browser", "-n", kUrl, "-x"}},
        DecisionCase{"NoHtmlAssociationGivesTheShellCode", 31, std::nullopt, std::nullopt, kUrl, 31,
                     std::nullopt},
        DecisionCase{"NoOpenCommandGivesTheShellCode", 2, "b.desktop", std::nullopt, kUrl, 2,
                     std::nullopt},
        DecisionCase{"EmptyCommandStartsNothing", 31, "b.desktop", "", kUrl, 31, std::nullopt},
        DecisionCase{"BlankCommandStartsNothing", 31, "b.desktop", "  \"%1\"", kUrl, 31,
                     std::nullopt},
        DecisionCase{"AddressThatWouldNotFitStartsNothing", 31, "b.desktop", "browser %1",
                     "http://h/" + std::string(kCommandBufferSize, 'a'), 31, std::nullopt},
        DecisionCase{"AddressLikeAnOptionStartsNothing", 2, "b.desktop", "browser %1",
                     "--renderer-cmd-prefix=x", 2, std::nullopt}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

// Once a start has been tried its code replaces the shell's, even when the start failed.
TEST(OpenUrlDecision, FailedStartGivesTheStartCode) {
    FakePlatform fake;
    fake.handlerId = "b.desktop";
    fake.handlerCommand = "missing-browser %1";
    fake.startResult = kLaunchFileNotFound;
    EXPECT_EQ(kLaunchFileNotFound, OpenUrlWith(fake.Platform(), "http://h/", SW_SHOW));
}

TEST(OpenUrlDecision, NoAddressStartsNothing) {
    FakePlatform fake;
    // A shell success, which would come back as 42 if the null address got that far.
    fake.shellResult = 42;
    EXPECT_EQ(kLaunchFileNotFound, OpenUrlWith(fake.Platform(), nullptr, SW_SHOW));
}

// Shared by the two tables below: input is an exit code in the first and an errno value in the
// second.
struct CodeCase {
    const char* name;
    int input;
    int result;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class ShellExitCodes : public testing::TestWithParam<CodeCase> {};
TEST_P(ShellExitCodes, MapToLaunchResults) {
    EXPECT_EQ(GetParam().result, ShellOpenResult(GetParam().input));
}
// Codes 1 and 2 both become "file not found"; 3, 4 and -1, which stands for a killed opener,
// become "no association". Only 0 counts as opened.
INSTANTIATE_TEST_SUITE_P(Table, ShellExitCodes,
                         testing::Values(CodeCase{"Done", 0, kLaunchShellOpened},
                                         CodeCase{"BadArguments", 1, kLaunchFileNotFound},
                                         CodeCase{"NoSuchFile", 2, kLaunchFileNotFound},
                                         CodeCase{"NoToolFound", 3, kLaunchNoAssociation},
                                         CodeCase{"ActionFailed", 4, kLaunchNoAssociation},
                                         CodeCase{"Killed", -1, kLaunchNoAssociation}),
                         [](const testing::TestParamInfo<CodeCase>& info) {
                             return std::string(info.param.name);
                         });

class StartErrors : public testing::TestWithParam<CodeCase> {};
TEST_P(StartErrors, MapToProcessStartCodes) {
    EXPECT_EQ(GetParam().result, StartErrorResult(GetParam().input));
}
// Several errors share a result: ENOEXEC and EACCES both give the bad format code, ENOMEM and
// EAGAIN both the one for lack of resources.
INSTANTIATE_TEST_SUITE_P(
    Table, StartErrors,
    testing::Values(CodeCase{"Started", 0, kLaunchProcessStarted},
                    CodeCase{"NotFound", ENOENT, kLaunchFileNotFound},
                    CodeCase{"DirectoryMissing", ENOTDIR, kLaunchPathNotFound},
                    CodeCase{"NotAProgram", ENOEXEC, kLaunchBadFormat},
                    CodeCase{"NotExecutable", EACCES, kLaunchBadFormat},
                    CodeCase{"NoMemory", ENOMEM, kLaunchOutOfResources},
                    CodeCase{"TooManyProcesses", EAGAIN, kLaunchOutOfResources}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

#if defined(_WIN32)
// The registry's own association of .htm pages, read as the fallback reads it (Wine registers
// one): the file type's name, then its open command.
TEST(WindowsRegistry, GivesTheHtmAssociationAndItsCommand) {
    char value[kRegistryValueSize] = "untouched";
    if (ReadRegistryDefault(RegistryRoot::ClassesRoot, ".htm", value) != kRegistrySuccess) {
        GTEST_SKIP() << "this system has no .htm association";
    }
    ASSERT_STRNE("", value);
    // Builds the key in a separate string, because the buffer holding the file type's name is
    // overwritten next.
    std::string key = std::string(value) + "\\shell\\open\\command";
    // The key's path in the value's own buffer, as the fallback passes it.
    key.copy(value, key.size());
    // copy adds no terminator, and without this one the key would run on into whatever the buffer
    // held before.
    value[key.size()] = '\0';
    ASSERT_EQ(kRegistrySuccess, ReadRegistryDefault(RegistryRoot::ClassesRoot, value, value));
    EXPECT_STRNE("", value);
    char untouched[kRegistryValueSize] = "untouched";
    EXPECT_EQ(kRegistryKeyMissing,
              ReadRegistryDefault(RegistryRoot::ClassesRoot, "no such key\\x", untouched));
    // A read that fails must leave the buffer as it was; the fake platform above behaves the same
    // way.
    EXPECT_STREQ("untouched", untouched);
}
#endif

} // namespace
