// Replacing the program's files on real file systems: through symbolic links, beside the
// temporaries that killed writers leave, with other writers and a reader running at the same
// time, with the file's permissions from the temporary's first byte, and where the folder takes
// no new file.
#include "services/FileStore.h"
#include "services/HistoryList.h"

#include "tests/services/TestDir.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Two writers (threads: the sharing rules of Windows hold between handles, whichever process has
// them) save 300 times each while a reader reads the file again and again: no save fails, and
// every read gives one writer's contents whole. On Windows a rename over a file that anybody has
// open fails unless that handle shares its deletion.
TEST(WritersSideBySide, NoSaveFailsAndEveryReadIsWhole) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    const std::string contents[] = {std::string(16 << 10, 'a'), std::string(16 << 10, 'b')};
    constexpr int kSaves = 300;
    std::atomic<int> failures{0};
    std::atomic<int> writing{2};
    std::vector<std::thread> writers;
    for (const std::string& mine : contents) {
        writers.emplace_back([&, mine] {
            for (int save = 0; save < kSaves; ++save) {
                failures += ReplaceFileAtomically(path, mine) ? 0 : 1;
            }
            --writing;
        });
    }
    int reads = 0;
    int torn = 0;
    while (writing > 0) {
        std::string text;
        const ReadOutcome outcome = ReadFileBounded(path, 1 << 20, text);
        if (outcome == ReadOutcome::Read) {
            ++reads;
            torn += text == contents[0] || text == contents[1] ? 0 : 1;
        } else if (outcome != ReadOutcome::Missing) {
            ++torn;
        }
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(0, failures.load()) << "of " << 2 * kSaves << " saves";
    EXPECT_EQ(0, torn) << "of " << reads << " reads";
    const std::string last = ReadBytes(path);
    EXPECT_TRUE(last == contents[0] || last == contents[1]);
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}

#if !defined(_WIN32) // needs POSIX: symbolic links, file modes, fork and signals

std::set<std::string> NamesIn(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The temporaries written beside target: "history.ini.tmp-" and a suffix.
std::vector<std::string> TemporariesOf(const fs::path& target) {
    std::vector<std::string> names;
    for (const std::string& name : NamesIn(target.parent_path())) {
        if (name.starts_with(target.filename().string() + ".tmp-")) {
            names.push_back(name);
        }
    }
    return names;
}

struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // link, target; "/" marks absolute
    std::string written;                                    // the path the program writes to
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class LinkToAFileNotYetThere : public testing::TestWithParam<LinkCase> {};

// As dotfile managers leave it: history.ini a link into another folder, where the file is still
// to be made. The first save creates it there and keeps the link; the next start reads it.
TEST_P(LinkToAFileNotYetThere, SaveCreatesTheTargetAndKeepsTheLink) {
    const LinkCase& c = GetParam();
    TestDir dir;
    fs::create_directories(dir.path() / "dotfiles");
    fs::create_directories(dir.path() / "app");
    for (const auto& [link, target] : c.links) {
        const std::string resolved =
            target.front() == '/' ? dir.File(target.substr(1)) : std::string(target);
        fs::create_symlink(resolved, dir.path() / link);
    }
    HistoryList list;
    list.LoadHistory(dir.File(c.written));
    EXPECT_EQ(0u, list.Size());
    list.AddHistory("1+1", false);
    list.AddHistory("2*3", false);
    ASSERT_TRUE(list.SaveHistory(dir.File(c.written)));

    for (const auto& link : c.links) {
        EXPECT_TRUE(fs::is_symlink(dir.path() / link.first)) << link.first;
    }
    EXPECT_EQ("2*3\r\n1+1\r\n", ReadBytes(dir.File("dotfiles/history.ini")));
    EXPECT_EQ(std::set<std::string>{"history.ini"}, NamesIn(dir.path() / "dotfiles"));
    HistoryList nextRun;
    nextRun.LoadHistory(dir.File(c.written));
    EXPECT_EQ((std::vector<std::string>{"2*3", "1+1"}), nextRun.Entries());
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkToAFileNotYetThere,
    testing::Values(
        LinkCase{"AbsoluteTarget", {{"history.ini", "/dotfiles/history.ini"}}, "history.ini"},
        LinkCase{"RelativeTarget", {{"history.ini", "dotfiles/history.ini"}}, "history.ini"},
        LinkCase{"RelativeToTheLinksFolder",
                 {{"app/history.ini", "../dotfiles/history.ini"}},
                 "app/history.ini"},
        LinkCase{"ChainOfLinks",
                 {{"hop", "dotfiles/history.ini"}, {"history.ini", "/hop"}},
                 "history.ini"}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(LinkThatLeadsNowhere, IsNotWrittenThrough) {
    TestDir dir;
    fs::create_symlink(dir.File("b"), dir.path() / "a");
    fs::create_symlink(dir.File("a"), dir.path() / "b");
    fs::create_symlink(dir.File("missing/history.ini"), dir.path() / "history.ini");
    EXPECT_FALSE(ReplaceFileAtomically(dir.File("a"), "1+1\r\n"));
    EXPECT_FALSE(ReplaceFileAtomically(dir.File("history.ini"), "1+1\r\n"));
    EXPECT_EQ((std::set<std::string>{"a", "b", "history.ini"}), dir.Names());
    EXPECT_TRUE(fs::is_symlink(dir.path() / "history.ini"));
}

// What a writer killed mid-write leaves behind goes at the next successful write; names that
// are not of the program's own making for this file, and things that are no plain file, stay.
TEST(StaleTemporaries, AreRemovedAtTheNextSuccessfulWrite) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    const std::vector<std::string> stale = {"history.ini.tmp-0123456789ab",
                                            "history.ini.tmp-00000000000f"};
    const std::vector<std::string> kept = {
        "history.ini.tmp-0123456789AB",  "history.ini.tmp-123",
        "history.ini.tmp-0123456789abc", "config.ini.tmp-0123456789ab",
        "xhistory.ini.tmp-0123456789ab", "victim"};
    for (const std::string& name : stale) {
        WriteBytes(dir.File(name), "half a hist");
    }
    for (const std::string& name : kept) {
        WriteBytes(dir.File(name), "keep");
    }
    fs::create_directory(dir.path() / "history.ini.tmp-aaaaaaaaaaaa");
    fs::create_symlink(dir.File("victim"), dir.path() / "history.ini.tmp-bbbbbbbbbbbb");

    ASSERT_TRUE(ReplaceFileAtomically(path, "1+1\r\n"));
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert(
        {"history.ini", "history.ini.tmp-aaaaaaaaaaaa", "history.ini.tmp-bbbbbbbbbbbb"});
    EXPECT_EQ(expected, dir.Names());
    EXPECT_EQ("keep", ReadBytes(dir.File("victim")));
    EXPECT_EQ("1+1\r\n", ReadBytes(path));
}

// A real writer in a process of its own, replacing the file `rounds` times with contents;
// its exit code is 0 when every replacement succeeded.
pid_t StartWriter(const std::string& path, const std::string& contents, int rounds) {
    const pid_t writer = fork();
    if (writer == 0) {
        for (int round = 0; round < rounds; ++round) {
            if (!ReplaceFileAtomically(path, contents)) {
                _exit(1);
            }
        }
        _exit(0);
    }
    return writer;
}

bool EndedWell(pid_t writer) {
    int status = 0;
    return waitpid(writer, &status, 0) == writer && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Waits until the writer has a temporary beside path, then sends it the signal; true when the
// temporary is still there once the signal has taken effect (it may have been renamed just
// before).
bool SignalMidWrite(pid_t writer, const fs::path& path, int signal) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (TemporariesOf(path).empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    kill(writer, signal);
    int status = 0;
    waitpid(writer, &status, signal == SIGSTOP ? WUNTRACED : 0);
    return !TemporariesOf(path).empty();
}

// The large contents take a while to write, so the writer is caught in the middle.
const std::string kLargeHistory(32 << 20, 'x');

unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

TEST(StaleTemporaries, AKilledWritersIsRemovedByTheNextWrite) {
    TestDir dir;
    const fs::path path = dir.File("history.ini");
    WriteBytes(path, "private\r\n");
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
    bool leftBehind = false;
    for (int attempt = 0; attempt < 20 && !leftBehind; ++attempt) {
        leftBehind = SignalMidWrite(StartWriter(path, kLargeHistory, 1000), path, SIGKILL);
    }
    ASSERT_TRUE(leftBehind) << "no writer was killed in the middle of a write";
    for (const std::string& name : TemporariesOf(path)) {
        EXPECT_EQ(0600u, ModeOf(dir.path() / name)) << name << " is less private than the file";
    }

    ASSERT_TRUE(ReplaceFileAtomically(path, "1+1\r\n"));
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
    EXPECT_EQ("1+1\r\n", ReadBytes(path));
}

TEST(StaleTemporaries, OneThatARunningWriterHoldsIsKept) {
    TestDir dir;
    const fs::path path = dir.File("history.ini");
    pid_t writer = 0;
    bool caught = false;
    for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
        writer = StartWriter(path, kLargeHistory, 2);
        caught = SignalMidWrite(writer, path, SIGSTOP);
        if (!caught) {
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
            std::error_code ignored;
            fs::remove(path, ignored);
            for (const std::string& name : TemporariesOf(path)) {
                fs::remove(dir.path() / name, ignored);
            }
        }
    }
    ASSERT_TRUE(caught) << "no writer was stopped in the middle of a write";
    const std::vector<std::string> held = TemporariesOf(path);

    EXPECT_TRUE(ReplaceFileAtomically(path, "1+1\r\n"));
    EXPECT_EQ(held, TemporariesOf(path)) << "the running writer's temporary was removed";
    kill(writer, SIGCONT);
    EXPECT_TRUE(EndedWell(writer)) << "the running writer could not finish its write";
    // The last writer wins, with its whole file.
    EXPECT_TRUE(ReadBytes(path.string()) == kLargeHistory);
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}

// Two instances side by side, each saving again and again: every save succeeds, and the file is
// always one of them whole, never a mixture, with nothing left beside it.
TEST(WritersSideBySide, LastWriterWinsWithNoMixedFile) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    const std::string first(64 << 10, 'a');
    const std::string second(64 << 10, 'b');
    const pid_t one = StartWriter(path, first, 150);
    const pid_t other = StartWriter(path, second, 150);
    EXPECT_TRUE(EndedWell(one));
    EXPECT_TRUE(EndedWell(other));
    const std::string result = ReadBytes(path);
    EXPECT_TRUE(result == first || result == second) << "a mixed file of " << result.size();
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}

// The system's calls, with the mode of the file seen by the first write kept.
struct FirstWriteWatch {
    unsigned mode = 07777; // 07777 until something was written
    FileCalls Calls() {
        FileCalls calls = SystemFileCalls();
        calls.writeSome = [this, write = calls.writeSome](int fd, const char* data,
                                                          std::size_t size) {
            struct stat info {};
            if (mode == 07777 && ::fstat(fd, &info) == 0) {
                mode = info.st_mode & 07777;
            }
            return write(fd, data, size);
        };
        return calls;
    }
};

// The umask of the process for as long as the object lives.
class Umask {
public:
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Umask() { ::umask(m_previous); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_previous;
};

struct ModeCase {
    const char* name;
    unsigned existing; // 0 for no file yet
    mode_t umask;
    unsigned expected; // at the first byte of the temporary and in the end
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class TemporaryMode : public testing::TestWithParam<ModeCase> {};

// Whoever may not read the file may not read its contents in the temporary either, not even
// while it is being written: the mode holds from the first byte.
TEST_P(TemporaryMode, IsTheFilesFromTheFirstByte) {
    const ModeCase& c = GetParam();
    TestDir dir;
    const std::string path = dir.File("history.ini");
    if (c.existing != 0) {
        WriteBytes(path, "old\r\n");
        ASSERT_EQ(0, ::chmod(path.c_str(), c.existing));
    }
    const Umask mask(c.umask);
    FirstWriteWatch watch;
    ASSERT_TRUE(ReplaceFileAtomicallyWith(watch.Calls(), path, "1+1\r\n"));
    EXPECT_EQ(c.expected, watch.mode) << "the temporary when its first byte was written";
    EXPECT_EQ(c.expected, ModeOf(path));
    EXPECT_EQ("1+1\r\n", ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryMode,
    testing::Values(ModeCase{"PrivateFile", 0600, 022, 0600},
                    ModeCase{"ReadableByTheGroup", 0640, 022, 0640},
                    // The umask would take the group's write away; the file keeps it.
                    ModeCase{"WritableByTheGroupPastTheUmask", 0664, 022, 0664},
                    ModeCase{"NewFileIsPrivate", 0, 022, 0600},
                    ModeCase{"NewFileUnderAStricterUmask", 0, 0277, 0400}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    int error; // what creating the temporary fails with
    bool existing;
    bool written; // in place
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class FolderRefusesTheTemporary : public testing::TestWithParam<RefusalCase> {};

// A folder that takes no new file (no permission, mounted read-only) holding a file that may be
// written: the file is written where it is, the same file with its mode. Any other failure to
// make the temporary leaves the file as it was.
TEST_P(FolderRefusesTheTemporary, WritesAWritableFileInPlace) {
    const RefusalCase& c = GetParam();
    TestDir dir;
    const std::string path = dir.File("history.ini");
    const std::string old = "an older history that is longer\r\n";
    struct stat before {};
    if (c.existing) {
        WriteBytes(path, old);
        ASSERT_EQ(0, ::chmod(path.c_str(), 0640));
        ASSERT_EQ(0, ::stat(path.c_str(), &before));
    }
    FileCalls calls = SystemFileCalls();
    calls.createExclusively = [&](const fs::path&, unsigned) {
        errno = c.error;
        return -1;
    };
    EXPECT_EQ(c.written, ReplaceFileAtomicallyWith(calls, path, "1+1\r\n"));

    if (!c.existing) {
        EXPECT_EQ(std::set<std::string>{}, dir.Names());
        return;
    }
    EXPECT_EQ(c.written ? "1+1\r\n" : old, ReadBytes(path));
    struct stat after {};
    ASSERT_EQ(0, ::stat(path.c_str(), &after));
    EXPECT_EQ(before.st_ino, after.st_ino) << "not written in place";
    EXPECT_EQ(0640u, after.st_mode & 07777);
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}

INSTANTIATE_TEST_SUITE_P(Table, FolderRefusesTheTemporary,
                         testing::Values(RefusalCase{"NoPermission", EACCES, true, true},
                                         RefusalCase{"ReadOnlyFileSystem", EROFS, true, true},
                                         RefusalCase{"NoFileToWriteInPlace", EACCES, false, false},
                                         RefusalCase{"FullDisk", ENOSPC, true, false},
                                         RefusalCase{"NoDescriptorLeft", EMFILE, true, false}),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

// A full disk while the file is written in place: nothing is reported as saved.
TEST(FolderRefusesTheTemporary, FailedWriteInPlaceIsNoSuccess) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    WriteBytes(path, "old\r\n");
    FileCalls calls = SystemFileCalls();
    calls.createExclusively = [](const fs::path&, unsigned) {
        errno = EACCES;
        return -1;
    };
    calls.writeSome = [](int, const char*, std::size_t) -> std::ptrdiff_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(ReplaceFileAtomicallyWith(calls, path, "1+1\r\n"));
}

struct ProtectionCase {
    const char* name;
    unsigned fileMode;
    unsigned folderMode;
    bool written;
};

void PrintTo(const ProtectionCase& c, std::ostream* os) {
    *os << c.name;
}

class ProtectedFile : public testing::TestWithParam<ProtectionCase> {};

// The file's and the folder's own permissions, as an ordinary user meets them: a file that may
// not be written is kept byte for byte; a writable file in a folder that takes no new one is
// written in place.
TEST_P(ProtectedFile, IsKeptUnlessItMayBeWritten) {
    const ProtectionCase& c = GetParam();
    TestDir dir;
    const std::string path = dir.File("history.ini");
    const std::string old = "old entry\r\n";
    const int outcome = RunAsOrdinaryUser(dir.path(), [&] {
        WriteBytes(path, old);
        if (::chmod(path.c_str(), c.fileMode) != 0 ||
            ::chmod(dir.Text().c_str(), c.folderMode) != 0) {
            return false;
        }
        const bool written = ReplaceFileAtomically(path, "1+1\r\n");
        return ::chmod(dir.Text().c_str(), 0700) == 0 && written == c.written;
    });
    EXPECT_EQ(1, outcome);
    EXPECT_EQ(c.written ? "1+1\r\n" : old, ReadBytes(path));
    EXPECT_EQ(c.fileMode, ModeOf(path));
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProtectedFile,
    testing::Values(ProtectionCase{"ReadOnlyFile", 0444, 0700, false},
                    ProtectionCase{"ReadOnlyFolderWritableFile", 0644, 0500, true},
                    ProtectionCase{"ReadOnlyFolderAndFile", 0444, 0500, false}),
    [](const testing::TestParamInfo<ProtectionCase>& info) {
        return std::string(info.param.name);
    });

// Who saves a file is not who owns it: root in a user's portable folder, or a user in a shared
// folder saving a file that another user owns and lets the group write. The file stays its
// owner's, in its group, with its mode; the user can save it next.
struct OwnerCase {
    const char* name;
    unsigned fileUser;
    unsigned fileGroup;
    unsigned fileMode;
    bool savedByRoot;     // else by the user nobody
    bool inPlace;         // the writer may not give the file away: written where it is
    bool newFile = false; // no file yet: the folder's owner and group are what it must get
};

void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveByAnotherUser : public testing::TestWithParam<OwnerCase> {};

TEST_P(SaveByAnotherUser, KeepsTheFilesOwnerGroupAndMode) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to make files of other users";
    }
    const OwnerCase& c = GetParam();
    TestDir dir;
    const std::string path = dir.File("history.ini");
    struct stat before {};
    if (!c.newFile) {
        WriteBytes(path, "old entry\r\n");
        ASSERT_EQ(0, ::chown(path.c_str(), c.fileUser, c.fileGroup));
        ASSERT_EQ(0, ::chmod(path.c_str(), c.fileMode));
        ASSERT_EQ(0, ::stat(path.c_str(), &before));
    }
    // The folder is the user's, as a portable copy in their home is.
    const auto save = [&] { return ReplaceFileAtomically(path, "1+1\r\n"); };
    const int saved = c.savedByRoot ? (::chown(dir.path().c_str(), 65534, 65534) == 0 && save())
                                    : RunAsOrdinaryUser(dir.path(), save);
    ASSERT_EQ(1, saved);
    struct stat after {};
    ASSERT_EQ(0, ::stat(path.c_str(), &after));
    EXPECT_EQ(c.fileUser, after.st_uid);
    EXPECT_EQ(c.fileGroup, after.st_gid);
    EXPECT_EQ(c.fileMode, after.st_mode & 07777);
    if (!c.newFile) {
        EXPECT_EQ(c.inPlace, before.st_ino == after.st_ino);
    }
    EXPECT_EQ("1+1\r\n", ReadBytes(path));
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
    if (c.fileUser == 65534) {
        EXPECT_EQ(1, RunAsOrdinaryUser(
                         dir.path(), [&] { return ReplaceFileAtomically(path, "2+2\r\n1+1\r\n"); }))
            << "the user cannot save their own file after root did";
        EXPECT_EQ("2+2\r\n1+1\r\n", ReadBytes(path));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveByAnotherUser,
    testing::Values(OwnerCase{"RootInAUsersFolder", 65534, 65534, 0600, true, false},
                    OwnerCase{"RootAFileOfTheUsersGroup", 0, 65534, 0640, true, false},
                    OwnerCase{"RootASetGroupIdFile", 65534, 65534, 02640, true, false},
                    OwnerCase{"UserAnotherUsersSharedFile", 0, 0, 0666, false, true},
                    OwnerCase{"RootANewFileInAUsersFolder", 65534, 65534, 0600, true, false, true}),
    [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });
#endif

} // namespace
