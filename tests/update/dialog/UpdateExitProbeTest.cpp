// The program's end while its update check is still inside a transfer: the probe is closed at a
// random moment, many times, against servers that keep it inside the TLS library (a held-back
// handshake, a dripped body) and over plain http. Every round must end with status 0, in time.
#include "tests/update/TestHttpServer.h"
#include "tests/update/TestTlsServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 200;
// Rounds run side by side: the probes mostly wait on the network, so even two cores keep up.
constexpr int kParallel = 8;
constexpr auto kMostCloseDelay = 400ms;
constexpr auto kEndDeadline = 30s;

// How one round ended: 0 for a clean exit, else a text for the failure.
std::string RunRound(const std::string& address, const std::string& caFile, unsigned seed) {
    int input[2];
    if (pipe2(input, O_CLOEXEC) != 0) {
        return "no pipe";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments{UPDATE_EXIT_PROBE, address};
    if (!caFile.empty()) {
        arguments.push_back(caFile);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    if (started != 0) {
        close(input[1]);
        return "did not start";
    }
    std::mt19937 random(seed);
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % kMostCloseDelay.count()));
    const bool asked = write(input[1], "close\n", 6) == 6;
    close(input[1]);
    const auto deadline = std::chrono::steady_clock::now() + kEndDeadline;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return "hung";
        }
        std::this_thread::sleep_for(5ms);
    }
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status));
    }
    if (!asked || WEXITSTATUS(status) != 0) {
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return {};
}

// Runs every round and gives the failures, each with its round.
std::vector<std::string> RunRounds(const std::string& address, const std::string& caFile) {
    std::signal(SIGPIPE, SIG_IGN); // a probe that ended before its line came
    std::vector<std::string> failures;
    std::mutex guard;
    std::atomic<int> next{0};
    std::vector<std::thread> runners;
    std::random_device entropy;
    for (int i = 0; i < kParallel; ++i) {
        runners.emplace_back([&, seed = entropy()] {
            std::mt19937 seeds(seed);
            for (int round = next++; round < kRounds; round = next++) {
                const std::string failure = RunRound(address, caFile, seeds());
                if (!failure.empty()) {
                    const std::lock_guard lock(guard);
                    failures.push_back("round " + std::to_string(round) + ": " + failure);
                }
            }
        });
    }
    for (std::thread& runner : runners) {
        runner.join();
    }
    return failures;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

struct ExitCase {
    const char* name;
    TestTlsServer::Behaviour behaviour;
};

void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

class ExitDuringTransfer : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitDuringTransfer, EndsCleanlyEveryTime) {
    TestTlsServer server(GetParam().behaviour);
    const std::vector<std::string> failures =
        RunRounds(server.Url("/version.txt"), server.caFile());
    EXPECT_TRUE(failures.empty()) << Joined(failures);
}

TestTlsServer::Behaviour HeldHandshake() {
    TestTlsServer::Behaviour behaviour;
    behaviour.mostHandshakeDelay = 400ms;
    return behaviour;
}

TestTlsServer::Behaviour DrippedBody() {
    TestTlsServer::Behaviour behaviour;
    behaviour.mostHandshakeDelay = 50ms;
    // A byte a millisecond, each in a record of its own: the worker is in the TLS library's
    // reads most of the time.
    behaviour.dripInterval = 1ms;
    behaviour.body = std::string(4000, '9');
    return behaviour;
}

INSTANTIATE_TEST_SUITE_P(Https, ExitDuringTransfer,
                         testing::Values(ExitCase{"HeldHandshake", HeldHandshake()},
                                         ExitCase{"DrippedBody", DrippedBody()}),
                         [](const testing::TestParamInfo<ExitCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExitDuringPlainTransfer, EndsCleanlyEveryTime) {
    TestHttpServer server;
    server.Routes().Get("/version.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain",
                                              [](std::size_t offset, httplib::DataSink& sink) {
                                                  std::this_thread::sleep_for(40ms);
                                                  sink.write("9", 1);
                                                  if (offset > 64) {
                                                      sink.done();
                                                  }
                                                  return true;
                                              });
    });
    server.Start();
    const std::vector<std::string> failures = RunRounds(server.Url("/version.txt"), {});
    EXPECT_TRUE(failures.empty()) << Joined(failures);
}

} // namespace
