// The real quorvel binary on a virtual X server: a copy of it in a fresh directory, an expression
// typed and Enter pressed as a user does, the result read back from the X clipboard, the options
// changed with the keyboard, and the two files beside the copy checked; an unreadable history
// kept while an ordinary user calculates; read-only files and folders as that user meets them; a
// private history that a process of another user watches while it is rewritten; the Help menu
// opened with Alt+H, its drawing read back from the screen, and its Help item chosen with the
// keyboard.
#include "tests/e2e/XDesktop.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Environment;
using e2e::OnPath;
using e2e::Poll;
using e2e::ReadFile;
using e2e::Spawn;
using e2e::Trimmed;

class QuorvelOnX : public testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb); the end-to-end test "
                            "of the quorvel window needs it";
        }
        ASSERT_TRUE(OnPath("xdotool")) << "xdotool is missing";
        ASSERT_TRUE(OnPath("xclip")) << "xclip is missing";
        ASSERT_FALSE(m_scratch.Path().empty());
        m_dir = m_scratch.Path();
        fs::copy_file(QUORVEL_BINARY, m_dir / "quorvel");
        ASSERT_TRUE(m_desktop.Start()) << m_desktop.Error();
        m_display = m_desktop.Display();
    }
    void TearDown() override { m_program.Stop(); }

    std::vector<std::string> XEnvironment() const { return m_desktop.Env(); }
    std::optional<std::string> X(std::vector<std::string> argv) const {
        return m_desktop.X(std::move(argv));
    }
    void Keys(const std::vector<std::string>& keys) const { ASSERT_TRUE(m_desktop.Keys(keys)); }
    // The visible windows of the program, one id a line.
    std::optional<std::string> VisibleWindows() const {
        std::string found;
        for (const std::string& id : m_desktop.VisibleWindows(m_program.pid)) {
            found += id + "\n";
        }
        return found.empty() ? std::nullopt : std::optional(found);
    }
    // "Geometry: WxH" of a window, as xdotool reports it.
    std::string Geometry(const std::string& window) const {
        const std::string report = X({"xdotool", "getwindowgeometry", window}).value_or("");
        const auto at = report.find("Geometry: ");
        return at == std::string::npos ? "" : Trimmed(report.substr(at + 10));
    }
    std::optional<std::string> Clipboard() const { return m_desktop.Clipboard(); }

    // Selects the expression box's text, types expression over it and presses Enter; waits for
    // the result on the clipboard.
    void Calculate(const std::string& expression, const std::string& result) const {
        Keys({"ctrl+a"});
        ASSERT_TRUE(m_desktop.Type(expression));
        Keys({"Return"});
        const auto copied = Poll([&]() -> std::optional<std::string> {
            auto text = Clipboard();
            return text && *text == result ? text : std::nullopt;
        });
        EXPECT_EQ(copied.value_or(Clipboard().value_or("(nothing)")), result);
    }

    // What runs the calculator as an ordinary user, for whom permissions hold, where the test
    // runs as root; that user gets the test's directory. Nothing to add for an ordinary user.
    std::vector<std::string> AsOrdinaryUser() const {
        if (geteuid() != 0) {
            return {};
        }
        EXPECT_EQ(chown(m_dir.c_str(), kNobody, kNobody), 0);
        return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    }
    // Writes a file of that user.
    void WriteUsersFile(const fs::path& path, const std::string& bytes, fs::perms mode) const {
        std::ofstream(path, std::ios::binary) << bytes;
        ASSERT_EQ(chown(path.c_str(), geteuid() == 0 ? kNobody : geteuid(), -1), 0);
        fs::permissions(path, mode);
    }
    // Starts the calculator copy with the prefix before it, and gives its window the keyboard.
    void StartCalculator(std::vector<std::string> prefix) {
        prefix.push_back((m_dir / "quorvel").string());
        m_program.pid = Spawn(prefix, XEnvironment());
        ASSERT_GT(m_program.pid, 0);
        const auto windows = Poll([this] { return VisibleWindows(); });
        ASSERT_TRUE(windows) << "the calculator window never showed";
        m_window = windows->substr(0, windows->find('\n'));
        ASSERT_TRUE(X({"xdotool", "windowfocus", "--sync", m_window}));
    }
    // Esc, and the end of the program.
    void EndCalculator() {
        Keys({"Escape"});
        const std::optional<int> status = m_program.WaitForExit();
        ASSERT_TRUE(status) << "Esc did not end the program";
        EXPECT_EQ(*status, 0);
    }
    std::set<std::string> NamesInDir() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static constexpr uid_t kNobody = 65534;

    e2e::ScratchDir m_scratch;
    fs::path m_dir;
    e2e::XDesktop m_desktop;
    std::string m_display;
    e2e::ChildProcess m_program;
    std::string m_window;
};

TEST_F(QuorvelOnX, CalculatesCopiesAndKeepsItsFilesBesideTheExecutable) {
    m_program.pid = Spawn({(m_dir / "quorvel").string()}, XEnvironment());
    ASSERT_GT(m_program.pid, 0);
    const auto windows = Poll([this] { return VisibleWindows(); });
    ASSERT_TRUE(windows) << "the calculator window never showed";
    const std::string window = windows->substr(0, windows->find('\n'));
    ASSERT_TRUE(X({"xdotool", "windowfocus", "--sync", window}));
    EXPECT_FALSE(fs::exists(m_dir / "config.ini"));

    ASSERT_TRUE(m_desktop.Type("6*7"));
    Keys({"Return"});
    const auto copied = Poll([this]() -> std::optional<std::string> {
        auto text = Clipboard();
        return text && *text == "42" ? text : std::nullopt;
    });
    EXPECT_EQ(copied.value_or(Clipboard().value_or("(nothing)")), "42");
    EXPECT_EQ(ReadFile(m_dir / "history.ini"), "6*7\r\n");
    EXPECT_FALSE(fs::exists(m_dir / "config.ini"));

    // Tab from the expression box past Calculate, Exit, the result and the copy option to
    // "Show the results of other formats", and tick it: the window grows downwards.
    const std::string collapsed = Geometry(window);
    Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    const auto grown = Poll([&]() -> std::optional<std::string> {
        const std::string now = Geometry(window);
        return !now.empty() && now != collapsed ? std::optional(now) : std::nullopt;
    });
    ASSERT_TRUE(grown) << "the window kept its size " << collapsed;
    EXPECT_EQ(collapsed.substr(0, collapsed.find('x')), grown->substr(0, grown->find('x')));
    EXPECT_EQ(ReadFile(m_dir / "config.ini"), "[Option]\r\nShowDetail=1\r\n");

    // Esc ends the program, which writes nothing more.
    Keys({"Escape"});
    int status = -1;
    const auto ended = Poll([&]() -> std::optional<std::string> {
        return waitpid(m_program.pid, &status, WNOHANG) == m_program.pid
                   ? std::optional<std::string>("ended")
                   : std::nullopt;
    });
    ASSERT_TRUE(ended) << "Esc did not end the program";
    m_program.pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(m_dir / "history.ini"), "6*7\r\n");
    EXPECT_EQ(ReadFile(m_dir / "config.ini"), "[Option]\r\nShowDetail=1\r\n");
}

// A history.ini that its owner may not read is neither read nor replaced: the calculations go on
// with the history in memory, also once the file is readable again, and the file keeps its
// entries. The calculator runs as an ordinary user, since root would read the file all the same.
TEST_F(QuorvelOnX, UnreadableHistoryIsKeptWhileCalculatingGoesOn) {
    std::vector<std::string> argv;
    if (geteuid() == 0) {
        argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        ASSERT_EQ(chown(m_dir.c_str(), kNobody, kNobody), 0);
    }
    const fs::path history = m_dir / "history.ini";
    std::ofstream(history, std::ios::binary) << "old entry\r\n";
    ASSERT_EQ(chown(history.c_str(), geteuid() == 0 ? kNobody : geteuid(), -1), 0);
    fs::permissions(history, fs::perms::none);
    argv.push_back((m_dir / "quorvel").string());

    m_program.pid = Spawn(argv, XEnvironment());
    ASSERT_GT(m_program.pid, 0);
    const auto windows = Poll([this] { return VisibleWindows(); });
    ASSERT_TRUE(windows) << "the calculator window never showed";
    const std::string window = windows->substr(0, windows->find('\n'));
    if (geteuid() == 0) {
        const std::string status = ReadFile("/proc/" + std::to_string(m_program.pid) + "/status");
        ASSERT_NE(status.find("\nUid:\t65534\t65534\t65534"), std::string::npos)
            << "the calculator does not run as an ordinary user";
    }
    ASSERT_TRUE(X({"xdotool", "windowfocus", "--sync", window}));

    Calculate("6*7", "42");
    EXPECT_EQ(fs::status(history).permissions(), fs::perms::none);
    fs::permissions(history, fs::perms::owner_read | fs::perms::owner_write);
    Calculate("2*3", "6");
    Keys({"Escape"});
    const auto ended = Poll([&]() -> std::optional<std::string> {
        return waitpid(m_program.pid, nullptr, WNOHANG) == m_program.pid
                   ? std::optional<std::string>("ended")
                   : std::nullopt;
    });
    ASSERT_TRUE(ended) << "Esc did not end the program";
    m_program.pid = -1;
    EXPECT_EQ(ReadFile(history), "old entry\r\n");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"history.ini", "quorvel"}));
}

struct ProtectionCase {
    const char* name;
    fs::perms files;
    fs::perms folder;
    bool written;
};

void PrintTo(const ProtectionCase& c, std::ostream* os) {
    *os << c.name;
}

class ProtectedFiles : public QuorvelOnX, public testing::WithParamInterface<ProtectionCase> {};

// The files' and the folder's own permissions hold, as an ordinary user meets them: a history and
// settings that may not be written are kept byte for byte while calculating goes on; writable
// files in a folder that takes no new file are written in place. The window grows either way.
TEST_P(ProtectedFiles, AreWrittenOnlyWhereTheyMayBe) {
    const ProtectionCase& c = GetParam();
    const std::vector<std::string> prefix = AsOrdinaryUser();
    const std::string oldHistory = "old entry\r\n";
    const std::string oldConfig = "[Option]\r\nShowDetail=0\r\n";
    WriteUsersFile(m_dir / "history.ini", oldHistory, c.files);
    WriteUsersFile(m_dir / "config.ini", oldConfig, c.files);
    fs::permissions(m_dir, c.folder);

    StartCalculator(prefix);
    Calculate("6*7", "42");
    Calculate("2*3", "6");
    // Tab from the expression box to "Show the results of other formats", and tick it.
    const std::string collapsed = Geometry(m_window);
    Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    const auto grown = Poll([&]() -> std::optional<std::string> {
        const std::string now = Geometry(m_window);
        return !now.empty() && now != collapsed ? std::optional(now) : std::nullopt;
    });
    EXPECT_TRUE(grown) << "the window kept its size " << collapsed;
    EndCalculator();
    fs::permissions(m_dir, fs::perms::owner_all);

    EXPECT_EQ(ReadFile(m_dir / "history.ini"),
              c.written ? "2*3\r\n6*7\r\n" + oldHistory : oldHistory);
    EXPECT_EQ(ReadFile(m_dir / "config.ini"),
              c.written ? "[Option]\r\nShowDetail=1\r\n" : oldConfig);
    EXPECT_EQ(fs::status(m_dir / "history.ini").permissions(), c.files);
    EXPECT_EQ(fs::status(m_dir / "config.ini").permissions(), c.files);
    EXPECT_EQ(NamesInDir(), (std::set<std::string>{"config.ini", "history.ini", "quorvel"}));
}

constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kWritable = kReadOnly | fs::perms::owner_write;
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;

INSTANTIATE_TEST_SUITE_P(
    Table, ProtectedFiles,
    testing::Values(ProtectionCase{"ReadOnlyFiles", kReadOnly, fs::perms::owner_all, false},
                    ProtectionCase{"ReadOnlyFolderWritableFiles", kWritable, kReadOnlyFolder, true},
                    ProtectionCase{"ReadOnlyFolderAndFiles", kReadOnly, kReadOnlyFolder, false}),
    [](const testing::TestParamInfo<ProtectionCase>& info) {
        return std::string(info.param.name);
    });

// What a process of another user saw of the temporaries beside history.ini.
struct ReaderTally {
    long seen = 0;    // temporaries found in the folder
    long opened = 0;  // of them opened for reading
    long exposed = 0; // of them with a mode that lets the group or others in
};

// A process of another user that looks at the temporaries beside history.ini again and again,
// trying to open each, until the write end of the stop pipe is closed; then it writes its tally
// to the result pipe. The test keeps the other two ends.
pid_t StartReader(const fs::path& folder, uid_t user, const int (&stop)[2],
                  const int (&result)[2]) {
    const pid_t reader = fork();
    if (reader != 0) {
        close(stop[0]);
        close(result[1]);
        return reader;
    }
    close(stop[1]);
    close(result[0]);
    if (setgroups(0, nullptr) != 0 || setresgid(user, user, user) != 0 ||
        setresuid(user, user, user) != 0) {
        _exit(2);
    }
    ReaderTally tally;
    pollfd stopped{stop[0], POLLIN, 0};
    // Bounded, so that a test that fails half-way never leaves it running.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (poll(&stopped, 1, 0) == 0 && std::chrono::steady_clock::now() < deadline) {
        DIR* const listing = opendir(folder.c_str());
        if (listing == nullptr) {
            _exit(3);
        }
        while (const dirent* entry = readdir(listing)) {
            if (std::string_view(entry->d_name).starts_with("history.ini.tmp-")) {
                const std::string path = (folder / entry->d_name).string();
                struct stat info {};
                ++tally.seen;
                tally.exposed += lstat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0;
                const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ++tally.opened;
                    close(fd);
                }
            }
        }
        closedir(listing);
    }
    _exit(write(result[1], &tally, sizeof tally) == sizeof tally ? 0 : 4);
}

// A private history rewritten 20 times by its owner: a process of another user, looking at the
// temporaries all the while, never gets to open one, nor sees one that the mode would let it.
TEST_F(QuorvelOnX, PrivateHistoryStaysPrivateWhileItIsRewritten) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "a reader of another user needs the test to run as root";
    }
    const std::vector<std::string> prefix = AsOrdinaryUser();
    // Long entries, 2.3 MB in all, so that each rewrite takes a while; none completes "1+".
    std::string entries;
    for (int i = 0; i < 16; ++i) {
        entries += "entry " + std::to_string(i) + " " + std::string(140000, 'x') + "\r\n";
    }
    WriteUsersFile(m_dir / "history.ini", entries, fs::perms::owner_read | fs::perms::owner_write);
    // A folder everybody may look into, as a home or a build folder often is.
    fs::permissions(m_dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    int stop[2];
    int result[2];
    ASSERT_EQ(pipe2(stop, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(result, O_CLOEXEC), 0);
    const pid_t reader = StartReader(m_dir, kNobody - 1, stop, result);
    ASSERT_GT(reader, 0);

    StartCalculator(prefix);
    for (int i = 0; i < 20; ++i) {
        const std::string expression = "1+" + std::to_string(i);
        Calculate(expression, std::to_string(1 + i));
        const auto saved = Poll([&]() -> std::optional<std::string> {
            std::ifstream file(m_dir / "history.ini", std::ios::binary);
            std::string first;
            std::getline(file, first);
            return first == expression + "\r" ? std::optional(first) : std::nullopt;
        });
        ASSERT_TRUE(saved) << expression << " was never saved";
    }
    EndCalculator();
    close(stop[1]);
    ReaderTally tally;
    const bool told = read(result[0], &tally, sizeof tally) == sizeof tally;
    close(result[0]);
    int status = -1;
    waitpid(reader, &status, 0);

    ASSERT_TRUE(told && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the reader ended with " << status;
    EXPECT_GT(tally.seen, 0) << "the reader never saw a temporary: the test shows nothing";
    EXPECT_EQ(tally.opened, 0) << "of " << tally.seen << " temporaries seen";
    EXPECT_EQ(tally.exposed, 0) << "of " << tally.seen << " temporaries seen";
    EXPECT_EQ(fs::status(m_dir / "history.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(NamesInDir(), (std::set<std::string>{"history.ini", "quorvel"}));
}

// The items' drawing is DrawItemTest's; this is the road from the keyboard to the browser.
TEST_F(QuorvelOnX, HelpMenuOpensTheHelpPage) {
    // A stand-in for the desktop's opener, first on PATH: it records its arguments.
    const fs::path bin = m_dir / "bin";
    fs::create_directory(bin);
    const fs::path record = m_dir / "opened.txt";
    std::ofstream(bin / "xdg-open")
        << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << ".part' && mv '"
        << record.string() << ".part' '" << record.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::vector<std::string> env =
        Environment({"DISPLAY=" + m_display, "QT_QPA_PLATFORM=xcb",
                     "PATH=" + bin.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")});

    m_program.pid = Spawn({(m_dir / "quorvel").string()}, env);
    ASSERT_GT(m_program.pid, 0);
    const auto windows = Poll([this] { return VisibleWindows(); });
    ASSERT_TRUE(windows) << "the calculator window never showed";
    const std::string window = windows->substr(0, windows->find('\n'));
    ASSERT_TRUE(X({"xdotool", "windowfocus", "--sync", window}));

    Keys({"alt+h"});
    const auto popupWindow = Poll([&]() -> std::optional<std::string> {
        std::istringstream found(VisibleWindows().value_or(""));
        for (std::string id; std::getline(found, id);) {
            if (!id.empty() && id != window) {
                return id;
            }
        }
        return std::nullopt;
    });
    ASSERT_TRUE(popupWindow) << "Alt+H opened no popup";
    // From "About", highlighted as the popup opened from the keyboard, down twice to "Help",
    // then Return: the opener gets the help page with the version.
    Keys({"Down", "Down", "Return"});
    const auto opened = Poll([&]() -> std::optional<std::string> {
        return fs::exists(record) ? std::optional(ReadFile(record)) : std::nullopt;
    });
    ASSERT_TRUE(opened) << "the help page was never opened";
    EXPECT_EQ(*opened, "1\nhttp://quorvel.example/help.html?ver=2.224\n");
    EXPECT_FALSE(fs::exists(m_dir / "config.ini"));
}

} // namespace
