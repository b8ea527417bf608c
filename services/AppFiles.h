#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kConfigFileName = "config.ini";
inline constexpr std::string_view kHistoryFileName = "history.ini";

// What decides where config.ini and history.ini live.
struct AppFilesPlace {
    std::string appDir;        // the executable's directory, g_szAppDir
    bool appDirHoldsFiles;     // config.ini or history.ini is there already
    bool appDirWritable;       // the user may create files there
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty when unset
    std::string home;          // $HOME
};

// The place as it is now: g_szAppDir, the files in it, its permissions and the environment.
AppFilesPlace CurrentAppFilesPlace();

// Beside the executable when it holds the files already or the user may write there (a
// portable copy, a build folder); otherwise the user's configuration folder, so that a
// system-wide install still keeps its settings and history.
std::string ChooseAppFilesDirectory(const AppFilesPlace& place);

// The full path of one of the program's own files, built afresh at each use; the one place that
// decides where the files live. Reading through it never creates anything.
std::string AppFilePath(std::string_view fileName);

// The same path for a write: the user's configuration folder is created first when it is the
// chosen place and does not exist yet.
std::string AppFilePathForWrite(std::string_view fileName);
