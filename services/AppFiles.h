#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kConfigFileName = "config.ini";
inline constexpr std::string_view kHistoryFileName = "history.ini";

// What decides where config.ini and history.ini live.
struct AppFilesPlace {
    std::string appDir;        // the executable's directory, g_szAppDir
    bool appDirHoldsFiles;     // config.ini or history.ini is there already
    bool appDirWritable;       // the user may create files there
    bool appDirInBuildTree;    // the executable is the one a build made, in its bin/ folder
    std::string installPrefix; // the prefix the program was built to be installed into
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty when unset
    std::string home;          // $HOME
    std::string passwordHome;  // the user's home in the password database, when HOME is no use
    // Windows: %APPDATA%, and the folders of installed programs (%ProgramFiles% and the like).
    std::string appData;
    std::vector<std::string> programFolders;
};

// The place as it is now: g_szAppDir, the files in it, its permissions and the environment.
AppFilesPlace CurrentAppFilesPlace();

// True for a directory that belongs to the system's installed software: the install prefix, /usr,
// /bin, /sbin, /lib* or /opt, or anything below them. Paths are compared by whole components.
bool IsSoftwareDirectory(std::string_view directory, std::string_view installPrefix);

// The same on Windows: directory is one of programFolders or lies below one (by whole
// components, without regard to case, either separator).
bool IsProgramFolder(std::string_view directory, const std::vector<std::string>& programFolders);

// Beside the executable when it holds the files already (a portable copy), or when the user may
// write there and it is no system software directory (a copy of one's own, a build folder);
// otherwise the user's configuration folder. Root may write anywhere, so writability alone
// never puts the files into /usr/bin. The configuration folder is taken from an absolute
// XDG_CONFIG_HOME, else from an absolute HOME, else from the password database's home: a relative
// one would put the files wherever the program happened to start. Empty when none of them is
// absolute: there is then no place for the files, which stay in memory. (An empty appDir is the
// root, a place like any other.) On Windows the configuration folder is %APPDATA%\quorvel, and
// beside the program when there is no %APPDATA%.
std::optional<std::string> ChooseAppFilesDirectory(const AppFilesPlace& place);

// The full path of one of the program's own files, built afresh at each use; the one place that
// decides where the files live. Reading through it never creates anything. Empty when the files
// have no place.
std::string AppFilePath(std::string_view fileName);

// The same path for a write: the user's configuration folder is created first when it is the
// chosen place and does not exist yet, private to the user (0700), with any missing folder above
// it. A folder that exists already, or that a link leads to, keeps its mode.
std::string AppFilePathForWrite(std::string_view fileName);
