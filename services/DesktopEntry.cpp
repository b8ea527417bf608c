#include "services/DesktopEntry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Blanks around a key or value; a CR of a CR LF line end goes with those behind it.
std::string_view TrimSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

std::string ResolveStringEscapes(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's':
            text += ' ';
            break;
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case '\\':
            text += '\\';
            break;
        default: // not a string escape: left for the quoting rules of the command
            text += '\\';
            text += value[i];
        }
    }
    return text;
}

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// Only absolute folders count, as the base-directory rules say: a relative one would be looked
// up in whatever folder the program started in, where a desktop file left by anyone would name
// the browser to run.
std::vector<std::string> ApplicationFolders() {
    std::vector<std::string> folders;
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    const char* const home = std::getenv("HOME");
    if (IsAbsolute(dataHome)) {
        folders.push_back(std::string(dataHome) + "/applications");
    } else if (IsAbsolute(home)) {
        folders.push_back(std::string(home) + "/.local/share/applications");
    }
    const char* const dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string_view dirs =
        (dataDirs != nullptr && *dataDirs != '\0') ? dataDirs : "/usr/local/share:/usr/share";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        if (dir.starts_with('/')) {
            folders.push_back(std::string(dir) + "/applications");
        }
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return folders;
}

} // namespace

std::optional<std::string> DesktopEntryExec(std::string_view content) {
    bool inEntryGroup = false;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = TrimSpaces(content.substr(0, end));
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
        if (!line.empty() && line.front() == '[') {
            inEntryGroup = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inEntryGroup && equals != std::string_view::npos &&
            TrimSpaces(line.substr(0, equals)) == "Exec") {
            return ResolveStringEscapes(TrimSpaces(line.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindDesktopFile(std::string_view desktopId) {
    if (desktopId.empty() || desktopId.front() == '.' ||
        desktopId.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    for (const std::string& folder : ApplicationFolders()) {
        const std::string path = folder + "/" + std::string(desktopId);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return std::nullopt;
}
