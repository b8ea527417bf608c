/*
 * Runs programs and X tools as child processes and turns their output into values that tests can
 * compare. Spawn starts a process, RunProgram collects its output and status, and the desktop's
 * queries and input go through X, which runs a tool with this display's environment. Start must
 * succeed before anything else is asked of a desktop, since it learns the display number the tools
 * need. States that take time to appear are awaited with Poll, which asks until there is an answer
 * or the patience runs out. Most failures come back as an empty optional, false or a status of -1
 * rather than as exceptions.
 */
#include "tests/e2e/XDesktop.h"

#include "tests/support/ExecArguments.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

namespace {

// Reads until every write end of the pipe is closed, so the caller must close its own copy first
// or this never returns. A read error ends the loop too and leaves the text received so far.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// The number after "label" in an xwininfo report.
std::optional<long> ReportNumber(const std::string& report, const std::string& label,
                                 int base = 10) {
    // The first match counts and case matters: "Width:" does not match inside "Border width:".
    const auto at = report.find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const char* start = report.c_str() + at + label.size();
    char* end = nullptr;
    // strtol skips the blanks after the label, and with base 16 it also accepts the 0x prefix of
    // window ids.
    const long value = std::strtol(start, &end, base);
    // An end that has not moved means there were no digits, which keeps a missing number apart
    // from a real 0.
    return end != start ? std::optional(value) : std::nullopt;
}

// The direct child of the root that holds window: the window manager's frame around it, or the
// window itself when nothing has reparented it.
std::optional<std::string> TopLevelOf(const XDesktop& desktop, std::string window) {
    // Each round climbs one level, and the bound stops the climb should the tree be unexpectedly
    // deep or change meanwhile.
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = desktop.X({"xwininfo", "-tree", "-id", window});
        if (!tree) {
            return std::nullopt;
        }
        const auto root = ReportNumber(*tree, "Root window id: ", 16);
        const auto parent = ReportNumber(*tree, "Parent window id: ", 16);
        if (!root || !parent) {
            return std::nullopt;
        }
        if (*parent == *root) {
            return window;
        }
        // The id was parsed from hexadecimal and is passed on in decimal, which xwininfo also
        // accepts.
        window = std::to_string(*parent);
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
    // The overrides go in first and inherited variables of the same name are then skipped, so an
    // inherited value never competes with an override.
    std::vector<std::string> result = overrides;
    const auto overridden = [&](const std::string& name) {
        return std::any_of(overrides.begin(), overrides.end(), [&](const std::string& own) {
            return own.substr(0, own.find('=')) == name;
        });
    };
    // The program speaks the tester's language otherwise; the tests read its own texts.
    const std::vector<std::string> language = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        const bool isLanguage = std::find(language.begin(), language.end(), name) != language.end();
        if (!overridden(name) && !isLanguage) {
            result.push_back(variable);
        }
    }
    // With the language variables removed, this gives programs untranslated texts with UTF-8
    // characters, unless the caller chose a LANG.
    if (!overridden("LANG")) {
        result.push_back("LANG=C.UTF-8");
    }
    return result;
}

pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env, int outFd, int extraFd,
            int errFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Close-on-exec keeps this descriptor itself out of the child; the copies made by dup2 lose
    // that flag and stay open there.
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFd >= 0 ? outFd : devNull, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd >= 0 ? errFd : devNull, STDERR_FILENO);
    // This serves programs that write to a numbered descriptor: with extraFd 3 the child finds the
    // same pipe at 3 as at standard output. Without outFd there is nothing to copy, and extraFd is
    // ignored.
    if (extraFd >= 0 && outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, extraFd);
    }
    pid_t pid = -1;
    auto args = Pointers(argv);
    auto vars = Pointers(env);
    // The name is looked up on PATH. On failure the content of pid is unspecified, hence the reset
    // to -1.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), vars.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(devNull);
    return pid;
}

// There is no deadline here, so the program must end by itself. A descendant that keeps an output
// pipe open delays the return as well.
Finished RunProgram(std::vector<std::string> argv, std::vector<std::string> env) {
    Finished finished;
    int outPipe[2];
    int errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0) {
        return finished;
    }
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return finished;
    }
    const pid_t pid = Spawn(std::move(argv), std::move(env), outPipe[1], -1, errPipe[1]);
    // The child has its own copies now. If these stayed open, the reads below would never see the
    // end of the output; when the start failed, closing them makes both reads end at once.
    close(outPipe[1]);
    close(errPipe[1]);
    // Standard error is small here (a line or a few); it is read on a thread of its own so that
    // neither pipe can fill up while the other is read.
    std::thread errReader([&] { finished.err = ReadAll(errPipe[0]); });
    finished.out = ReadAll(outPipe[0]);
    // The thread writes finished.err while this one writes finished.out, so the result is complete
    // only after the join.
    errReader.join();
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    // Waiting comes after reading, because a child blocked on a full pipe would never exit. A
    // program killed by a signal leaves the status at -1.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        finished.status = WEXITSTATUS(status);
    }
    return finished;
}

std::optional<std::string> RunToEnd(std::vector<std::string> argv, std::vector<std::string> env) {
    Finished finished = RunProgram(std::move(argv), std::move(env));
    // Standard error is dropped, and a non-zero exit hides whatever was printed.
    return finished.status == 0 ? std::optional(std::move(finished.out)) : std::nullopt;
}

std::string Trimmed(std::string text) {
    // Only line ends at the very end go, so "a b \r\n" becomes "a b " with its last blank kept.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

std::optional<std::string> Poll(const std::function<std::optional<std::string>()>& ask) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The deadline is checked only between questions: a slow one can overrun it, and its answer
    // still counts. The steady clock keeps changes of the system time from shortening or
    // stretching the wait.
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto answer = ask()) {
            return answer;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    // An unset PATH is searched as an empty one, since a stream cannot be built from a null
    // pointer.
    std::stringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteScript(const fs::path& path, const std::string& body) {
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before it is made executable and no writer is left to make its start fail.
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all);
}

ScratchDir::ScratchDir() {
    // mkdtemp replaces the X characters in place, so this must be a writable array. If it fails,
    // the path stays empty and the destructor removes nothing.
    char pattern[] = "/tmp/quorvel-e2e-XXXXXX";
    if (mkdtemp(pattern) != nullptr) {
        m_path = pattern;
    }
}

ScratchDir::~ScratchDir() {
    if (!m_path.empty()) {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
}

void ChildProcess::Stop() {
    // The check matters beyond tidiness: kill with -1 would signal every process the user may
    // signal.
    if (pid > 0) {
        kill(pid, SIGTERM);
        // This blocks until the child has ended, however long it takes over SIGTERM.
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

std::optional<int> ChildProcess::WaitForExit() {
    int status = -1;
    const auto ended = Poll([&]() -> std::optional<std::string> {
        // With WNOHANG waitpid returns 0 while the child still runs, so Poll asks again.
        return waitpid(pid, &status, WNOHANG) == pid ? std::optional<std::string>("ended")
                                                     : std::nullopt;
    });
    if (!ended) {
        return std::nullopt;
    }
    // The child has been reaped and its number may be reused, so Stop must not signal it later.
    // When the wait runs out, pid is kept and Stop can still end the process.
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Screen::Rgb Screen::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        // No real sample is negative, so a point off the screen matches no colour, and callers may
        // pass areas that reach over the edge.
        return {-1, -1, -1};
    }
    // Rows follow each other from the top, three bytes a pixel: in a screen 1024 wide, (2, 1)
    // starts at (1024 + 2) * 3 = 3078. The cast comes first so that the product is not computed in
    // int.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    // Where char is signed, a sample of 255 would otherwise read as -1, the mark of a point off
    // the screen.
    return {static_cast<unsigned char>(rgb[at]), static_cast<unsigned char>(rgb[at + 1]),
            static_cast<unsigned char>(rgb[at + 2])};
}

void PrintTo(const Screen::Rgb& c, std::ostream* os) {
    *os << "RGB(" << c.r << ", " << c.g << ", " << c.b << ")";
}

void PrintTo(const Rect& r, std::ostream* os) {
    *os << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

std::optional<Screen> ParsePpm(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic;
    Screen screen;
    int maxValue = 0;
    if (!(in >> magic >> screen.width >> screen.height >> maxValue) || magic != "P6" ||
        maxValue != 255 || screen.width <= 0 || screen.height <= 0) {
        return std::nullopt;
    }
    // Exactly one whitespace byte separates the header from the pixels. Skipping more would
    // swallow pixels whose values happen to look like blanks.
    in.get();
    const std::size_t size = static_cast<std::size_t>(screen.width) * screen.height * 3;
    screen.rgb.resize(size);
    // Fewer bytes than the header promises make the picture invalid; bytes beyond that are left
    // unread.
    if (!in.read(screen.rgb.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return screen;
}

std::optional<Rect> FindColour(const Screen& screen, const Rect& area, const Screen::Rgb& colour) {
    // The box starts inside out, so the first match sets all four sides. For x 10 and width 5,
    // left starts at 15 and right at 9; a single match at 12 makes both 12, and the width is 12 -
    // 12 + 1 = 1.
    int left = area.x + area.width;
    int top = area.y + area.height;
    int right = area.x - 1;
    int bottom = area.y - 1;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (screen.At(x, y) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The sides are still inside out only if nothing matched, which includes an empty area.
    if (right < left) {
        return std::nullopt;
    }
    return Rect{left, top, right - left + 1, bottom - top + 1};
}

bool XDesktop::Start() {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_error = "no pipe for the display number";
        return false;
    }
    // With -displayfd the server picks a free display and writes its number to descriptor 3.
    // -noreset keeps it from resetting whenever its last client leaves, which would happen between
    // the short-lived X tools.
    m_server.pid = Spawn(
        {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
        Environment({}), pipeFds[1], 3);
    // If the server dies before it answers, closing this end lets the read below finish instead of
    // hanging.
    close(pipeFds[1]);
    std::string number;
    char c;
    // Reading stops at the newline, not at the end of the pipe, because a running server may keep
    // its end open. "99" and a newline give display ":99".
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) {
        m_error = "Xvfb did not start";
        return false;
    }
    m_display = ":" + number;
    return true;
}

bool XDesktop::StartWindowManager(const fs::path& configDir) {
    fs::create_directories(configDir);
    // A positive pid only shows that the process was launched, so the Poll below waits for its
    // effect on the screen. The home and its config and cache directories keep the user's own
    // settings out of the test.
    m_windowManager.pid =
        Spawn({"openbox"}, Env({"HOME=" + configDir.string(),
                                "XDG_CONFIG_HOME=" + (configDir / "config").string(),
                                "XDG_CACHE_HOME=" + (configDir / "cache").string()}));
    if (m_windowManager.pid <= 0) {
        m_error = "openbox did not start";
        return false;
    }
    // A window manager that manages the screen names its check window on the root.
    const auto running = Poll([this]() -> std::optional<std::string> {
        const auto check = X({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
        return check && check->find("window id") != std::string::npos ? check : std::nullopt;
    });
    if (!running) {
        m_error = "openbox never managed the screen";
        return false;
    }
    return true;
}

std::vector<std::string> XDesktop::Env(const std::vector<std::string>& overrides) const {
    // The platform is fixed to xcb so that a Qt program opens on this X display even when the
    // tester's session offers Wayland.
    std::vector<std::string> all = {"DISPLAY=" + m_display, "QT_QPA_PLATFORM=xcb"};
    all.insert(all.end(), overrides.begin(), overrides.end());
    return Environment(all);
}

std::optional<std::string> XDesktop::X(std::vector<std::string> argv) const {
    return RunToEnd(std::move(argv), Env());
}

bool XDesktop::Keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> argv{"xdotool", "key", "--delay", std::to_string(kKeyDelayMs)};
    argv.insert(argv.end(), keys.begin(), keys.end());
    // Success means that xdotool ran, not that the program has handled the keys, so a test still
    // has to wait for their effect.
    return X(argv).has_value();
}

bool XDesktop::Type(const std::string& text) const {
    return X({"xdotool", "type", "--delay", std::to_string(kKeyDelayMs), text}).has_value();
}

bool XDesktop::Click(int x, int y) const {
    return X({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"})
        .has_value();
}

std::vector<std::string> XDesktop::VisibleWindows(pid_t pid) const {
    std::vector<std::string> windows;
    // A search that fails or finds nothing counts as an empty list, which lets NewWindow simply
    // ask again.
    std::istringstream found(
        X({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}).value_or(""));
    for (std::string id; std::getline(found, id);) {
        if (!id.empty()) {
            windows.push_back(id);
        }
    }
    return windows;
}

std::optional<std::string> XDesktop::NewWindow(pid_t pid, const std::vector<std::string>& known,
                                               bool dialogsOnly) const {
    return Poll([&]() -> std::optional<std::string> {
        for (const std::string& id : VisibleWindows(pid)) {
            if (std::find(known.begin(), known.end(), id) != known.end()) {
                continue;
            }
            const auto state = X({"xwininfo", "-id", id});
            // Popups and tooltips set override redirect to bypass the window manager. A window
            // that has vanished since the listing gives no report and is skipped too.
            if (dialogsOnly &&
                (!state || state->find("Override Redirect State: yes") != std::string::npos)) {
                continue;
            }
            return id;
        }
        return std::nullopt;
    });
}

bool XDesktop::WindowGone(const std::string& window) const {
    return Poll([&]() -> std::optional<std::string> {
               const auto state = X({"xwininfo", "-id", window});
               // A destroyed window makes xwininfo fail, while a hidden one still has a report but
               // is not viewable; both count as gone.
               return !state || state->find("IsViewable") == std::string::npos
                          ? std::optional<std::string>("gone")
                          : std::nullopt;
           })
        .has_value();
}

std::optional<Rect> XDesktop::ClientRect(const std::string& window) const {
    const auto report = X({"xwininfo", "-id", window});
    if (!report) {
        return std::nullopt;
    }
    const auto x = ReportNumber(*report, "Absolute upper-left X:");
    const auto y = ReportNumber(*report, "Absolute upper-left Y:");
    const auto width = ReportNumber(*report, "Width:");
    const auto height = ReportNumber(*report, "Height:");
    const long border = ReportNumber(*report, "Border width:").value_or(0);
    if (!x || !y || !width || !height) {
        return std::nullopt;
    }
    // The reported size leaves out the X border, so it is added on both sides: a width of 300 with
    // a border of 1 gives 302.
    return Rect{static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*width + 2 * border),
                static_cast<int>(*height + 2 * border)};
}

std::optional<Rect> XDesktop::FrameRect(const std::string& window) const {
    const auto topLevel = TopLevelOf(*this, window);
    return topLevel ? ClientRect(*topLevel) : std::nullopt;
}

std::optional<Rect> XDesktop::SettledFrameRect(const std::string& window) const {
    std::optional<Rect> last;
    std::optional<Rect> settled;
    Poll([&]() -> std::optional<std::string> {
        std::this_thread::sleep_for(kSettleInterval);
        const auto now = FrameRect(window);
        // A failed reading empties last, so the two equal readings must directly follow each
        // other.
        if (now && last && *now == *last) {
            settled = now;
            return "settled";
        }
        last = now;
        return std::nullopt;
    });
    return settled;
}

std::optional<Screen> XDesktop::Screenshot() const {
    // The depth of 8 gives the maximum sample value of 255 that ParsePpm insists on.
    const auto bytes = X({"import", "-window", "root", "-depth", "8", "ppm:-"});
    return bytes ? ParsePpm(*bytes) : std::nullopt;
}

void XDesktop::KeepScreenshot(const std::string& name) const {
    const char* dir = std::getenv("QUORVEL_E2E_SHOTS");
    if (dir != nullptr && *dir != '\0') {
        // The outcome is ignored, so a picture that could not be saved does not fail a test.
        X({"import", "-window", "root", "-depth", "8", (fs::path(dir) / (name + ".png")).string()});
    }
}

std::optional<std::string> XDesktop::Clipboard() const {
    return X({"xclip", "-selection", "clipboard", "-o"});
}

bool XDesktop::ClipboardBecomes(const std::string& text) const {
    return Poll([&]() -> std::optional<std::string> {
               auto now = Clipboard();
               // The match is exact, trailing newline included, and a failed xclip counts as not
               // yet.
               return now && *now == text ? now : std::nullopt;
           })
        .has_value();
}

} // namespace e2e
