/*
 * Checks where the program keeps its settings and history. Tables feed made-up facts to
 * ChooseAppFilesDirectory, with separate rows for Windows and Linux, and to IsSoftwareDirectory.
 * On POSIX systems the later tests use real folders and environment variables, by way of
 * AppFilePath and AppFilePathForWrite. Those depend on process-wide state, g_szAppDir and the
 * environment, so the tests set it up before they ask for a path, and InstalledCopy puts it back.
 * The last test also changes its user, which it does in a child process.
 */
#include "services/AppFiles.h"
#include "services/ModuleDir.h"
#include "tests/services/TestDir.h"

#include "services/FileStore.h"
#include "services/ProfileFile.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#include <pwd.h>
#include <sys/stat.h>
#endif

namespace {

struct PlaceCase {
    const char* name;
    AppFilesPlace place;
    const char* expected;
};

class ChooseAppFilesDirectoryTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(ChooseAppFilesDirectoryTest, PicksThePlace) {
    // An empty optional becomes a text that is no path, so one comparison covers both outcomes and
    // an empty path cannot pass for no place.
    EXPECT_EQ(ChooseAppFilesDirectory(GetParam().place).value_or("(no place)"),
              GetParam().expected);
}

#if !defined(_WIN32) // Linux's folders and rules
// A place with the executable in dir; the other facts as a test row sets them.
AppFilesPlace Place(const char* dir, bool holdsFiles, bool writable, bool inBuildTree = false,
                    const char* xdg = "/x/cfg") {
    // Designated initializers must follow the order in which the struct declares its members.
    // passwordHome stays empty here; Homeless fills it in.
    return {.appDir = dir,
            .appDirHoldsFiles = holdsFiles,
            .appDirWritable = writable,
            .appDirInBuildTree = inBuildTree,
            .installPrefix = "/usr/local",
            .xdgConfigHome = xdg,
            .home = "/home/u",
            .passwordHome = "",
            .appData = {},
            .programFolders = {}};
}

// An installed copy whose HOME is home, for a user whose password entry gives passwordHome.
AppFilesPlace Homeless(const char* home, const char* passwordHome, const char* xdg = "") {
    // The program's folder neither holds files nor can be written, so the answer rests on xdg,
    // home and passwordHome alone.
    AppFilesPlace place = Place("/usr/bin", false, false, false, xdg);
    place.home = home;
    place.passwordHome = passwordHome;
    return place;
}

// The rows give the order of the choices. Files already beside the executable win, even in
// /usr/local/bin or on a read-only stick. Next comes a writable folder, unless it is a system one:
// /opt/quorvel/bin is passed over, but /opt/src/q/build/bin is kept because it is marked as a
// build tree. After that come xdgConfigHome, home and passwordHome, where a relative path counts
// as none: with cfg and /home/u the answer is /home/u/.config/quorvel.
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
                  "/home/u/.config/quorvel"},
        // HOME unset or relative: the password database knows the home; without it the files
        // have no place at all, never one under the root or the current folder.
        PlaceCase{"HomeUnset", Homeless("", "/home/p"), "/home/p/.config/quorvel"},
        PlaceCase{"HomeRelative", Homeless(".", "/home/p"), "/home/p/.config/quorvel"},
        PlaceCase{"HomeRelativeAndNoUserEntry", Homeless(".", ""), "(no place)"},
        PlaceCase{"HomeUnsetAndRelativeUserEntry", Homeless("", "home/p"), "(no place)"},
        PlaceCase{"HomeUnsetAbsoluteXdg", Homeless("", "", "/x/cfg"), "/x/cfg/quorvel"}),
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

// A name must match as a whole component, so /usr2 is not under /usr and /srv/toolsets is not
// under /srv/tools. Spelling does not matter: /srv//tools/ means /srv/tools, and
// /usr/../home/u/bin means /home/u/bin. A prefix of / would hold every folder, so it claims none.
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

// Letter case and the kind of slash make no difference, so c:/program files/Quorvel/ is under
// C:\Program Files, but C:\Program Files Extra is a different name. Without an appData folder the
// answer falls back to the executable's own, even one that cannot be written.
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
    // g_szAppDir is one buffer for the whole program, so its bytes are kept and put back for the
    // tests that follow.
    char saved[sizeof(g_szAppDir)];
    std::memcpy(saved, g_szAppDir, sizeof(saved));
    std::snprintf(g_szAppDir, sizeof(g_szAppDir), "%s", appDir.Text().c_str());
    // Gives a wrong choice somewhere to go: had the executable's folder been passed over, the
    // paths would lead into config.
    setenv("XDG_CONFIG_HOME", config.Text().c_str(), 1);

    EXPECT_EQ(AppFilePath(kHistoryFileName), appDir.File("history.ini"));
    EXPECT_EQ(AppFilePathForWrite(kConfigFileName), appDir.File("config.ini"));
    EXPECT_TRUE(config.Names().empty());

    unsetenv("XDG_CONFIG_HOME");
    std::memcpy(g_szAppDir, saved, sizeof(saved));
}
#endif

#if !defined(_WIN32) // needs POSIX: setenv, HOME, folder modes and symbolic links
// The environment and g_szAppDir of an installed copy for one test, put back after it.
class InstalledCopy {
public:
    InstalledCopy() {
        std::memcpy(m_savedAppDir, g_szAppDir, sizeof(m_savedAppDir));
        // /usr/bin counts as a system folder, so it is passed over even when the tests run as root
        // and could write there.
        std::snprintf(g_szAppDir, sizeof(g_szAppDir), "%s", "/usr/bin");
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* const value = std::getenv(name);
            // The value is copied before unsetenv, after which the pointer from getenv may no
            // longer be valid. The optional keeps a variable that was unset apart from one that
            // was empty.
            m_saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value)
                                                        : std::nullopt);
            unsetenv(name);
        }
    }
    ~InstalledCopy() {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        std::memcpy(g_szAppDir, m_savedAppDir, sizeof(m_savedAppDir));
    }
    InstalledCopy(const InstalledCopy&) = delete;
    InstalledCopy& operator=(const InstalledCopy&) = delete;

private:
    char m_savedAppDir[sizeof(g_szAppDir)];
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

unsigned FolderMode(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows a link, so this is the mode of the folder behind it. The mask keeps the
    // set-group-id bit along with the permissions and drops the file type; 0 stands for a failed
    // call.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The settings folder as the user may already have it: missing (made private), a folder of
// their own, or a link to a folder shared with a group, set-group-id so that new files join the
// group. Saves never change a folder that was there.
struct FolderCase {
    const char* name;
    const char* kind; // "missing", "own" or "linked"
    unsigned existingMode;
    unsigned expectedMode;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(SettingsFolder, KeepsTheModeItHadOrIsMadePrivate) {
    const FolderCase& c = GetParam();
    // Comes before the setenv below, since its constructor clears XDG_CONFIG_HOME; its destructor
    // later restores what was there.
    const InstalledCopy installed;
    TestDir root;
    const std::filesystem::path config = root.path() / "config";
    const std::filesystem::path folder = config / "quorvel";
    // folder is the path the program goes by and real is where the files end up; they differ only
    // for a link. In the missing case config is not there either, so a save has to make both
    // levels.
    std::filesystem::path real = folder;
    const std::string kind = c.kind;
    if (kind != "missing") {
        std::filesystem::create_directory(config);
        real = kind == "linked" ? root.path() / "shared" : folder;
        std::filesystem::create_directory(real);
        // create_directory is subject to the umask, so the exact mode is set by chmod, which is
        // not.
        ASSERT_EQ(0, ::chmod(real.c_str(), c.existingMode));
        if (kind == "linked") {
            std::filesystem::create_directory_symlink(real, folder);
        }
    }
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // The first round may have to make the folder, the second finds it there. Each round saves in
    // both ways, by a profile entry and by replacing a whole file.
    for (int save = 0; save < 2; ++save) {
        EXPECT_TRUE(WritePrivateProfileString("Option", "Bit", save == 0 ? "32" : "64",
                                              AppFilePathForWrite(kConfigFileName)));
        EXPECT_TRUE(ReplaceFileAtomically(AppFilePathForWrite(kHistoryFileName), "1+1\r\n"));
    }
    EXPECT_EQ(c.expectedMode, FolderMode(real));
    // The link itself must survive the saves, and the read through real below shows that the
    // history went into the folder behind it.
    EXPECT_EQ(kind == "linked", std::filesystem::is_symlink(folder));
    EXPECT_EQ("1+1\r\n", ReadBytes((real / "history.ini").string()));
    if (kind == "missing") {
        EXPECT_EQ(0700u, FolderMode(config)) << "a folder made on the way is private too";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFolder,
    testing::Values(FolderCase{"MissingIsMadePrivate", "missing", 0, 0700},
                    FolderCase{"OwnFolderKeepsItsMode", "own", 0755, 0755},
                    FolderCase{"LinkedSharedFolderKeepsItsMode", "linked", 02775, 02775}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// HOME unset or relative: the home of the password database, never the root or the folder the
// program started in.
struct HomeCase {
    const char* name;
    const char* home; // nullptr: unset
};

void PrintTo(const HomeCase& c, std::ostream* os) {
    *os << c.name;
}

class HomeVariable : public testing::TestWithParam<HomeCase> {};

TEST_P(HomeVariable, ThatIsNoUseLeadsToTheUsersOwnHome) {
    const InstalledCopy installed;
    // InstalledCopy has already removed HOME, so the unset row needs nothing done; an empty value
    // is a case of its own.
    if (GetParam().home != nullptr) {
        setenv("HOME", GetParam().home, 1);
    }
    const passwd* const user = getpwuid(getuid());
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(std::string(user->pw_dir) + "/.config/quorvel/history.ini",
              AppFilePath(kHistoryFileName));
}

// Taken as it stands, home/u would put the files in a folder below the current one.
INSTANTIATE_TEST_SUITE_P(Table, HomeVariable,
                         testing::Values(HomeCase{"Unset", nullptr}, HomeCase{"Dot", "."},
                                         HomeCase{"Empty", ""}, HomeCase{"Relative", "home/u"}),
                         [](const testing::TestParamInfo<HomeCase>& info) {
                             return std::string(info.param.name);
                         });

// A user the password database does not know (a container's arbitrary uid) without HOME: the
// files have no place, nothing is written anywhere, and nothing fails worse than a refused save.
TEST(HomeVariable, WithoutAnyHomeTheFilesStayInMemory) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to become a user without a password entry";
    }
    TestDir current;
    const InstalledCopy installed;
    // setresuid sets the real, effective and saved ids, so there is no way back to root. Only the
    // child gives it up, and the parent goes on as before.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kUnknownUser = 54321;
        const bool unknown = getpwuid(kUnknownUser) == nullptr;
        // The order matters. The folder is handed over while the process is still root, so that a
        // stray write there would succeed and be noticed. Groups change before the user, since
        // without root they can no longer be changed. The chain stops at the first step that
        // fails.
        const bool becameUser = chown(current.path().c_str(), kUnknownUser, kUnknownUser) == 0 &&
                                chdir(current.path().c_str()) == 0 && setgroups(0, nullptr) == 0 &&
                                setresgid(kUnknownUser, kUnknownUser, kUnknownUser) == 0 &&
                                setresuid(kUnknownUser, kUnknownUser, kUnknownUser) == 0;
        const bool nowhere =
            AppFilePath(kHistoryFileName).empty() &&
            AppFilePathForWrite(kHistoryFileName).empty() &&
            !ReplaceFileAtomically(AppFilePathForWrite(kHistoryFileName), "1\r\n") &&
            !WritePrivateProfileString("Option", "Bit", "32", AppFilePathForWrite(kConfigFileName));
        // _exit skips destructors and exit handlers, so the child neither undoes what belongs to
        // the parent nor reports as a second test run. The exit code carries its whole answer.
        _exit(unknown && becameUser && nowhere ? 0 : 1);
    }
    // If fork failed, child is -1 and waitpid, with no child to wait for, returns -1 as well.
    // status then keeps its -1, which does not read as a normal exit, so the check after the wait
    // fails.
    int status = -1;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(std::set<std::string>{}, current.Names())
        << "something was written to the current folder";
}
#endif

} // namespace
