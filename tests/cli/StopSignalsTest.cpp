// quorvel-eval ended by SIGINT, SIGTERM or SIGHUP in the middle of a large batch: whatever it
// wrote must be the first lines of the full run's output, whole, and the process must end by
// that signal, as a shell reports with 128 + its number. The real binary, killed at random
// moments, writing to a file and to a pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A million lines: on two cores a full run takes a fraction of a second, so 300 rounds stay
// within a few tens of seconds, and each run still writes hundreds of blocks, each a chance
// for a cut line.
constexpr int kLines = 1'000'000;
constexpr int kRoundsPerCase = 50;

// In one piece: the outputs are megabytes, read back after every round.
std::string ReadWhole(const std::string& path) {
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[1 << 16];
    for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof(buffer))) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (fd >= 0) {
        close(fd);
    }
    return text;
}

// Results of every kind and length: numbers, errors, long values, a failed identifier.
const std::string& BatchInput() {
    static const std::string input = [] {
        std::string text;
        for (int i = 0; i < kLines; ++i) {
            switch (i % 5) {
            case 0:
                text += std::to_string(i) + "*3\n";
                break;
            case 1:
                text += "1/0\n";
                break;
            case 2:
                text += "2147483647+" + std::to_string(i) + "\n";
                break;
            case 3:
                text += "(" + std::to_string(i) + "+0.5)/7\n";
                break;
            default:
                text += "x+\n";
            }
        }
        return text;
    }();
    return input;
}

class Scratch {
public:
    Scratch() {
        char pattern[] = "/tmp/quorvel-signals-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

struct BatchRun {
    int status = 0;
    std::string out;
};

// Runs the tool on the input file; its output into a file or a pipe that is read to its end.
// With a signal, sends it after `delay`.
BatchRun RunBatch(const std::string& inputPath, bool toPipe, const std::string& outputPath,
                  int signal, std::chrono::microseconds delay) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    int pipeFds[2] = {-1, -1};
    if (toPipe) {
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            return {-1, {}};
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    char program[] = QUORVEL_EVAL_PATH;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    BatchRun run;
    std::thread reader;
    if (toPipe) {
        close(pipeFds[1]);
        reader = std::thread([&run, fd = pipeFds[0]] {
            char buffer[65536];
            for (ssize_t n; (n = read(fd, buffer, sizeof(buffer))) > 0;) {
                run.out.append(buffer, static_cast<std::size_t>(n));
            }
            close(fd);
        });
    }
    if (started != 0) {
        if (reader.joinable()) {
            reader.join();
        }
        return {-1, {}};
    }
    if (signal != 0) {
        std::this_thread::sleep_for(delay);
        kill(pid, signal);
    }
    waitpid(pid, &run.status, 0);
    if (reader.joinable()) {
        reader.join();
    }
    if (!toPipe) {
        run.out = ReadWhole(outputPath);
    }
    return run;
}

struct SignalCase {
    const char* name;
    int signal;
    bool toPipe;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class StopSignal : public testing::TestWithParam<SignalCase> {};

TEST_P(StopSignal, LeavesOnlyWholeLinesOfTheFullRun) {
    const SignalCase& c = GetParam();
    const Scratch scratch;
    const std::string inputPath = scratch.File("input");
    std::ofstream(inputPath, std::ios::binary) << BatchInput();

    const auto started = std::chrono::steady_clock::now();
    const BatchRun full = RunBatch(inputPath, c.toPipe, scratch.File("full"), 0, {});
    const auto fullTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(WIFEXITED(full.status) && WEXITSTATUS(full.status) == 1);
    ASSERT_EQ(static_cast<std::size_t>(kLines),
              static_cast<std::size_t>(std::count(full.out.begin(), full.out.end(), '\n')));

    std::mt19937 random(std::random_device{}());
    int cutShort = 0;
    for (int round = 0; round < kRoundsPerCase; ++round) {
        const std::chrono::microseconds delay(random() % (fullTime.count() + 1));
        const BatchRun run = RunBatch(inputPath, c.toPipe, scratch.File("cut"), c.signal, delay);
        const bool endedBySignal = WIFSIGNALED(run.status) && WTERMSIG(run.status) == c.signal;
        const bool finished = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1;
        ASSERT_TRUE(endedBySignal || finished)
            << "round " << round << " after " << delay.count() << " us: status " << run.status;
        ASSERT_TRUE(run.out.empty() || run.out.back() == '\n')
            << "round " << round << " ends inside a line: ..."
            << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 40));
        ASSERT_TRUE(full.out.starts_with(run.out))
            << "round " << round << " is not the start of the full run's output";
        ASSERT_TRUE(endedBySignal || run.out == full.out) << "round " << round;
        cutShort += !run.out.empty() && run.out.size() < full.out.size() ? 1 : 0;
    }
    // Rounds that stopped before the first write or after the last show nothing.
    EXPECT_GT(cutShort, 0) << "no round was stopped in the middle of its output";
}

INSTANTIATE_TEST_SUITE_P(Table, StopSignal,
                         testing::Values(SignalCase{"InterruptToFile", SIGINT, false},
                                         SignalCase{"InterruptToPipe", SIGINT, true},
                                         SignalCase{"TerminateToFile", SIGTERM, false},
                                         SignalCase{"TerminateToPipe", SIGTERM, true},
                                         SignalCase{"HangUpToFile", SIGHUP, false},
                                         SignalCase{"HangUpToPipe", SIGHUP, true}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.name);
                         });

// A tool waiting for its next line of input ends at once, with the lines it answered.
TEST(StopSignalWhileWaiting, EndsAtOnceWithTheAnswersGiven) {
    int input[2];
    int output[2];
    ASSERT_EQ(0, pipe2(input, O_CLOEXEC));
    ASSERT_EQ(0, pipe2(output, O_CLOEXEC));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    char program[] = QUORVEL_EVAL_PATH;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(0, posix_spawn(&pid, program, &actions, nullptr, argv, environ));
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    ASSERT_EQ(4, write(input[1], "1+1\n", 4));
    char answer[16] = {};
    ASSERT_EQ(2, read(output[0], answer, sizeof(answer)));
    EXPECT_EQ(std::string("2\n"), answer);
    kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    if (kill(pid, 0) == 0 && waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "still waiting for input after SIGTERM";
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(0, read(output[0], answer, sizeof(answer))) << "more output after the signal";
    close(input[1]);
    close(output[0]);
}

} // namespace
