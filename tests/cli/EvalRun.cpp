#include "tests/cli/EvalRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

} // namespace

namespace {

// Keeps the first `count` cores of those this process may use, in the child about to start.
void KeepCores(unsigned count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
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
    std::vector<std::string> argumentTexts{QUORVEL_EVAL_PATH};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentTexts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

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
                const rlimit limit{limits.memory, limits.memory};
                setrlimit(RLIMIT_AS, &limit);
            }
            if (limits.cores != 0) {
                KeepCores(limits.cores);
            }
            dup2(open(inPath.c_str(), O_RDONLY), 0);
            dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            execv(QUORVEL_EVAL_PATH, argv.data());
            _exit(127);
        }
        spawned = child > 0 ? 0 : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << QUORVEL_EVAL_PATH;
    if (spawned == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    std::filesystem::remove_all(directory);
    return run;
}

} // namespace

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
