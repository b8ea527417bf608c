// The one entry between the calculator and its update module. The module carries copies of the
// static libraries it needs, with their own globals (the executable's directory among them), so
// everything the dialog takes from the program crosses here as an argument.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The module's file name and its entry, extern "C" so that it is found by this plain name.
inline constexpr std::string_view kUpdateModuleFileName = "quorvel-update.so";
inline constexpr char kUpdateModuleEntryName[] = "QuorvelRunUpdateCheckV1";

// Runs the update dialog modally with the addresses read from the config.ini at configPath;
// 1 when the dialog ran, 0 when it could not.
using UpdateModuleEntry = int (*)(const char* configPath);

// Where the module is looked for, in order: in executableDir (a build or a portable copy), then
// in ../lib/quorvel/ beside it, as installed.
std::vector<std::string> UpdateModuleCandidates(std::string_view executableDir);

// The entry of the first candidate that loads and has it; null when none does. A loaded module
// stays loaded for the rest of the process, as a worker it started may still be running.
UpdateModuleEntry LoadUpdateModuleEntry(const std::vector<std::string>& candidates);

// Loads the module from the candidates and runs its dialog with configPath; false when no module
// could be loaded or the dialog did not run.
bool RunUpdateCheckFromModule(const std::vector<std::string>& candidates,
                              const std::string& configPath);
