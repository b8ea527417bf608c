// OpenUrl with real processes: stand-in xdg-open, xdg-mime and browser scripts first (and
// alone) on PATH, a desktop entry in a private XDG data folder, and records of the arguments
// each stand-in received.
#include "services/UrlLauncher.h"

#include "tests/services/TestDir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Words = std::vector<std::string>;
using namespace std::chrono_literals;

// Generous, so a loaded machine never turns a quick exit into "still running".
const LauncherPatience kPatient{10s, 10s};

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class LauncherProcesses : public testing::Test {
protected:
    LauncherProcesses()
        : m_path("PATH", m_dir.File("bin")), m_dataHome("XDG_DATA_HOME", m_dir.File("data")),
          m_dataDirs("XDG_DATA_DIRS", m_dir.File("no-data")),
          m_record("QUORVEL_TEST_RECORD", m_dir.File("record")) {
        std::filesystem::create_directories(m_dir.path() / "bin");
        std::filesystem::create_directories(m_dir.path() / "data" / "applications");
        std::filesystem::create_directories(m_dir.path() / "record");
    }

    // A shell script stand-in; only the shell's built-in commands are on PATH.
    void Script(const std::string& name, const std::string& body) {
        const std::string path = m_dir.File("bin/" + name);
        WriteBytes(path, "#!/bin/sh\n" + body);
        ASSERT_EQ(0, chmod(path.c_str(), 0755));
    }
    // Records its arguments, one a line, closed by END, then exits with the code.
    void RecordingScript(const std::string& name, int exitCode, const std::string& output = "") {
        Script(name, "printf '%s\\n' \"$@\" END > \"$QUORVEL_TEST_RECORD/" + name + "\"\n" +
                         (output.empty() ? "" : "printf '%s' '" + output + "'\n") + "exit " +
                         std::to_string(exitCode) + "\n");
    }
    void DesktopFile(const std::string& id, const std::string& content) {
        WriteBytes(m_dir.File("data/applications/" + id), content);
    }
    void Fifo(const std::string& name) { ASSERT_EQ(0, mkfifo(m_dir.File(name).c_str(), 0600)); }

    // The arguments a stand-in recorded, waiting for a detached one to finish writing them.
    std::optional<Words> Recorded(const std::string& name, bool wait) const {
        const std::string path = m_dir.File("record/" + name);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        do {
            const std::string text = ReadBytes(path);
            if (text.size() >= 4 && text.ends_with("END\n")) {
                Words words;
                std::size_t begin = 0;
                for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos;
                     begin = end + 1) {
                    words.push_back(text.substr(begin, end - begin));
                }
                words.pop_back();
                return words;
            }
            std::this_thread::sleep_for(10ms);
        } while (wait && std::chrono::steady_clock::now() < deadline);
        return std::nullopt;
    }

    // Waits for a process of ours to be gone (not a zombie): true once its number is free.
    static bool Reaped(pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::filesystem::exists("/proc/" + std::to_string(pid))) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    // Waits until every process this test has started has ended (gone, or a zombie for the
    // launcher to reap): after that, a stand-in that was started wrongly has written its record.
    static bool ChildrenEnded() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (HasRunningChild()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    pid_t RecordedPid(const std::string& name) const {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        std::string text;
        while ((text = ReadBytes(m_dir.File("record/" + name))).find('\n') == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        return static_cast<pid_t>(std::atoi(text.c_str()));
    }

    TestDir m_dir;

private:
    // A child of this process that has not ended, from each process's "pid (name) state ppid".
    static bool HasRunningChild() {
        const std::string self = std::to_string(getpid());
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            std::string stat;
            std::getline(std::ifstream(entry.path() / "stat"), stat);
            const std::size_t nameEnd = stat.rfind(')');
            if (nameEnd == std::string::npos || nameEnd + 4 > stat.size()) {
                continue; // not a process, or gone while it was read
            }
            const char state = stat[nameEnd + 2];
            const std::size_t parent = nameEnd + 4;
            const std::string ppid = stat.substr(parent, stat.find(' ', parent) - parent);
            if (ppid == self && state != 'Z' && state != 'X') {
                return true;
            }
        }
        return false;
    }

    ScopedEnv m_path;
    ScopedEnv m_dataHome;
    ScopedEnv m_dataDirs;
    ScopedEnv m_record;
};

const std::string kBrowserEntry =
    "[Desktop Entry]\nType=Application\nName=Stand-in\nExec=browser-standin --new-window %u "
    "--extra\n";

const std::string kAddressHere = "(the address)";

struct ProcessCase {
    const char* name;
    std::optional<int> xdgOpenExit; // none: no xdg-open on PATH
    std::optional<int> xdgMimeExit; // none: no xdg-mime on PATH
    std::string handlerId;          // what xdg-mime prints
    std::optional<std::string> desktopEntry;
    int expected;
    // The browser's arguments, kAddressHere where the address goes; none: it must not start.
    std::optional<Words> browserArguments;
};

void PrintTo(const ProcessCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenUrlProcesses : public LauncherProcesses,
                         public testing::WithParamInterface<ProcessCase> {};

TEST_P(OpenUrlProcesses, HandOverTheAddressAsOneArgument) {
    const ProcessCase& c = GetParam();
    // Shell text in the address must reach the programs as plain text.
    const std::string marker = m_dir.File("PWNED");
    const std::string address =
        "http://127.0.0.1:1/a b?x=$(touch " + marker + ")&y=`touch " + marker + "`;'q'\"r\"|\\";
    if (c.xdgOpenExit) {
        RecordingScript("xdg-open", *c.xdgOpenExit);
    }
    if (c.xdgMimeExit) {
        RecordingScript("xdg-mime", *c.xdgMimeExit, c.handlerId + "\n");
    }
    if (c.desktopEntry) {
        DesktopFile("standin.desktop", *c.desktopEntry);
    }
    RecordingScript("browser-standin", 0);

    EXPECT_EQ(c.expected, OpenUrlWith(SystemLauncherPlatform(kPatient), address.c_str(), SW_SHOW));

    if (c.xdgOpenExit) {
        EXPECT_EQ(Words{address}, Recorded("xdg-open", true));
    }
    if (c.browserArguments) {
        Words expected = *c.browserArguments;
        std::replace(expected.begin(), expected.end(), kAddressHere, address);
        EXPECT_EQ(expected, Recorded("browser-standin", true));
    }
    const bool fallbackAsked = c.xdgOpenExit.value_or(3) != 0;
    if (c.xdgMimeExit && fallbackAsked) {
        EXPECT_EQ((Words{"query", "default", "text/html"}), Recorded("xdg-mime", true));
    }
    if (!c.browserArguments) {
        ASSERT_TRUE(ChildrenEnded());
        EXPECT_FALSE(Recorded("browser-standin", false));
    }
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the address went through a shell";
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenUrlProcesses,
    testing::Values(
        ProcessCase{"DesktopOpens", 0, 0, "standin.desktop", kBrowserEntry, kLaunchShellOpened,
                    std::nullopt},
        ProcessCase{"OpenerFailsRegisteredBrowserStarts", 3, 0, "standin.desktop", kBrowserEntry,
                    kLaunchProcessStarted, Words{"--new-window", kAddressHere, "--extra"}},
        ProcessCase{"NoOpenerRegisteredBrowserStarts", std::nullopt, 0, "standin.desktop",
                    kBrowserEntry, kLaunchProcessStarted,
                    Words{"--new-window", kAddressHere, "--extra"}},
        ProcessCase{"QuotedPlaceholder", 4, 0, "standin.desktop",
                    "[Desktop Entry]\nExec=browser-standin \"%U\" --extra\n", kLaunchProcessStarted,
                    Words{kAddressHere, "--extra"}},
        // Every argument around the field code, quoted as desktop entries quote:
        // in the file \\ stands for one backslash, which then escapes " ` $ or \.
        ProcessCase{"ArgumentsAroundTheFieldCode", 3, 0, "standin.desktop",
                    "[Desktop Entry]\nExec=browser-standin --new \"quoted arg\" %u "
                    "--after\n",
                    kLaunchProcessStarted, Words{"--new", "quoted arg", kAddressHere, "--after"}},
        ProcessCase{"EscapesInQuotedArguments", 3, 0, "standin.desktop",
                    "[Desktop Entry]\nExec=browser-standin \"say \\\\\"hi\\\\\" "
                    "\\\\$HOME \\\\`x\\\\` \\\\\\\\\" %U \"--tail two\" 100%%\n",
                    kLaunchProcessStarted,
                    Words{"say \"hi\" $HOME `x` \\", kAddressHere, "--tail two", "100%"}},
        ProcessCase{"OtherFieldCodesAfterItDropped", 3, 0, "standin.desktop",
                    "[Desktop Entry]\nExec=browser-standin %u %i --private %c\n",
                    kLaunchProcessStarted, Words{kAddressHere, "--private"}},
        ProcessCase{"NoHandlerQueryGivesTheOpenersCode", 2, std::nullopt, "", std::nullopt,
                    kLaunchFileNotFound, std::nullopt},
        ProcessCase{"FailedHandlerQuery", 3, 1, "standin.desktop", kBrowserEntry,
                    kLaunchNoAssociation, std::nullopt},
        ProcessCase{"NoDefaultHandler", 3, 0, "", kBrowserEntry, kLaunchNoAssociation,
                    std::nullopt},
        ProcessCase{"HandlerWithoutDesktopFile", 3, 0, "gone.desktop", kBrowserEntry,
                    kLaunchNoAssociation, std::nullopt},
        ProcessCase{"DesktopFileWithoutExec", 3, 0, "standin.desktop", "[Desktop Entry]\nName=x\n",
                    kLaunchNoAssociation, std::nullopt},
        ProcessCase{"HandlerIdThatIsAPath", 3, 0, "../applications/standin.desktop", kBrowserEntry,
                    kLaunchNoAssociation, std::nullopt},
        ProcessCase{"RegisteredBrowserMissing", 3, 0, "standin.desktop",
                    "[Desktop Entry]\nExec=no-such-browser %u\n", kLaunchFileNotFound,
                    std::nullopt},
        ProcessCase{"RegisteredBrowserNotAProgram", 3, 0, "standin.desktop",
                    "[Desktop Entry]\nExec=/dev/null %u\n", kLaunchBadFormat, std::nullopt}),
    [](const testing::TestParamInfo<ProcessCase>& info) { return std::string(info.param.name); });

struct OptionLikeCase {
    const char* name;
    std::string address;
    bool openerInstalled;
};

void PrintTo(const OptionLikeCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionLikeAddress : public LauncherProcesses,
                          public testing::WithParamInterface<OptionLikeCase> {};

// An address that a program would read as one of its options reaches neither the desktop's
// opener nor the registered browser, and both paths give the same code.
TEST_P(OptionLikeAddress, ReachesNoProgram) {
    const OptionLikeCase& c = GetParam();
    if (c.openerInstalled) {
        RecordingScript("xdg-open", 0);
    }
    RecordingScript("xdg-mime", 0, "standin.desktop\n");
    DesktopFile("standin.desktop", kBrowserEntry);
    RecordingScript("browser-standin", 0);

    EXPECT_EQ(kLaunchFileNotFound,
              OpenUrlWith(SystemLauncherPlatform(kPatient), c.address.c_str(), SW_SHOW));
    ASSERT_TRUE(ChildrenEnded());
    EXPECT_FALSE(Recorded("xdg-open", false));
    EXPECT_FALSE(Recorded("browser-standin", false));
}

INSTANTIATE_TEST_SUITE_P(Table, OptionLikeAddress,
                         testing::Values(OptionLikeCase{"Help", "--help", true},
                                         OptionLikeCase{"Manual", "--manual", true},
                                         OptionLikeCase{"SingleDash", "-x http://h/", true},
                                         OptionLikeCase{"HelpWithoutOpener", "--help", false}),
                         [](const testing::TestParamInfo<OptionLikeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LauncherProcesses, OpenUrlWithItsOwnPatience) {
    RecordingScript("xdg-open", 0);
    EXPECT_EQ(kLaunchShellOpened, OpenUrl("http://quorvel.example/help.html?ver=2.224"));
    EXPECT_EQ(Words{"http://quorvel.example/help.html?ver=2.224"}, Recorded("xdg-open", true));
}

TEST_F(LauncherProcesses, OpenerThatKeepsRunningIsNotWaitedForAndIsReaped) {
    // Some openers run the browser in the foreground; this one blocks until the test ends it.
    Fifo("hold");
    Script("xdg-open", "printf '%s\\n' $$ > \"$QUORVEL_TEST_RECORD/pid\"\nread line < \"" +
                           m_dir.File("hold") + "\"\n");
    EXPECT_EQ(kLaunchShellOpened,
              OpenUrlWith(SystemLauncherPlatform({100ms, 100ms}), "http://h/", SW_SHOW));
    const pid_t pid = RecordedPid("pid");
    ASSERT_GT(pid, 0);
    ASSERT_EQ(0, kill(pid, SIGTERM));
    EXPECT_TRUE(Reaped(pid)) << "the ended opener stays a zombie";
}

TEST_F(LauncherProcesses, HandlerQueryThatHangsIsEndedAndGivesTheOpenersCode) {
    RecordingScript("xdg-open", 3);
    Fifo("hold");
    Script("xdg-mime", "printf '%s\\n' $$ > \"$QUORVEL_TEST_RECORD/pid\"\nprintf 'x.desktop'\n"
                       "read line < \"" +
                           m_dir.File("hold") + "\"\n");
    RecordingScript("browser-standin", 0);
    DesktopFile("x.desktop", kBrowserEntry);
    EXPECT_EQ(kLaunchNoAssociation,
              OpenUrlWith(SystemLauncherPlatform({10s, 300ms}), "http://h/", SW_SHOW));
    const pid_t pid = RecordedPid("pid");
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Reaped(pid)) << "the query was left running or unreaped";
}

TEST_F(LauncherProcesses, AssociationKeys) {
    RecordingScript("xdg-mime", 0, " standin.desktop \n");
    DesktopFile("standin.desktop", kBrowserEntry);
    DesktopFile("long.desktop", "[Desktop Entry]\nExec=browser " + std::string(300, 'x') + "\n");
    const LauncherPlatform platform = SystemLauncherPlatform(kPatient);

    char value[kRegistryValueSize];
    ASSERT_EQ(kRegistrySuccess,
              platform.readRegistryDefault(RegistryRoot::ClassesRoot, ".htm", value));
    EXPECT_STREQ("standin.desktop", value);

    // The value may be read into the buffer that holds the key.
    std::strcpy(value, "standin.desktop\\shell\\open\\command");
    ASSERT_EQ(kRegistrySuccess, ReadRegistryDefault(RegistryRoot::ClassesRoot, value, value));
    EXPECT_STREQ("browser-standin --new-window %1 --extra", value);

    // A value longer than 259 bytes reads as empty, the key as present.
    std::strcpy(value, "before");
    EXPECT_EQ(kRegistrySuccess, ReadRegistryDefault(RegistryRoot::ClassesRoot,
                                                    "long.desktop\\shell\\open\\command", value));
    EXPECT_STREQ("", value);

    const char* const missing[] = {"gone.desktop\\shell\\open\\command", "\\shell\\open\\command",
                                   "standin.desktop", ".html", ""};
    for (const char* key : missing) {
        std::strcpy(value, "before");
        EXPECT_EQ(kRegistryKeyMissing, ReadRegistryDefault(RegistryRoot::ClassesRoot, key, value))
            << key;
        EXPECT_STREQ("before", value) << key;
    }
}

// PATH entries that would mean the current folder (empty, ".", relative): an xdg-open left
// there, in the folder the calculator was started from, must never run. An absolute folder
// after them is still searched.
struct SearchPathCase {
    const char* name;
    std::string path; // "BIN" stands for the absolute folder holding the real stand-in
    bool opens;
};

void PrintTo(const SearchPathCase& c, std::ostream* os) {
    *os << c.name;
}

class CurrentFolderOnPath : public LauncherProcesses,
                            public testing::WithParamInterface<SearchPathCase> {};

TEST_P(CurrentFolderOnPath, NeverRunsAProgramFromIt) {
    const SearchPathCase& c = GetParam();
    // The planted opener, in the current folder and in a relative folder below it.
    const std::filesystem::path here = m_dir.path() / "here";
    for (const std::filesystem::path& folder : {here, here / "rel"}) {
        std::filesystem::create_directories(folder);
        WriteBytes((folder / "xdg-open").string(),
                   "#!/bin/sh\n: > \"$QUORVEL_TEST_RECORD/planted\"\n");
        ASSERT_EQ(0, chmod((folder / "xdg-open").c_str(), 0755));
    }
    RecordingScript("xdg-open", 0);
    std::string path = c.path;
    if (const std::size_t at = path.find("BIN"); at != std::string::npos) {
        path.replace(at, 3, m_dir.File("bin"));
    }
    const ScopedEnv searchPath("PATH", path);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(here);
    const int result =
        SystemLauncherPlatform(kPatient).shellOpen("http://quorvel.example/", SW_SHOW);
    std::filesystem::current_path(before);

    EXPECT_EQ(c.opens ? kLaunchShellOpened : kLaunchNoAssociation, result);
    EXPECT_EQ(c.opens, Recorded("xdg-open", false).has_value());
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "record" / "planted"))
        << "ran the xdg-open of the current folder";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurrentFolderOnPath,
    testing::Values(SearchPathCase{"EmptyEntryInTheMiddle", "/nonexist::/usr/lib/nonexist", false},
                    SearchPathCase{"EmptyFirstEntry", ":/nonexist", false},
                    SearchPathCase{"EmptyLastEntry", "/nonexist:", false},
                    SearchPathCase{"DotEntry", ".", false},
                    SearchPathCase{"RelativeEntry", "rel:/nonexist", false},
                    SearchPathCase{"EmptyPath", "", false},
                    SearchPathCase{"AbsoluteFolderAfterAnEmptyEntry", "::BIN", true}),
    [](const testing::TestParamInfo<SearchPathCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
