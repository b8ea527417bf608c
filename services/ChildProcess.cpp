/*
 * Starts programs with posix_spawn and bounds how long the caller waits for them. Spawn finds the
 * program and launches it in its own process group; ReapInBackground then hands the pid to a
 * detached thread, which passes the wait status back through a future that OutcomeOf waits on.
 * RunForOutput adds a pipe for standard output, read against a single deadline. Each successful
 * Spawn must be followed by one ReapInBackground, the only place that calls waitpid.
 */
#include "services/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

struct SpawnAttributes {
    posix_spawnattr_t attributes;
    SpawnAttributes() {
        posix_spawnattr_init(&attributes);
        // A child of its own process group with default signal handling and nothing blocked:
        // a browser must not die with the calculator's terminal or inherit ignored signals.
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Group 0 makes the child's own pid its group number, which is what RunForOutput relies on
        // when it signals -pid.
        posix_spawnattr_setpgroup(&attributes, 0);
        // Each flag switches on one of the settings above; a setting without its flag is ignored
        // by posix_spawn.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                  POSIX_SPAWN_SETPGROUP);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

// Closes its descriptor when it goes out of scope, so the early returns of RunForOutput leave no
// pipe end open. -1 means nothing is held. It cannot be copied, as two owners would close the same
// number twice, perhaps after it had been given to another file.
class OwnedFd {
public:
    explicit OwnedFd(int fd = -1) : m_fd(fd) {}
    ~OwnedFd() { Reset(); }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    int Get() const { return m_fd; }
    void Reset() {
        if (m_fd >= 0) {
            close(m_fd);
            m_fd = -1;
        }
    }

private:
    int m_fd;
};

// The search path of the environment, or the system's own default when PATH is unset.
std::string SearchPath() {
    if (const char* const path = std::getenv("PATH"); path != nullptr) {
        return path;
    }
    // Without a buffer confstr returns the size needed, terminator included, or 0 when there is no
    // value; the text then stays empty and no plain name is found.
    std::string standard(confstr(_CS_PATH, nullptr, 0), '\0');
    if (!standard.empty()) {
        confstr(_CS_PATH, standard.data(), standard.size());
        standard.pop_back(); // the terminator
    }
    return standard;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    // Folders can pass the X_OK check too, hence the test for a regular file. stat follows
    // symbolic links, so a link to a program counts.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Starts the program; its errno on failure.
int Spawn(const std::vector<std::string>& arguments, const FileActions* actions, pid_t& pid) {
    if (arguments.empty() || arguments.front().empty()) {
        return ENOENT;
    }
    const std::optional<std::string> program = FindProgram(arguments.front(), SearchPath());
    if (!program) {
        return ENOENT;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        // The pointers borrow the strings of arguments, which outlive the call. argv[0] stays the
        // name as the caller gave it, while the resolved path goes to posix_spawn separately.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const SpawnAttributes attributes;
    // posix_spawn returns the error number itself instead of setting errno, which is why the
    // failures above return ENOENT directly.
    return posix_spawn(&pid, program->c_str(), actions != nullptr ? &actions->actions : nullptr,
                       &attributes.attributes, argv.data(), environ);
}

// The child's wait status once it ends; a detached thread waits for it, so the child is reaped
// whether or not anyone still asks.
std::future<int> ReapInBackground(pid_t pid) {
    std::promise<int> status;
    std::future<int> result = status.get_future();
    // The future comes from a promise and not from std::async, so dropping it does not block;
    // StartDetached depends on that.
    std::thread([pid, status = std::move(status)]() mutable {
        int waitStatus = 0;
        pid_t reaped = 0;
        do {
            reaped = waitpid(pid, &waitStatus, 0);
        } while (reaped < 0 && errno == EINTR);
        // Without a status (children reaped elsewhere) the child is taken as ended normally.
        status.set_value(reaped == pid ? waitStatus : 0);
    }).detach();
    return result;
}

ChildOutcome OutcomeOf(std::future<int>& status, std::chrono::milliseconds patience) {
    ChildOutcome outcome;
    // When patience runs out the outcome keeps its defaults, finished false and exitCode -1, and
    // the child runs on. The future is not consumed then.
    if (status.wait_for(patience) != std::future_status::ready) {
        return outcome;
    }
    const int waitStatus = status.get();
    outcome.finished = true;
    // A child ended by a signal is finished as well, but with exitCode -1.
    outcome.exitCode = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return outcome;
}

bool MakePipe(int fds[2]) {
#if defined(__linux__)
    // Close-on-exec is set as the pipe is made, so a program started by another thread at that
    // moment cannot inherit an end. The copy that dup2 puts on the child's standard output does
    // not carry the flag.
    return pipe2(fds, O_CLOEXEC) == 0;
#else
    if (pipe(fds) != 0) {
        return false;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return true;
#endif
}

} // namespace

std::optional<std::string> FindProgram(const std::string& program, std::string_view searchPath) {
    if (program.empty()) {
        return std::nullopt;
    }
    if (program.find('/') != std::string::npos) {
        return program;
    }
    while (true) {
        const std::size_t colon = searchPath.find(':');
        // For the last entry colon is npos and substr takes all that is left. "/usr/bin::bin:/bin"
        // tries /usr/bin and /bin only.
        const std::string_view folder = searchPath.substr(0, colon);
        if (!folder.empty() && folder.front() == '/') {
            std::string path(folder);
            if (path.back() != '/') {
                path += '/';
            }
            path += program;
            if (IsExecutableFile(path)) {
                return path;
            }
        }
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        searchPath.remove_prefix(colon + 1);
    }
}

ChildOutcome RunForAMoment(const std::vector<std::string>& arguments,
                           std::chrono::milliseconds patience) {
    pid_t pid = 0;
    ChildOutcome outcome;
    outcome.startError = Spawn(arguments, nullptr, pid);
    if (outcome.startError != 0) {
        return outcome;
    }
    std::future<int> status = ReapInBackground(pid);
    return OutcomeOf(status, patience);
}

ChildOutcome StartDetached(const std::vector<std::string>& arguments) {
    pid_t pid = 0;
    ChildOutcome outcome;
    outcome.startError = Spawn(arguments, nullptr, pid);
    if (outcome.startError == 0) {
        ReapInBackground(pid);
    }
    return outcome;
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& arguments,
                                        std::size_t maxBytes, std::chrono::milliseconds patience) {
    // One deadline covers starting, reading and waiting: of 2000 ms, 1500 spent reading leave 500
    // for the child to exit.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int fds[2];
    if (!MakePipe(fds)) {
        return std::nullopt;
    }
    OwnedFd readEnd(fds[0]);
    OwnedFd writeEnd(fds[1]);
    FileActions actions;
    // The child reads end of file at once from its standard input; its standard error stays the
    // caller's.
    posix_spawn_file_actions_addopen(&actions.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions.actions, writeEnd.Get(), STDOUT_FILENO);
    pid_t pid = 0;
    if (Spawn(arguments, &actions, pid) != 0) {
        return std::nullopt;
    }
    // A pipe reports end of file only when its last writer has closed it, so with this end open
    // the loop below would run until the deadline.
    writeEnd.Reset();
    std::future<int> status = ReapInBackground(pid);

    std::string output;
    bool complete = false;
    char chunk[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wanted{readEnd.Get(), POLLIN, 0};
        // A negative timeout would make poll wait without limit, so a passed deadline counts as
        // nothing ready and ends the loop.
        const int ready = left.count() > 0 ? poll(&wanted, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break;
        }
        const ssize_t got = read(readEnd.Get(), chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // Only end of file makes the output complete; a read error, the deadline or too much
            // output leaves it false.
            complete = got == 0;
            break;
        }
        output.append(chunk, static_cast<std::size_t>(got));
        // The check follows the append, so output can exceed maxBytes by up to one chunk before
        // reading stops. Exactly maxBytes is accepted.
        if (output.size() > maxBytes) {
            break;
        }
    }
    readEnd.Reset();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Only complete output earns the child the rest of the time. Otherwise the result is lost
    // already, so the status is asked for without waiting and a child still running is killed at
    // once.
    const ChildOutcome outcome =
        OutcomeOf(status, complete ? std::max(left, std::chrono::milliseconds(0))
                                   : std::chrono::milliseconds(0));
    if (!outcome.finished) {
        // The child leads its own process group: end it with whatever it started. It was not
        // reaped a moment ago, so the number is still its own.
        kill(-pid, SIGKILL);
        return std::nullopt;
    }
    // A child may have ended by itself after writing too much; its exit code 0 does not make the
    // cut text valid.
    if (!complete || outcome.exitCode != 0) {
        return std::nullopt;
    }
    return output;
}
