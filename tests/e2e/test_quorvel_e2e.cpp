// The real quorvel binary on a virtual X server: a copy of it in a fresh directory, an expression
// typed and Enter pressed as a user does, the result read back from the X clipboard, the options
// changed with the keyboard, and the two files beside the copy checked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How long the test waits for the X server and the program before it gives up.
constexpr auto kPatience = 20s;

std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
    std::vector<std::string> result = overrides;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool overridden = false;
        for (const std::string& own : overrides) {
            overridden = overridden || own.substr(0, own.find('=')) == name;
        }
        if (!overridden) {
            result.push_back(variable);
        }
    }
    return result;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program without a shell; its standard output goes to outFd when given, also as
// descriptor extraFd. -1 when it could not start.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env, int outFd = -1,
            int extraFd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, outFd >= 0 ? outFd : devNull, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDERR_FILENO);
    if (extraFd >= 0 && outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, extraFd);
    }
    pid_t pid = -1;
    auto args = Pointers(argv);
    auto vars = Pointers(env);
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), vars.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(devNull);
    return pid;
}

// Runs a program to its end; its standard output, or nothing when it failed.
std::optional<std::string> RunToEnd(std::vector<std::string> argv, std::vector<std::string> env) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const pid_t pid = Spawn(std::move(argv), std::move(env), pipeFds[1]);
    close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return output;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// Asks again until the answer is there, for as long as the test is patient.
std::optional<std::string> Poll(const std::function<std::optional<std::string>()>& ask) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto answer = ask()) {
            return answer;
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct ChildProcess {
    pid_t pid = -1;
    void Stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    ~ChildProcess() { Stop(); }
};

class QuorvelOnX : public testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb); the end-to-end test "
                            "of the quorvel window needs it";
        }
        ASSERT_TRUE(OnPath("xdotool")) << "xdotool is missing";
        ASSERT_TRUE(OnPath("xclip")) << "xclip is missing";
        char pattern[] = "/tmp/quorvel-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        fs::copy_file(QUORVEL_BINARY, m_dir / "quorvel");
        StartServer();
    }
    void TearDown() override {
        m_program.Stop();
        m_server.Stop();
        if (!m_dir.empty()) {
            fs::remove_all(m_dir);
        }
    }

    // Xvfb picks a free display itself and writes its number to the descriptor it is given.
    void StartServer() {
        int pipeFds[2];
        ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
        m_server.pid =
            Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                  Environment({}), pipeFds[1], 3);
        close(pipeFds[1]);
        std::string number;
        char c;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(pipeFds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        m_display = ":" + number;
    }

    std::vector<std::string> XEnvironment() const {
        return Environment({"DISPLAY=" + m_display, "QT_QPA_PLATFORM=xcb"});
    }
    std::optional<std::string> X(std::vector<std::string> argv) const {
        return RunToEnd(std::move(argv), XEnvironment());
    }
    void Keys(const std::vector<std::string>& keys) const {
        std::vector<std::string> argv{"xdotool", "key", "--delay", "30"};
        argv.insert(argv.end(), keys.begin(), keys.end());
        ASSERT_TRUE(X(argv));
    }
    std::optional<std::string> VisibleWindows() const {
        auto found =
            X({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_program.pid)});
        return found && !found->empty() ? found : std::nullopt;
    }
    // "Geometry: WxH" of a window, as xdotool reports it.
    std::string Geometry(const std::string& window) const {
        const std::string report = X({"xdotool", "getwindowgeometry", window}).value_or("");
        const auto at = report.find("Geometry: ");
        return at == std::string::npos ? "" : Trimmed(report.substr(at + 10));
    }
    std::optional<std::string> Clipboard() const {
        return X({"xclip", "-selection", "clipboard", "-o"});
    }

    fs::path m_dir;
    std::string m_display;
    ChildProcess m_server;
    ChildProcess m_program;
};

TEST_F(QuorvelOnX, CalculatesCopiesAndKeepsItsFilesBesideTheExecutable) {
    m_program.pid = Spawn({(m_dir / "quorvel").string()}, XEnvironment());
    ASSERT_GT(m_program.pid, 0);
    const auto windows = Poll([this] { return VisibleWindows(); });
    ASSERT_TRUE(windows) << "the calculator window never showed";
    const std::string window = windows->substr(0, windows->find('\n'));
    ASSERT_TRUE(X({"xdotool", "windowfocus", "--sync", window}));
    EXPECT_FALSE(fs::exists(m_dir / "config.ini"));

    ASSERT_TRUE(X({"xdotool", "type", "--delay", "30", "6*7"}));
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

} // namespace
