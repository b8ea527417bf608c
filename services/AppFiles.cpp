#include "services/AppFiles.h"

#include "services/ModuleDir.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <unistd.h>
#include <vector>

#if !defined(_WIN32)
#include <pwd.h>
#include <sys/stat.h>
#endif

namespace {

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string JoinPath(const std::string& directory, std::string_view fileName) {
    std::string path = directory;
    path += '/';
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

AppFilesPlace CurrentAppFilesPlace() {
    AppFilesPlace place;
    place.appDir.assign(g_szAppDir, strnlen(g_szAppDir, sizeof(g_szAppDir)));
    // An empty directory stands for the root, where the files are then looked for.
    const std::string probed = place.appDir.empty() ? std::string("/") : place.appDir;
    place.appDirHoldsFiles = access(JoinPath(place.appDir, kConfigFileName).c_str(), F_OK) == 0 ||
                             access(JoinPath(place.appDir, kHistoryFileName).c_str(), F_OK) == 0;
    place.appDirWritable = access(probed.c_str(), W_OK | X_OK) == 0;
    // A build puts its executables into bin/ beside its CMakeCache.txt.
    const std::string parent = probed.substr(0, probed.find_last_of('/'));
    place.appDirInBuildTree = access(JoinPath(parent, "CMakeCache.txt").c_str(), F_OK) == 0;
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
        CreateMissingFolders(*directory);
    }
    return JoinPath(*directory, fileName);
}
