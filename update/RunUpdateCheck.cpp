#include "RunUpdateCheck.h"

#include "AppFiles.h"
#include "ModuleDir.h"
#include "UpdateModule.h"

#include <cstring>

void RunUpdateCheck() {
    const std::string appDir(g_szAppDir, strnlen(g_szAppDir, sizeof(g_szAppDir)));
    RunUpdateCheckFromModule(UpdateModuleCandidates(appDir), AppFilePath(kConfigFileName));
}
