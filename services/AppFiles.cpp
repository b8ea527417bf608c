#include "services/AppFiles.h"

#include "services/ModuleDir.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <unistd.h>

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

std::string ChooseAppFilesDirectory(const AppFilesPlace& place) {
    if (place.appDirHoldsFiles) {
        return place.appDir;
    }
    if (place.appDirWritable &&
        (place.appDirInBuildTree || !IsSoftwareDirectory(place.appDir, place.installPrefix))) {
        return place.appDir;
    }
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
    if (!place.xdgConfigHome.empty() && place.xdgConfigHome.front() == '/') {
        return place.xdgConfigHome + "/quorvel";
    }
    return place.home + "/.config/quorvel";
}

std::string AppFilePath(std::string_view fileName) {
    return JoinPath(ChooseAppFilesDirectory(CurrentAppFilesPlace()), fileName);
}

std::string AppFilePathForWrite(std::string_view fileName) {
    const AppFilesPlace place = CurrentAppFilesPlace();
    const std::string directory = ChooseAppFilesDirectory(place);
    if (directory != place.appDir) {
        std::error_code ignored;
        std::filesystem::create_directories(directory, ignored);
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all, ignored);
    }
    return JoinPath(directory, fileName);
}
