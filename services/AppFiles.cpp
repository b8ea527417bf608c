#include "services/AppFiles.h"

#include "services/ModuleDir.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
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

} // namespace

AppFilesPlace CurrentAppFilesPlace() {
    AppFilesPlace place;
    place.appDir.assign(g_szAppDir, strnlen(g_szAppDir, sizeof(g_szAppDir)));
    // An empty directory stands for the root, where the files are then looked for.
    const std::string probed = place.appDir.empty() ? std::string("/") : place.appDir;
    place.appDirHoldsFiles = access(JoinPath(place.appDir, kConfigFileName).c_str(), F_OK) == 0 ||
                             access(JoinPath(place.appDir, kHistoryFileName).c_str(), F_OK) == 0;
    place.appDirWritable = access(probed.c_str(), W_OK | X_OK) == 0;
    place.xdgConfigHome = EnvironmentText("XDG_CONFIG_HOME");
    place.home = EnvironmentText("HOME");
    return place;
}

std::string ChooseAppFilesDirectory(const AppFilesPlace& place) {
    if (place.appDirHoldsFiles || place.appDirWritable) {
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
