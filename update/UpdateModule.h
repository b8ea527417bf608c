// The one entry between the calculator and its update module. The module carries copies of the
// static libraries it needs, with their own globals (the executable's directory among them), so
// everything the dialog takes from the program crosses here as an argument.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The module's file name and its entry, extern "C" so that it is found by this plain name.
#if defined(_WIN32)
inline constexpr std::string_view kUpdateModuleFileName = "quorvel-update.dll";
#else
inline constexpr std::string_view kUpdateModuleFileName = "quorvel-update.so";
#endif
inline constexpr char kUpdateModuleEntryName[] = "QuorvelRunUpdateCheckV1";

// Runs the update dialog modally with the addresses read from the config.ini at configPath;
// 1 when the dialog ran, 0 when it could not.
using UpdateModuleEntry = int (*)(const char* configPath);

// What the user is told when the module fails; %1 stands for the file or entry it names.
inline constexpr const char* kModuleNotLoadedText =
    "The update check cannot start: its module %1 could not be loaded.";
inline constexpr const char* kDialogNotRunText = "The update check could not run its dialog.";
inline constexpr const char* kNotAnUpdateModuleText =
    "not an update module of this version of Quorvel (no %1)";
inline constexpr const char* kCannotBeLoadedText = "cannot be loaded";

// Gives one of the texts above in the user's language; without one they stay as written.
using TextLookup = std::function<std::string(const char* text)>;

// Where the module is looked for, in order: in executableDir (a build or a portable copy), then
// in ../lib/quorvel/ beside it, as installed.
std::vector<std::string> UpdateModuleCandidates(std::string_view executableDir);

// What looking for the module gave: the entry of the first candidate that loads and has it, or
// none, and for every candidate tried in vain a line "<file>: <why>".
struct UpdateModuleLoad {
    UpdateModuleEntry entry = nullptr;
    std::vector<std::string> failures;
};

// Tries the candidates in order. A loaded module stays loaded for the rest of the process, as a
// worker it started may still be running.
UpdateModuleLoad LoadUpdateModule(const std::vector<std::string>& candidates,
                                  const TextLookup& lookup = {});

// Loads the module from the candidates and runs its dialog with configPath. Empty when the
// dialog ran; otherwise what the user is told: that the update check cannot start, with every
// file looked for and why it could not be used.
std::string RunUpdateCheckFromModule(const std::vector<std::string>& candidates,
                                     const std::string& configPath, const TextLookup& lookup = {});
