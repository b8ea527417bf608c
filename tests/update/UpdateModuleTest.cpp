// Loading the update module: where it is looked for, what happens when it is missing or broken,
// and that the real module's dialog runs with the calculator's config.ini, on the offscreen
// platform against a real server on 127.0.0.1.
#include "update/UpdateModule.h"
#include "tests/update/TestHttpServer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <link.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch directory of the test's own, removed with it.
class ScratchDir {
public:
    ScratchDir() {
        char pattern[] = "/tmp/update-module-test-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    std::string File(const std::string& name, const std::string& content) const {
        const std::string path = m_path + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The file of the C library, a real shared library without the module's entry.
std::string SharedLibraryWithoutEntry() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&dlopen), &info);
    return info.dli_fname != nullptr ? info.dli_fname : "";
}

template <typename Function> Function StandInFunction(const char* name) {
    void* const module = dlopen(UPDATE_MODULE_STAND_IN, RTLD_NOW | RTLD_NOLOAD);
    return module != nullptr ? reinterpret_cast<Function>(dlsym(module, name)) : nullptr;
}

struct CandidatesCase {
    const char* name;
    std::string appDir;
    std::vector<std::string> expected;
};

class UpdateModuleCandidatesAre : public testing::TestWithParam<CandidatesCase> {};

TEST_P(UpdateModuleCandidatesAre, BesideThenInstalled) {
    EXPECT_EQ(GetParam().expected, UpdateModuleCandidates(GetParam().appDir));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateModuleCandidatesAre,
    testing::Values(
        CandidatesCase{"InstalledBin",
                       "/usr/bin",
                       {"/usr/bin/quorvel-update.so", "/usr/bin/../lib/quorvel/quorvel-update.so"}},
        CandidatesCase{"BuildFolder",
                       "/home/u/build/bin",
                       {"/home/u/build/bin/quorvel-update.so",
                        "/home/u/build/bin/../lib/quorvel/quorvel-update.so"}},
        // An executable directly in the root has the empty directory.
        CandidatesCase{"Root", "", {"/quorvel-update.so", "/../lib/quorvel/quorvel-update.so"}}),
    [](const testing::TestParamInfo<CandidatesCase>& info) {
        return std::string(info.param.name);
    });

TEST(UpdateModule, NothingLoadableRunsNothingAndSaysWhereItLooked) {
    const ScratchDir dir;
    const std::vector<std::string> unusable = {
        dir.Path() + "/missing.so",
        dir.File("not-a-library.so", "this is no shared object\n"),
        dir.File("empty.so", ""),
        dir.Path(), // a directory
        SharedLibraryWithoutEntry(),
    };
    ASSERT_FALSE(unusable.back().empty());
    const UpdateModuleLoad load = LoadUpdateModule(unusable);
    EXPECT_EQ(nullptr, load.entry);
    ASSERT_EQ(unusable.size(), load.failures.size());
    for (std::size_t i = 0; i < unusable.size(); ++i) {
        EXPECT_TRUE(load.failures[i].starts_with(unusable[i] + ": ")) << load.failures[i];
        // The reason follows the file name once, not the loader's repetition of it.
        EXPECT_EQ(std::string::npos, load.failures[i].find(unusable[i], 1)) << load.failures[i];
    }
    EXPECT_NE(std::string::npos, load.failures[0].find("No such file or directory"));
    EXPECT_NE(std::string::npos, load.failures[4].find(kUpdateModuleEntryName));

    const std::string problem = RunUpdateCheckFromModule(unusable, dir.Path() + "/config.ini");
    EXPECT_TRUE(problem.starts_with("The update check cannot start: its module quorvel-update.so "
                                    "could not be loaded.\n\n"))
        << problem;
    for (const std::string& failure : load.failures) {
        EXPECT_NE(std::string::npos, problem.find("\n\n" + failure)) << problem;
    }
    EXPECT_NE("", RunUpdateCheckFromModule({}, dir.Path() + "/config.ini"));
}

// A damaged file where the module is looked for: what an interrupted upgrade, a mistaken copy or
// a prank leaves. Each gives the message with its reason, at once; none may fault or block.
struct DamagedModule {
    const char* name;
    // "cut:N" the real module's first N bytes, "cut-in-last-segment" one byte short of its
    // loadable contents, "fifo", "folder", "link-to-fifo", "text", or
    // "patch:OFFSET:BYTE" the real module with one byte of its ELF header changed
    std::string kind;
    const char* reason;
};

void PrintTo(const DamagedModule& c, std::ostream* out) {
    *out << c.name;
}

std::string RealModuleBytes() {
    std::ifstream file(UPDATE_MODULE_REAL, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Makes the damaged file in dir; its path.
std::string MakeDamagedModule(const ScratchDir& dir, const std::string& kind) {
    const std::string path = dir.Path() + "/quorvel-update.so";
    if (kind.starts_with("cut:")) {
        return dir.File("quorvel-update.so",
                        RealModuleBytes().substr(0, std::stoul(kind.substr(4))));
    }
    if (kind == "cut-in-last-segment") {
        // One byte short of the end of the last loadable segment: all that a loader maps but one.
        const std::string bytes = RealModuleBytes();
        ElfW(Ehdr) header{};
        std::memcpy(&header, bytes.data(), sizeof(header));
        std::uint64_t end = 0;
        for (unsigned i = 0; i < header.e_phnum; ++i) {
            ElfW(Phdr) segment{};
            std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof(segment),
                        sizeof(segment));
            if (segment.p_type == PT_LOAD) {
                end = std::max<std::uint64_t>(end, segment.p_offset + segment.p_filesz);
            }
        }
        return dir.File("quorvel-update.so", bytes.substr(0, end - 1));
    }
    if (kind.starts_with("patch:")) {
        std::string bytes = RealModuleBytes();
        const std::size_t colon = kind.find(':', 6);
        bytes[std::stoul(kind.substr(6, colon - 6))] =
            static_cast<char>(std::stoi(kind.substr(colon + 1)));
        return dir.File("quorvel-update.so", bytes);
    }
    if (kind == "fifo" || kind == "link-to-fifo") {
        const std::string fifo = dir.Path() + "/pipe";
        mkfifo(fifo.c_str(), 0600);
        if (kind == "fifo") {
            return fifo;
        }
        fs::create_symlink(fifo, path);
        return path;
    }
    if (kind == "folder") {
        fs::create_directory(path);
        return path;
    }
    return dir.File("quorvel-update.so", "#!/bin/sh\n# An upgrade script where the module should "
                                         "be, longer than a header.\nexit 0\n");
}

class UpdateModuleDamaged : public testing::TestWithParam<DamagedModule> {};

TEST_P(UpdateModuleDamaged, GivesTheMessageWithoutFaultingOrBlocking) {
    const ScratchDir dir;
    const std::string module = MakeDamagedModule(dir, GetParam().kind);
    auto loading = std::async(std::launch::async, [&] {
        return RunUpdateCheckFromModule({module}, dir.Path() + "/config.ini");
    });
    if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "loading blocked";
        // A writer lets a blocked open of the pipe go on.
        close(open((dir.Path() + "/pipe").c_str(), O_WRONLY | O_NONBLOCK));
    }
    const std::string problem = loading.get();
    EXPECT_TRUE(problem.starts_with("The update check cannot start: its module quorvel-update.so "
                                    "could not be loaded.\n\n" +
                                    module + ": " + GetParam().reason))
        << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateModuleDamaged,
    testing::Values(
        DamagedModule{"CutAt64", "cut:64", "invalid program headers"},
        DamagedModule{"CutAt5000", "cut:5000", "file too short: a loadable segment"},
        DamagedModule{"CutAt100000", "cut:100000", "file too short: a loadable segment"},
        DamagedModule{"CutInItsLastSegment", "cut-in-last-segment",
                      "file too short: a loadable segment"},
        DamagedModule{"Fifo", "fifo", "not a regular file"},
        DamagedModule{"LinkToFifo", "link-to-fifo", "not a regular file"},
        DamagedModule{"Folder", "folder", "Is a directory"},
        DamagedModule{"Script", "text", "invalid ELF header"},
        // e_machine, the byte at 18: 183 is the 64-bit ARM machine, 62 x86-64.
        DamagedModule{"OtherMachine", "patch:18:" + std::to_string(EM_X86_64 == 183 ? 62 : 183),
                      "not built for this machine"},
        DamagedModule{"OtherClass", "patch:4:" + std::to_string(ELFCLASS32),
                      "not built for this machine"},
        DamagedModule{"Executable", "patch:16:" + std::to_string(ET_EXEC), "not a shared object"}),
    [](const testing::TestParamInfo<DamagedModule>& info) { return std::string(info.param.name); });

TEST(UpdateModule, TheFirstUsableCandidateGetsTheConfigPath) {
    const ScratchDir dir;
    const std::vector<std::string> candidates = {dir.Path() + "/missing.so",
                                                 SharedLibraryWithoutEntry(),
                                                 UPDATE_MODULE_STAND_IN, UPDATE_MODULE_REAL};
    const std::string configPath = dir.Path() + "/config dir/config.ini";
    ASSERT_EQ("", RunUpdateCheckFromModule(candidates, configPath));
    const auto lastConfigPath = StandInFunction<const char* (*)()>("StandInLastConfigPath");
    const auto calls = StandInFunction<int (*)()>("StandInCalls");
    ASSERT_NE(nullptr, lastConfigPath);
    ASSERT_NE(nullptr, calls);
    EXPECT_EQ(configPath, lastConfigPath());
    EXPECT_EQ(1, calls());
    // Loaded once, it is found again and called again.
    ASSERT_EQ("", RunUpdateCheckFromModule(candidates, "second"));
    EXPECT_EQ(std::string("second"), lastConfigPath());
    EXPECT_EQ(2, calls());
}

// The real module: its dialog reads the check address from the config.ini it is given, checks
// it and says what it found, and the entry returns once the dialog is closed.
TEST(UpdateModule, TheRealModuleChecksTheConfiguredAddress) {
    TestHttpServer server;
    server.Routes().Get("/v.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("9.0", "text/plain");
    });
    server.Start();
    const ScratchDir dir;
    const std::string configPath =
        dir.File("config.ini", "[Web]\r\nUpdateUrl=" + server.Url("/v.txt") + "\r\n");

    QString shownMessage;
    QString shownYes;
    QTimer::singleShot(0, [&] {
        QWidget* const dialog = QApplication::activeModalWidget();
        ASSERT_NE(nullptr, dialog);
        QLabel* const message = dialog->findChild<QLabel*>();
        ASSERT_NE(nullptr, message);
        const bool answered =
            QTest::qWaitFor([message] { return message->text().startsWith("There is"); }, 20'000);
        EXPECT_TRUE(answered);
        shownMessage = message->text();
        for (QPushButton* const button : dialog->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == "Yes") {
                shownYes = button->text();
            }
        }
        dialog->close();
    });
    ASSERT_EQ("", RunUpdateCheckFromModule({UPDATE_MODULE_REAL}, configPath));
    EXPECT_EQ("There is a new version, would you like to check it out now?", shownMessage);
    EXPECT_EQ("Yes", shownYes);
}

} // namespace
