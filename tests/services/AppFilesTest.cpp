#include "services/AppFiles.h"
#include "services/ModuleDir.h"
#include "tests/services/TestDir.h"

#include <cstring>
#include <fstream>

namespace {

struct PlaceCase {
    const char* name;
    AppFilesPlace place;
    const char* expected;
};

class ChooseAppFilesDirectoryTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(ChooseAppFilesDirectoryTest, PicksThePlace) {
    EXPECT_EQ(ChooseAppFilesDirectory(GetParam().place), GetParam().expected);
}

#if !defined(_WIN32) // Linux's folders and rules
// A place with the executable in dir; the other facts as a test row sets them.
AppFilesPlace Place(const char* dir, bool holdsFiles, bool writable, bool inBuildTree = false,
                    const char* xdg = "/x/cfg") {
    return {.appDir = dir,
            .appDirHoldsFiles = holdsFiles,
            .appDirWritable = writable,
            .appDirInBuildTree = inBuildTree,
            .installPrefix = "/usr/local",
            .xdgConfigHome = xdg,
            .home = "/home/u",
            .appData = {},
            .programFolders = {}};
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ChooseAppFilesDirectoryTest,
    testing::Values(
        PlaceCase{"WritableFolderOfOnesOwn", Place("/home/u/calc", false, true), "/home/u/calc"},
        PlaceCase{"ReadOnlyPortableCopy", Place("/media/stick", true, false), "/media/stick"},
        PlaceCase{"PortableCopyUnderUsr", Place("/usr/local/bin", true, true), "/usr/local/bin"},
        // Root may write anywhere: an installed copy still keeps out of the system's folders.
        PlaceCase{"WritableUsrBin", Place("/usr/bin", false, true), "/x/cfg/quorvel"},
        PlaceCase{"WritableInstallPrefix", Place("/usr/local/bin", false, true), "/x/cfg/quorvel"},
        PlaceCase{"WritableOpt", Place("/opt/quorvel/bin", false, true), "/x/cfg/quorvel"},
        PlaceCase{"WritableBin", Place("/bin", false, true), "/x/cfg/quorvel"},
        PlaceCase{"WritableLib64", Place("/lib64/quorvel", false, true), "/x/cfg/quorvel"},
        PlaceCase{"BuildFolderUnderOpt", Place("/opt/src/q/build/bin", false, true, true),
                  "/opt/src/q/build/bin"},
        PlaceCase{"ReadOnlyBuildFolder", Place("/opt/src/q/build/bin", false, false, true),
                  "/x/cfg/quorvel"},
        PlaceCase{"ReadOnlyUsesXdg", Place("/home/u/ro", false, false), "/x/cfg/quorvel"},
        PlaceCase{"ReadOnlyWithoutXdg", Place("/usr/bin", false, false, false, ""),
                  "/home/u/.config/quorvel"},
        PlaceCase{"RelativeXdgIgnored", Place("/usr/bin", false, false, false, "cfg"),
                  "/home/u/.config/quorvel"}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

struct SoftwareDirectoryCase {
    const char* name;
    const char* directory;
    const char* installPrefix;
    bool expected;
};

class IsSoftwareDirectoryTest : public testing::TestWithParam<SoftwareDirectoryCase> {};

TEST_P(IsSoftwareDirectoryTest, JudgesByWholeComponents) {
    EXPECT_EQ(IsSoftwareDirectory(GetParam().directory, GetParam().installPrefix),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, IsSoftwareDirectoryTest,
    testing::Values(
        SoftwareDirectoryCase{"UsrBin", "/usr/bin", "/usr/local", true},
        SoftwareDirectoryCase{"UsrItself", "/usr", "", true},
        SoftwareDirectoryCase{"Sbin", "/sbin", "", true},
        SoftwareDirectoryCase{"Lib", "/lib/x86_64-linux-gnu", "", true},
        SoftwareDirectoryCase{"Libx32", "/libx32", "", true},
        SoftwareDirectoryCase{"OptWithTrailingSlash", "/opt/quorvel/bin/", "", true},
        SoftwareDirectoryCase{"OwnPrefix", "/srv/tools/bin", "/srv/tools", true},
        SoftwareDirectoryCase{"OwnPrefixWithSlashes", "/srv/tools/bin", "/srv//tools/", true},
        SoftwareDirectoryCase{"DotDotOutOfUsr", "/usr/../home/u/bin", "", false},
        SoftwareDirectoryCase{"NameThatStartsLikeUsr", "/usr2/bin", "", false},
        SoftwareDirectoryCase{"NameThatStartsLikeOpt", "/optical/bin", "", false},
        SoftwareDirectoryCase{"NameThatStartsLikePrefix", "/srv/toolsets/bin", "/srv/tools", false},
        SoftwareDirectoryCase{"RootPrefixClaimsNothing", "/home/u/bin", "/", false},
        SoftwareDirectoryCase{"TheRoot", "/", "/usr/local", false},
        SoftwareDirectoryCase{"Home", "/home/u/calc", "/usr/local", false},
        SoftwareDirectoryCase{"Temporary", "/tmp/quorvel/bin", "/usr/local", false}),
    [](const testing::TestParamInfo<SoftwareDirectoryCase>& info) { return info.param.name; });
#else // Windows' folders and rules
// An executable in dir on a Windows machine with its programs in the usual folders.
AppFilesPlace WindowsPlace(const char* dir, bool holdsFiles, bool writable,
                           const char* appData = "C:\\Users\\u\\AppData\\Roaming") {
    AppFilesPlace place{};
    place.appDir = dir;
    place.appDirHoldsFiles = holdsFiles;
    place.appDirWritable = writable;
    place.appData = appData;
    place.programFolders = {"C:\\Program Files", "C:\\Program Files (x86)"};
    return place;
}

constexpr const char* kRoaming = "C:\\Users\\u\\AppData\\Roaming\\quorvel";

INSTANTIATE_TEST_SUITE_P(
    WindowsRule, ChooseAppFilesDirectoryTest,
    testing::Values(
        PlaceCase{"PortableCopy", WindowsPlace("D:\\Tools\\Quorvel", true, true),
                  "D:\\Tools\\Quorvel"},
        PlaceCase{"ReadOnlyPortableCopy", WindowsPlace("E:\\stick", true, false), "E:\\stick"},
        PlaceCase{"FolderOfOnesOwn", WindowsPlace("C:\\Users\\u\\calc", false, true),
                  "C:\\Users\\u\\calc"},
        PlaceCase{"InstalledCopy", WindowsPlace("C:\\Program Files\\Quorvel", false, false),
                  kRoaming},
        // An administrator may write there: an installed copy still keeps out of it.
        PlaceCase{"InstalledCopyOtherCaseAndSlashes",
                  WindowsPlace("c:/program files/Quorvel/", false, true), kRoaming},
        PlaceCase{"Installed32BitCopy",
                  WindowsPlace("C:\\Program Files (x86)\\Quorvel", false, true), kRoaming},
        PlaceCase{"NameThatStartsLikeProgramFiles",
                  WindowsPlace("C:\\Program Files Extra\\Quorvel", false, true),
                  "C:\\Program Files Extra\\Quorvel"},
        PlaceCase{"NoAppData", WindowsPlace("C:\\Program Files\\Quorvel", false, false, ""),
                  "C:\\Program Files\\Quorvel"}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });
#endif

#if !defined(_WIN32) // needs POSIX: setenv and XDG_CONFIG_HOME
// The real rule on a real directory: a writable build folder keeps its files beside the
// executable, and writing there creates no other folder.
TEST(AppFilePath, WritableExecutableDirectoryKeepsTheFilesBesideIt) {
    TestDir appDir;
    TestDir config;
    char saved[sizeof(g_szAppDir)];
    std::memcpy(saved, g_szAppDir, sizeof(saved));
    std::snprintf(g_szAppDir, sizeof(g_szAppDir), "%s", appDir.Text().c_str());
    setenv("XDG_CONFIG_HOME", config.Text().c_str(), 1);

    EXPECT_EQ(AppFilePath(kHistoryFileName), appDir.File("history.ini"));
    EXPECT_EQ(AppFilePathForWrite(kConfigFileName), appDir.File("config.ini"));
    EXPECT_TRUE(config.Names().empty());

    unsetenv("XDG_CONFIG_HOME");
    std::memcpy(g_szAppDir, saved, sizeof(saved));
}
#endif

} // namespace
