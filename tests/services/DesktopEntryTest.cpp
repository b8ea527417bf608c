// Where desktop files are looked for: the data folders of the environment, absolute ones only.
// A relative folder would be taken from wherever the program started, and a desktop file left
// there would name the browser that the fallback runs.
#include "services/DesktopEntry.h"
#include "tests/services/TestDir.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FolderCase {
    const char* name;
    // nullptr: unset; "ABS" stands for an absolute folder that holds the file
    const char* dataHome;
    const char* home;
    const char* dataDirs;
    bool found;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopFileFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(DesktopFileFolders, AreAbsoluteOnly) {
    const FolderCase& c = GetParam();
    TestDir dir;
    // The same desktop file under every relative name the variables may give, below the
    // current folder, and once in an absolute folder.
    for (const char* folder : {"data/applications", ".local/share/applications",
                               "share/applications", "absolute/applications"}) {
        fs::create_directories(dir.path() / folder);
        WriteBytes((dir.path() / folder / "planted.desktop").string(),
                   "[Desktop Entry]\nExec=planted %u\n");
    }
    const std::string absolute = (dir.path() / "absolute").string();
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    const auto set = [&](const char* name, const char* value) {
        const char* const old = std::getenv(name);
        saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        if (value == nullptr) {
            unsetenv(name);
        } else {
            std::string text = value;
            if (const std::size_t at = text.find("ABS"); at != std::string::npos) {
                text.replace(at, 3, absolute);
            }
            setenv(name, text.c_str(), 1);
        }
    };
    set("XDG_DATA_HOME", c.dataHome);
    set("HOME", c.home);
    set("XDG_DATA_DIRS", c.dataDirs);
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    const std::optional<std::string> found = FindDesktopFile("planted.desktop");
    fs::current_path(before);
    for (const auto& [name, value] : saved) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    EXPECT_EQ(c.found, found.has_value()) << found.value_or("");
    if (found) {
        EXPECT_EQ(absolute + "/applications/planted.desktop", *found);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DesktopFileFolders,
    testing::Values(FolderCase{"RelativeDataHome", "data", nullptr, "/nonexist", false},
                    FolderCase{"RelativeHome", nullptr, ".", "/nonexist", false},
                    FolderCase{"RelativeDataDirs", nullptr, nullptr, "share:/nonexist", false},
                    FolderCase{"EmptyDataDirsEntry", nullptr, nullptr, ":/nonexist:", false},
                    FolderCase{"AbsoluteDataHome", "ABS", ".", "share", true},
                    FolderCase{"AbsoluteDataDirsAfterARelativeOne", "data", ".", "share:ABS",
                               true}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

} // namespace
