#include "update/UpdateModule.h"

#include <dlfcn.h>

std::vector<std::string> UpdateModuleCandidates(std::string_view executableDir) {
    const std::string directory(executableDir);
    return {directory + "/" + std::string(kUpdateModuleFileName),
            directory + "/../lib/quorvel/" + std::string(kUpdateModuleFileName)};
}

UpdateModuleEntry LoadUpdateModuleEntry(const std::vector<std::string>& candidates) {
    for (const std::string& path : candidates) {
        // RTLD_NOW: a module whose libraries are missing fails here, not halfway through a call.
        // The handle is never closed (see the header).
        void* const module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            continue;
        }
        if (void* const entry = dlsym(module, kUpdateModuleEntryName); entry != nullptr) {
            return reinterpret_cast<UpdateModuleEntry>(entry);
        }
        dlclose(module);
    }
    return nullptr;
}

bool RunUpdateCheckFromModule(const std::vector<std::string>& candidates,
                              const std::string& configPath) {
    const UpdateModuleEntry entry = LoadUpdateModuleEntry(candidates);
    return entry != nullptr && entry(configPath.c_str()) == 1;
}
