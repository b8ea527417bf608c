#include "services/AppFiles.h"

#include "services/FileCalls.h"
#include "services/ModuleDir.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include "services/WideText.h"

#include <windows.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

#if defined(_WIN32)
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

std::string JoinPath(const std::string& directory, std::string_view fileName) {
    std::string path = directory;
    path += kSeparator;
    path += fileName;
    return path;
}

// The prefix CMake was configured to install into; none for a build that did not say.
#if defined(QUORVEL_INSTALL_PREFIX)
constexpr const char* kInstallPrefix = QUORVEL_INSTALL_PREFIX;
#else
constexpr const char* kInstallPrefix = "";
#endif

// A path without "." and ".." steps, doubled separators or a trailing separator.
std::filesystem::path Normalised(std::string_view path) {
    std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    if (normal.has_relative_path() && !normal.has_filename()) {
        normal = normal.parent_path();
    }
    return normal;
}

// Whether path is root itself or lies below it, compared component by component.
bool IsAtOrBelow(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto part = path.begin();
    for (const auto& rootPart : root) {
        if (part == path.end() || *part != rootPart) {
            return false;
        }
        ++part;
    }
    return true;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(PathFromUtf8(path), ignored);
}

#if defined(_WIN32)
// Whether a file can be created in the folder: Windows' access() knows only the read-only flag,
// which says nothing about a folder, so a file is made and at once removed.
bool FolderTakesFiles(const std::string& directory) {
    const std::wstring probe = WideFromUtf8(JoinPath(directory, "quorvel-probe.tmp"));
    const HANDLE handle =
        CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_EXISTS; // another instance is probing right now
    }
    CloseHandle(handle);
    return true;
}

std::string WideEnvironmentText(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value != nullptr ? Utf8FromWide(value) : std::string();
}
#endif

// A Windows path in lower case with one kind of separator, for comparing.
std::string FoldedPath(std::string_view path) {
    std::string folded(path);
    std::replace(folded.begin(), folded.end(), '\\', '/');
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    while (folded.size() > 1 && folded.back() == '/') {
        folded.pop_back();
    }
    return folded;
}

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

#if defined(_WIN32)

// Windows keeps no password database; its profile folder comes from the environment.
std::string PasswordDatabaseHome() {
    return {};
}

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::create_directory(folder, error);
}

#else

std::string PasswordDatabaseHome() {
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

// Made private from the start: the settings and the history are nobody else's business.
bool MakeFolder(const std::filesystem::path& folder) {
    return ::mkdir(folder.c_str(), 0700) == 0;
}

#endif

// Makes directory and the folders missing above it, from the top down. Nothing that exists is
// touched: a folder of one's own, or a shared one that a link leads to, keeps its mode.
void CreateMissingFolders(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (std::filesystem::path folder = directory;
         !folder.empty() && !std::filesystem::exists(folder, error) && !error;
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path()) {
            break;
        }
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (!MakeFolder(*folder)) {
            return;
        }
    }
}

} // namespace

bool IsProgramFolder(std::string_view directory, const std::vector<std::string>& programFolders) {
    const std::string folded = FoldedPath(directory);
    return std::any_of(programFolders.begin(), programFolders.end(), [&](const std::string& root) {
        const std::string prefix = FoldedPath(root);
        return !prefix.empty() && folded.starts_with(prefix) &&
               (folded.size() == prefix.size() || folded[prefix.size()] == '/');
    });
}

AppFilesPlace CurrentAppFilesPlace() {
    AppFilesPlace place;
    place.appDir.assign(g_szAppDir, strnlen(g_szAppDir, sizeof(g_szAppDir)));
    // An empty directory stands for the root, where the files are then looked for.
    const std::string probed = place.appDir.empty() ? std::string("/") : place.appDir;
    place.appDirHoldsFiles = FileExists(JoinPath(place.appDir, kConfigFileName)) ||
                             FileExists(JoinPath(place.appDir, kHistoryFileName));
#if defined(_WIN32)
    place.appDirWritable = FolderTakesFiles(place.appDir);
    place.appData = WideEnvironmentText(L"APPDATA");
    for (const wchar_t* name : {L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432"}) {
        if (std::string folder = WideEnvironmentText(name); !folder.empty()) {
            place.programFolders.push_back(std::move(folder));
        }
    }
#else
    place.appDirWritable = access(probed.c_str(), W_OK | X_OK) == 0;
#endif
    // A build puts its executables into bin/ beside its CMakeCache.txt.
    const std::string parent = probed.substr(0, probed.find_last_of('/'));
    place.appDirInBuildTree = FileExists(JoinPath(parent, "CMakeCache.txt"));
    // The prefix may be reached through a link, as /proc/self/exe never is.
    std::error_code ignored;
    const std::filesystem::path prefix = std::filesystem::weakly_canonical(kInstallPrefix, ignored);
    place.installPrefix = prefix.empty() ? std::string(kInstallPrefix) : prefix.string();
    place.xdgConfigHome = EnvironmentText("XDG_CONFIG_HOME");
    place.home = EnvironmentText("HOME");
    if (!IsAbsolute(place.home)) {
        place.passwordHome = PasswordDatabaseHome();
    }
    return place;
}

bool IsSoftwareDirectory(std::string_view directory, std::string_view installPrefix) {
    const std::filesystem::path path = Normalised(directory.empty() ? "/" : directory);
    if (!path.is_absolute()) {
        return false;
    }
    const std::filesystem::path prefix = Normalised(installPrefix);
    // A prefix of the root itself would claim every folder; the fixed list covers it.
    if (prefix.is_absolute() && prefix.has_relative_path() && IsAtOrBelow(path, prefix)) {
        return true;
    }
    const auto first = std::next(path.begin());
    if (first == path.end()) {
        return false;
    }
    const std::string top = first->string();
    return top == "usr" || top == "bin" || top == "sbin" || top == "opt" || top.starts_with("lib");
}

std::optional<std::string> ChooseAppFilesDirectory(const AppFilesPlace& place) {
    if (place.appDirHoldsFiles) {
        return place.appDir;
    }
#if defined(_WIN32)
    if (place.appDirWritable && !IsProgramFolder(place.appDir, place.programFolders)) {
        return place.appDir;
    }
    return place.appData.empty() ? place.appDir : place.appData + "\\quorvel";
#else
    if (place.appDirWritable &&
        (place.appDirInBuildTree || !IsSoftwareDirectory(place.appDir, place.installPrefix))) {
        return place.appDir;
    }
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
    if (IsAbsolute(place.xdgConfigHome)) {
        return place.xdgConfigHome + "/quorvel";
    }
    // HOME unset, or relative (HOME=. from a service), would put the files under the root or
    // under whatever folder the program started in.
    const std::string& home = IsAbsolute(place.home) ? place.home : place.passwordHome;
    if (!IsAbsolute(home)) {
        return std::nullopt;
    }
    return home + "/.config/quorvel";
#endif
}

std::string AppFilePath(std::string_view fileName) {
    const std::optional<std::string> directory = ChooseAppFilesDirectory(CurrentAppFilesPlace());
    return directory ? JoinPath(*directory, fileName) : std::string();
}

std::string AppFilePathForWrite(std::string_view fileName) {
    const AppFilesPlace place = CurrentAppFilesPlace();
    const std::optional<std::string> directory = ChooseAppFilesDirectory(place);
    if (!directory) {
        return {};
    }
    if (*directory != place.appDir) {
        CreateMissingFolders(PathFromUtf8(*directory));
    }
    return JoinPath(*directory, fileName);
}
