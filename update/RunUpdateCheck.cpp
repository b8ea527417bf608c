#include "update/RunUpdateCheck.h"

#include "services/AppFiles.h"
#include "services/ModuleDir.h"
#include "update/UpdateModule.h"

#include <cstring>

std::string RunUpdateCheck(const TextLookup& lookup) {
    // The module belongs to the executable's own file, wherever the program keeps its settings
    // (g_szAppDir may name another folder, as in a test), so its place is worked out afresh.
    char executableDir[kModuleNameSize] = "";
    if (GetModuleDir(executableDir) == 0) {
        std::memcpy(executableDir, g_szAppDir, sizeof(executableDir));
    }
    const std::string moduleDir(executableDir, strnlen(executableDir, sizeof(executableDir)));
    return RunUpdateCheckFromModule(UpdateModuleCandidates(moduleDir), AppFilePath(kConfigFileName),
                                    lookup);
}
