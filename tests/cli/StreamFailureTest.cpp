// quorvel-eval when its output cannot be written or its input cannot be read: the real binary on
// real devices, pipes and files. It must stop at the first failure, say why on one line and exit
// with 3. Running out of memory has a status of its own, 4.
#include "tests/cli/EvalRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "tests/support/RepeatText.h"
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const std::string kFullDevice = "quorvel-eval: write error: No space left on device\n";
const std::string kClosedOutput = "quorvel-eval: write error: Bad file descriptor\n";

// A descriptor of the test's own, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    void Close() {
        if (m_fd >= 0) {
            close(m_fd);
        }
        m_fd = -1;
    }

private:
    int m_fd;
};

struct Pipe {
    Pipe() : Pipe(Made()) {}
    Fd read;
    Fd write;

private:
    explicit Pipe(std::array<int, 2> fds) : read(fds[0]), write(fds[1]) {}
    static std::array<int, 2> Made() {
        std::array<int, 2> fds{-1, -1};
        EXPECT_EQ(pipe2(fds.data(), O_CLOEXEC), 0);
        return fds;
    }
};

// Writes `piece` into a pipe again and again, as `yes` does, until `limit` bytes are written or
// the reader has gone; counts what the reader took.
class Feeder {
public:
    Feeder(Fd& pipeEnd, std::string piece, std::size_t limit)
        : m_thread([this, &pipeEnd, piece = Repeat(piece, 65536 / piece.size()), limit] {
              while (m_written < limit) {
                  const ssize_t n = ::write(pipeEnd.get(), piece.data(), piece.size());
                  if (n <= 0) {
                      break;
                  }
                  m_written += static_cast<std::size_t>(n);
              }
              pipeEnd.Close();
          }) {}
    ~Feeder() { Join(); }
    Feeder(const Feeder&) = delete;
    Feeder& operator=(const Feeder&) = delete;

    std::size_t Join() {
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_written;
    }

private:
    std::atomic<std::size_t> m_written{0};
    std::thread m_thread;
};

// The feeder learns that the reader has gone from EPIPE, not from a signal that would end the
// whole test.
class EvalStreamTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = std::signal(SIGPIPE, SIG_IGN); }
    void TearDown() override { std::signal(SIGPIPE, m_previous); }

private:
    void (*m_previous)(int) = SIG_DFL;
};

// What stands on each side of the tool in the table below.
enum class Input { Text, Directory, Closed };
enum class Output { FullDevice, Closed, File };

struct StreamCase {
    const char* name;
    std::vector<std::string> arguments;
    Input input;
    Output output;
    std::string err;
    std::string out; // what reached a file output
};

std::ostream& operator<<(std::ostream& stream, const StreamCase& row) {
    return stream << row.name;
}

class EvalStreamTable : public EvalStreamTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(EvalStreamTable, StopsWithOneLineAndStatusThree) {
    const StreamCase& row = GetParam();
    const auto directory = std::filesystem::temp_directory_path() /
                           ("quorvel-eval-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    const auto inPath = directory / "in";
    const auto outPath = directory / "out";
    {
        const Fd text(open(inPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        ASSERT_EQ(::write(text.get(), "6*7\n1/0\n", 8), 8);
    }
    const Fd input(row.input == Input::Closed      ? -1
                   : row.input == Input::Directory ? open(directory.c_str(), O_RDONLY | O_CLOEXEC)
                                                   : open(inPath.c_str(), O_RDONLY | O_CLOEXEC));
    const Fd output(row.output == Output::Closed ? -1
                    : row.output == Output::FullDevice
                        ? open("/dev/full", O_WRONLY | O_CLOEXEC)
                        : open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));

    const EvalRun run = RunEvalOn(row.arguments, {input.get(), output.get()});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, row.err);
    if (row.output == Output::File) {
        std::string written(4096, '\0');
        const Fd file(open(outPath.c_str(), O_RDONLY | O_CLOEXEC));
        written.resize(static_cast<std::size_t>(
            std::max<ssize_t>(0, ::read(file.get(), written.data(), written.size()))));
        EXPECT_EQ(written, row.out);
    }
    std::filesystem::remove_all(directory);
}

const StreamCase kStreamCases[] = {
    {"ArgumentsToAFullDevice", {"1+1", "2+2"}, Input::Text, Output::FullDevice, kFullDevice, ""},
    {"FailedExpressionToAFullDevice", {"1/0"}, Input::Text, Output::FullDevice, kFullDevice, ""},
    {"InputLinesToAFullDevice", {}, Input::Text, Output::FullDevice, kFullDevice, ""},
    {"HelpToAFullDevice", {"--help"}, Input::Text, Output::FullDevice, kFullDevice, ""},
    {"VersionToAClosedOutput", {"--version"}, Input::Text, Output::Closed, kClosedOutput, ""},
    {"ArgumentsToAClosedOutput", {"1+1"}, Input::Text, Output::Closed, kClosedOutput, ""},
    {"InputLinesToAClosedOutput", {}, Input::Text, Output::Closed, kClosedOutput, ""},
    {"InputThatIsADirectory",
     {},
     Input::Directory,
     Output::File,
     "quorvel-eval: read error: Is a directory\n",
     ""},
    {"ClosedInput",
     {},
     Input::Closed,
     Output::File,
     "quorvel-eval: read error: Bad file descriptor\n",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Cli, EvalStreamTable, ::testing::ValuesIn(kStreamCases),
                         [](const auto& info) { return std::string(info.param.name); });

// yes 1+1 | quorvel-eval > /dev/full
TEST_F(EvalStreamTest, EndlessInputToAFullDeviceEnds) {
    Pipe input;
    Feeder yes(input.write, "1+1\n", static_cast<std::size_t>(-1));
    const Fd full(open("/dev/full", O_WRONLY | O_CLOEXEC));
    const EvalRun run = RunEvalOn({}, {input.read.get(), full.get()});
    input.read.Close(); // the feeder now learns that nobody reads any more
    yes.Join();
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, kFullDevice);
}

// trap '' PIPE; yes 1+1 | quorvel-eval | head -1
TEST_F(EvalStreamTest, PipeClosedByHeadWithThePipeSignalIgnored) {
    Pipe input;
    Pipe toHead;
    Pipe fromHead;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHead.read.get(), 0);
    posix_spawn_file_actions_adddup2(&actions, fromHead.write.get(), 1);
    std::string head = "head";
    std::string lines = "-n1";
    char* argv[] = {head.data(), lines.data(), nullptr};
    pid_t headPid = 0;
    ASSERT_EQ(posix_spawnp(&headPid, "head", &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    toHead.read.Close();
    fromHead.write.Close();

    Feeder yes(input.write, "1+1\n", static_cast<std::size_t>(-1));
    const EvalRun run =
        RunEvalOn({}, {input.read.get(), toHead.write.get(), /*ignorePipeSignal=*/true});
    input.read.Close();
    yes.Join();
    char shown[64] = {};
    const ssize_t count = ::read(fromHead.read.get(), shown, sizeof shown);
    waitpid(headPid, nullptr, 0);

    EXPECT_EQ(std::string(shown, static_cast<std::size_t>(std::max<ssize_t>(count, 0))), "2\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "quorvel-eval: write error: Broken pipe\n");
}

// 200 MB of input and a disk that is full after 1 MiB of output: the tool stops soon after the
// first failed write instead of reading and evaluating the whole input.
TEST_F(EvalStreamTest, LargeInputToAFullDiskStopsAtTheFirstFailedWrite) {
    const std::size_t inputBytes = 200u << 20;
    const unsigned long long diskRoom = 1u << 20;
    const auto outPath = std::filesystem::temp_directory_path() /
                         ("quorvel-eval-full-" + std::to_string(::getpid()));
    Pipe input;
    Feeder feeder(input.write, "1+1\n", inputBytes);
    const Fd output(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    const EvalRun run =
        RunEvalOn({}, {input.read.get(), output.get(), false, /*fileSizeLimit=*/diskRoom});
    input.read.Close();
    const std::size_t taken = feeder.Join();
    std::error_code ignored;
    const auto written = std::filesystem::file_size(outPath, ignored);
    std::filesystem::remove(outPath, ignored);

    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "quorvel-eval: write error: File too large\n");
    EXPECT_EQ(written, diskRoom) << "the output before the failure is lost";
    // The reader's blocks and one batch of lines, not the whole input.
    EXPECT_LT(taken, inputBytes / 8) << "the input was read on after the write failed";
}

// yes 1 | tr -d '\n' | prlimit --as=... quorvel-eval: a line that never ends takes all the memory
// there is, which a script must tell from an expression that failed (1) or a lost output (3).
TEST_F(EvalStreamTest, EndlessLineRunsOutOfMemoryWithAStatusOfItsOwn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space limits do not work under AddressSanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "address space limits do not work under AddressSanitizer";
#endif
#endif
    Pipe input;
    Feeder endless(input.write, "1", static_cast<std::size_t>(-1));
    const Fd output(open("/dev/null", O_WRONLY | O_CLOEXEC));
    EvalStreams streams{input.read.get(), output.get()};
    streams.addressSpaceLimit = 400ull << 20;
    const EvalRun run = RunEvalOn({}, streams);
    input.read.Close();
    endless.Join();
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "quorvel-eval: not enough memory\n");
}

// The expression of a line ends at its first zero byte, and nothing behind one is kept: a zero
// byte in front of a gigabyte of junk, and a line feed at last, give the line's result and the
// next line's, within an address space far smaller than the line.
TEST_F(EvalStreamTest, LineKeepsOnlyWhatComesBeforeItsFirstZeroByte) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space limits do not work under AddressSanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "address space limits do not work under AddressSanitizer";
#endif
#endif
    constexpr std::size_t kJunkBytes = 1ull << 30;
    Pipe input;
    std::thread feeder([&input] {
        const std::string junk = Repeat("junk+(", 65536 / 6);
        bool open = ::write(input.write.get(), "1+1\0", 4) == 4;
        for (std::size_t sent = 0; open && sent < kJunkBytes; sent += junk.size()) {
            open = ::write(input.write.get(), junk.data(), junk.size()) ==
                   static_cast<ssize_t>(junk.size());
        }
        if (open) {
            open = ::write(input.write.get(), "\n2\n", 3) == 3;
        }
        input.write.Close();
    });
    Pipe output;
    EvalStreams streams{input.read.get(), output.write.get()};
    streams.addressSpaceLimit = 400ull << 20;
    std::string out;
    std::thread reader([&output, &out] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(output.read.get(), buffer, sizeof(buffer))) > 0;) {
            out.append(buffer, static_cast<std::size_t>(n));
        }
    });
    const EvalRun run = RunEvalOn({}, streams);
    input.read.Close();
    output.write.Close();
    feeder.join();
    reader.join();
    EXPECT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ("2\n2\n", out);
}

// The resident memory of a process, its peak, and how much it has read.
std::optional<std::pair<std::size_t, std::size_t>> PeakKilobytesAndBytesRead(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid);
    std::size_t peak = 0;
    std::size_t read = 0;
    std::ifstream status(folder + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            peak = std::stoul(line.substr(6));
        }
    }
    std::ifstream io(folder + "/io");
    for (std::string line; std::getline(io, line);) {
        if (line.starts_with("rchar:")) {
            read = std::stoul(line.substr(6));
        }
    }
    if (peak == 0) {
        return std::nullopt;
    }
    return std::pair(peak, read);
}

// quorvel-eval < /dev/zero: one line that never ends, all zero bytes. It reads on (a line feed
// may yet come) with its memory bounded, however much it has read.
TEST(EvalZeroInput, ReadsOnWithBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's own memory is no measure of the tool's";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer's own memory is no measure of the tool's";
#endif
#endif
    constexpr std::size_t kMostKilobytes = 50 * 1024;
    constexpr std::size_t kReadAtLeast = 4ull << 30;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/zero", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = QUORVEL_EVAL_PATH;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(0, posix_spawn(&pid, program, &actions, nullptr, argv, environ));
    posix_spawn_file_actions_destroy(&actions);
    std::optional<std::pair<std::size_t, std::size_t>> seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        seen = PeakKilobytesAndBytesRead(pid);
    } while (seen && seen->first < kMostKilobytes && seen->second < kReadAtLeast &&
             std::chrono::steady_clock::now() < deadline);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(seen);
    EXPECT_LT(seen->first, kMostKilobytes) << "after reading " << seen->second << " bytes";
    EXPECT_GE(seen->second, kReadAtLeast) << "read too little before the deadline";
}

} // namespace
