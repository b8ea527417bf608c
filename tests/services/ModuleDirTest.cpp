#include "services/ModuleDir.h"
#include "services/AppFiles.h"
#include "tests/services/TestDir.h"

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct DirectoryCase {
    const char* name;
    std::string fileName;
    bool found;
    std::string directory;
};

void PrintTo(const DirectoryCase& c, std::ostream* os) {
    *os << c.name;
}

class DirectoryOfModuleNameCuts : public testing::TestWithParam<DirectoryCase> {};

TEST_P(DirectoryOfModuleNameCuts, AtTheLastSeparator) {
    const DirectoryCase& c = GetParam();
    std::string directory = "untouched";
    EXPECT_EQ(c.found, DirectoryOfModuleName(c.fileName, directory));
    EXPECT_EQ(c.found ? c.directory : "untouched", directory);
}

const std::string kLongDir = "/" + std::string(510, 'd'); // 511 bytes

INSTANTIATE_TEST_SUITE_P(
    Table, DirectoryOfModuleNameCuts,
    testing::Values(
        DirectoryCase{"Executable", "/opt/quorvel/bin/quorvel", true, "/opt/quorvel/bin"},
        DirectoryCase{"InTheRootGivesEmptyDirectory", "/quorvel", true, ""},
        DirectoryCase{"LastSeparatorWins", "/a b/c.d/e f", true, "/a b/c.d"},
        DirectoryCase{"TrailingSeparator", "/a/b/", true, "/a/b"},
        DirectoryCase{"NoSeparator", "quorvel", false, ""}, DirectoryCase{"Empty", "", false, ""},
#if defined(_WIN32)
        DirectoryCase{"Backslash", "C:\\Tools\\calc.exe", true, "C:\\Tools"},
        DirectoryCase{"DriveRoot", "C:\\calc.exe", true, "C:"},
        DirectoryCase{"NonAsciiFolder", "C:\\\xe6\xb5\x8b\xe8\xaf\x95\\calc.exe", true,
                      "C:\\\xe6\xb5\x8b\xe8\xaf\x95"},
#else
        DirectoryCase{"BackslashIsNoSeparatorHere", "C:\\Tools\\calc.exe", false, ""},
#endif
        DirectoryCase{"NulEndsTheName", std::string("/a/b\0/c", 7), true, "/a"},
        DirectoryCase{"LongestThatFits", kLongDir + "/" + std::string(519 - 512, 'x'), true,
                      kLongDir},
        DirectoryCase{"OneByteTooLong", kLongDir + "/" + std::string(520 - 512, 'x'), false, ""},
        DirectoryCase{"FarTooLong", std::string(4096, '/'), false, ""}),
    [](const testing::TestParamInfo<DirectoryCase>& info) { return std::string(info.param.name); });

TEST(GetModuleDir, RunningExecutableGivesItsDirectory) {
    char buffer[kModuleNameSize];
    ASSERT_EQ(1, GetModuleDir(buffer));
#if defined(_WIN32)
    const std::string directory(buffer);
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::path(std::u8string(directory.begin(), directory.end())) /
        "services_tests.exe"))
        << directory;
#else
    EXPECT_EQ(std::filesystem::canonical("/proc/self/exe").parent_path().string(),
              std::string(buffer));
#endif
}

TEST(GetModuleDir, WithoutBufferOnlyAnswers) {
    EXPECT_EQ(1, GetModuleDir(nullptr));
    EXPECT_EQ(1, GetModuleDir(nullptr, "/usr/bin/quorvel"));
    EXPECT_EQ(0, GetModuleDir(nullptr, "quorvel"));
}

TEST(GetModuleDir, FailureLeavesTheBufferAlone) {
    char buffer[kModuleNameSize];
    std::strcpy(buffer, "before");
    EXPECT_EQ(0, GetModuleDir(buffer, "no-separator"));
    EXPECT_STREQ("before", buffer);

    // A name without a NUL inside the bound is too long, and is not read past it.
    char unterminated[kModuleNameSize];
    std::memset(unterminated, '/', sizeof(unterminated));
    EXPECT_EQ(0, GetModuleDir(buffer, unterminated));
    EXPECT_STREQ("before", buffer);
}

TEST(GetModuleDir, RootDirectoryIsEmpty) {
    char buffer[kModuleNameSize];
    std::strcpy(buffer, "before");
    ASSERT_EQ(1, GetModuleDir(buffer, "/quorvel"));
    EXPECT_STREQ("", buffer);
}

// g_szAppDir is process-wide; each test puts back what it found.
class AppFilePathTest : public testing::Test {
protected:
    void SetUp() override { std::memcpy(m_saved, g_szAppDir, sizeof(g_szAppDir)); }
    void TearDown() override { std::memcpy(g_szAppDir, m_saved, sizeof(g_szAppDir)); }

private:
    char m_saved[sizeof(g_szAppDir)];
};

TEST_F(AppFilePathTest, IsTheDirectoryASeparatorAndTheName) {
    TestDir dir;
    std::snprintf(g_szAppDir, sizeof(g_szAppDir), "%s", dir.Text().c_str());
    EXPECT_EQ(dir.File("config.ini"), AppFilePath(kConfigFileName));
    EXPECT_EQ(dir.File("history.ini"), AppFilePath(kHistoryFileName));
}

TEST_F(AppFilePathTest, IsBuiltAfreshAtEachUse) {
    TestDir one;
    TestDir two;
    std::snprintf(g_szAppDir, sizeof(g_szAppDir), "%s", one.Text().c_str());
    EXPECT_EQ(one.File("config.ini"), AppFilePath(kConfigFileName));
    std::snprintf(g_szAppDir, sizeof(g_szAppDir), "%s", two.Text().c_str());
    EXPECT_EQ(two.File("config.ini"), AppFilePath(kConfigFileName));
}

TEST_F(AppFilePathTest, UnknownDirectoryMeansTheRootWhenItIsWritable) {
    g_szAppDir[0] = '\0';
#if defined(_WIN32)
    // The root of the current drive.
    EXPECT_EQ("\\history.ini", AppFilePath(kHistoryFileName));
#else
    if (access("/", W_OK) != 0) {
        GTEST_SKIP() << "the root is not writable for this user";
    }
    EXPECT_EQ("/history.ini", AppFilePath(kHistoryFileName));
#endif
}

TEST_F(AppFilePathTest, FullBufferIsNotReadPastItsEnd) {
    std::memset(g_szAppDir, 'd', sizeof(g_szAppDir));
    EXPECT_EQ(std::string(sizeof(g_szAppDir), 'd'), CurrentAppFilesPlace().appDir);
}

} // namespace
