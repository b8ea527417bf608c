/*
 * Runs the quorvel-eval binary as a child process and hands back its exit code and output, on
 * Windows and on POSIX. The ordinary entry points only choose limits and call the platform's Run,
 * which feeds input from a temporary file, sends both outputs to files, waits without a time limit
 * and reads the files back before deleting their directory. RunEvalOn instead forks with the
 * caller's own descriptors, collects standard error alone and enforces a deadline. Directory names
 * depend only on the process id, so calls within one process must not overlap.
 */
#include "tests/cli/EvalRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include "tests/support/ExecArguments.h"

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

namespace {

// Binary mode keeps line ends as the tool wrote them. A file that cannot be opened reads as an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

#if defined(_WIN32)
std::wstring Wide(const std::string& text) {
    // Called without a buffer, the function only returns the length needed. The explicit text size
    // keeps a terminator out of the count, and empty text gives length 0 and so an empty result.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

// One argument as the C run-time's parser reads it back.
void AppendArgument(std::wstring& commandLine, const std::wstring& argument) {
    if (!commandLine.empty()) {
        commandLine += L' ';
    }
    commandLine += L'"';
    // Backslashes are held back until the next character shows whether they need doubling. Before
    // a quote, a run of n becomes 2n + 1: one backslash and a quote go out as three backslashes
    // and the quote. Before other characters the run stays as it is.
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        commandLine.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        commandLine += c;
    }
    commandLine.append(2 * backslashes, L'\\');
    commandLine += L'"';
}

// quorvel-eval.exe beside this test program.
std::wstring EvalProgram() {
    wchar_t name[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH);
    return (std::filesystem::path(std::wstring(name, length)).parent_path() / L"quorvel-eval.exe")
        .wstring();
}

// The child can use the handle only because the security attributes mark it inheritable. Opening
// for writing empties whatever an earlier run left there.
HANDLE Inheritable(const std::filesystem::path& path, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                       &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// The tool started suspended, on the first `cores` cores of this process's when cores is not 0.
EvalRun Run(const std::vector<std::string>& arguments, const std::string& input, unsigned cores) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("quorvel-eval-test-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(directory);
    const auto inPath = directory / "in";
    const auto outPath = directory / "out";
    const auto errPath = directory / "err";
    // The temporary stream is destroyed at the end of this statement, so the input is flushed and
    // closed before the child can read it.
    std::ofstream(inPath, std::ios::binary) << input;
    const HANDLE in = Inheritable(inPath, false);
    const HANDLE out = Inheritable(outPath, true);
    const HANDLE err = Inheritable(errPath, true);
    const std::wstring program = EvalProgram();
    std::wstring commandLine;
    AppendArgument(commandLine, program);
    for (const std::string& argument : arguments) {
        AppendArgument(commandLine, Wide(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    EvalRun run;
    // CreateProcessW may write into the command line, hence the mutable buffer. Starting suspended
    // lets the core mask take effect before the tool runs any of its code.
    const bool started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_SUSPENDED, nullptr, nullptr, &startup, &process);
    EXPECT_TRUE(started) << "cannot start quorvel-eval.exe";
    // The child holds its own inherited copies. These must be closed whether or not it started, as
    // files with open handles would keep remove_all below from deleting them.
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    if (started) {
        DWORD_PTR mine = 0;
        DWORD_PTR system = 0;
        if (cores != 0 && GetProcessAffinityMask(GetCurrentProcess(), &mine, &system)) {
            DWORD_PTR kept = 0;
            // Takes the lowest set bits first: with a mask of 1110 and cores = 2, kept becomes
            // 0110. If fewer cores are available than asked for, all of them are kept.
            for (int bit = 0; bit < 64 && cores > 0; ++bit) {
                if ((mine >> bit) & 1) {
                    kept |= DWORD_PTR{1} << bit;
                    --cores;
                }
            }
            SetProcessAffinityMask(process.hProcess, kept);
        }
        ResumeThread(process.hThread);
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        // A process ended by an exception gives a negative number here: 0xC0000005 becomes
        // -1073741819. If the start failed, exitCode keeps its default of -1.
        run.exitCode = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    std::filesystem::remove_all(directory);
    return run;
}
#else
// The tool's command line: its path, then the arguments.
std::vector<std::string> CommandLine(const std::vector<std::string>& arguments) {
    std::vector<std::string> texts{QUORVEL_EVAL_PATH};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    return texts;
}

// Keeps the first `count` cores of those this process may use, in the child about to start.
void KeepCores(unsigned count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Process id 0 means the caller, so this must run in the child; in the parent it would narrow
    // the test program itself. The mask survives exec. With cores 2, 3 and 5 allowed and count =
    // 2, cores 2 and 3 remain.
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int cpu = 0; cpu < CPU_SETSIZE && count > 0; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &kept);
            --count;
        }
    }
    sched_setaffinity(0, sizeof kept, &kept);
}

// The callers below fill this by position, so changing the order of the fields would swap their
// meaning.
struct ChildLimits {
    unsigned long long memory = 0; // bytes of address space, 0 for no limit
    unsigned cores = 0;            // 0 for every core
};

EvalRun Run(const std::vector<std::string>& arguments, const std::string& input,
            ChildLimits limits) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("quorvel-eval-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    const auto inPath = directory / "in";
    const auto outPath = directory / "out";
    const auto errPath = directory / "err";
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> argumentTexts = CommandLine(arguments);
    const std::vector<char*> argv = Pointers(argumentTexts);

    EvalRun run;
    pid_t child = 0;
    int spawned = 0;
    if (limits.memory == 0 && limits.cores == 0) {
        spawned = posix_spawn(&child, QUORVEL_EVAL_PATH, &actions, nullptr, argv.data(), environ);
    } else {
        // posix_spawn cannot set limits, so the child limits itself before it becomes the tool.
        child = fork();
        if (child == 0) {
            if (limits.memory != 0) {
                // Soft and hard limit are set alike, so an unprivileged tool cannot raise its own
                // limit again. It carries over through exec.
                const rlimit limit{limits.memory, limits.memory};
                setrlimit(RLIMIT_AS, &limit);
            }
            if (limits.cores != 0) {
                KeepCores(limits.cores);
            }
            // The file actions above apply only to posix_spawn, so this branch makes the same
            // three redirections by hand.
            dup2(open(inPath.c_str(), O_RDONLY), 0);
            dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            // execv returns only when it fails. _exit then leaves without running the exit
            // handlers or flushing the buffers copied from the test program, and the failure shows
            // up as exit code 127.
            execv(QUORVEL_EVAL_PATH, argv.data());
            _exit(127);
        }
        // Brings a failed fork into the form posix_spawn uses, 0 for success, so one check serves
        // both branches.
        spawned = child > 0 ? 0 : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << QUORVEL_EVAL_PATH;
    if (spawned == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // Follows the shell's convention: a child ended by SIGKILL, signal 9, gives 137.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    std::filesystem::remove_all(directory);
    return run;
}
#endif

} // namespace

#if defined(_WIN32)
EvalRun RunEval(const std::vector<std::string>& arguments, const std::string& input) {
    return Run(arguments, input, 0);
}

EvalRun RunEvalOnCores(const std::vector<std::string>& arguments, const std::string& input,
                       unsigned cores) {
    return Run(arguments, input, cores);
}
#else
EvalRun RunEval(const std::vector<std::string>& arguments, const std::string& input) {
    return Run(arguments, input, {});
}

EvalRun RunEvalWithMemoryLimit(const std::vector<std::string>& arguments, const std::string& input,
                               unsigned long long bytes) {
    return Run(arguments, input, {bytes, 0});
}

EvalRun RunEvalOnCores(const std::vector<std::string>& arguments, const std::string& input,
                       unsigned cores) {
    return Run(arguments, input, {0, cores});
}

EvalRun RunEvalOn(const std::vector<std::string>& arguments, const EvalStreams& streams,
                  std::chrono::seconds patience) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("quorvel-eval-streams-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    const auto errPath = directory / "err";
    // Opened before the fork so that the child only has to duplicate it. The copy that dup2 makes
    // at descriptor 2 does not inherit O_CLOEXEC and stays open in the tool, while this one closes
    // at exec.
    const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<std::string> argumentTexts = CommandLine(arguments);
    const std::vector<char*> argv = Pointers(argumentTexts);

    // Only calls that are safe between fork and exec in a process with threads.
    const pid_t child = fork();
    if (child == 0) {
        // An ignored signal stays ignored across exec, so the default is set explicitly too, in
        // case the test program itself ignores SIGPIPE.
        std::signal(SIGPIPE, streams.ignorePipeSignal ? SIG_IGN : SIG_DFL);
        if (streams.fileSizeLimit != 0) {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
            const rlimit limit{streams.fileSizeLimit, streams.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (streams.addressSpaceLimit != 0) {
            const rlimit limit{streams.addressSpaceLimit, streams.addressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        // Moved out of the way first, so that no dup2 below overwrites a descriptor still needed.
        const int in = streams.input >= 0 ? fcntl(streams.input, F_DUPFD, 10) : -1;
        const int out = streams.output >= 0 ? fcntl(streams.output, F_DUPFD, 10) : -1;
        dup2(errFd, 2);
        if (in >= 0) {
            dup2(in, 0);
        } else {
            close(0);
        }
        if (out >= 0) {
            dup2(out, 1);
        } else {
            close(1);
        }
        execv(QUORVEL_EVAL_PATH, argv.data());
        _exit(127);
    }
    close(errFd);
    EvalRun run;
    EXPECT_GT(child, 0) << "cannot start " << QUORVEL_EVAL_PATH;
    // The guard matters beyond the missing result: after a failed fork child is -1, which waitpid
    // takes as any child and kill as every process it may signal.
    if (child > 0) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = 0;
        pid_t ended = 0;
        // With WNOHANG, waitpid returns 0 while the child is still running, so this polls about
        // every 10 ms until it ends or the time is up.
        while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (ended == child) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else {
            // SIGKILL cannot be caught or ignored, so the blocking wait that follows comes to an
            // end and reaps the child. exitCode is left at -1.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "quorvel-eval was still running after " << patience.count() << " s";
        }
    }
    // Only err is filled in; out stays empty, because standard output went to the caller's
    // descriptor or was closed.
    run.err = ReadFile(errPath);
    std::filesystem::remove_all(directory);
    return run;
}
#endif
