#include "update/UpdateModule.h"

#include "update/SharedObjectCheck.h"

#include <dlfcn.h>

namespace {

// The text in the user's language with %1, if it has one, replaced by what it names.
std::string Say(const TextLookup& lookup, const char* text, std::string_view named = {}) {
    std::string said = lookup ? lookup(text) : std::string(text);
    if (const std::size_t at = said.find("%1"); at != std::string::npos) {
        said.replace(at, 2, named);
    }
    return said;
}

// The loader's own words, without the file name it usually begins with: the caller names it.
std::string LoaderError(const std::string& path, const TextLookup& lookup) {
    const char* const error = dlerror();
    std::string text = error != nullptr ? error : Say(lookup, kCannotBeLoadedText);
    if (text.starts_with(path + ": ")) {
        text.erase(0, path.size() + 2);
    }
    return text;
}

} // namespace

std::vector<std::string> UpdateModuleCandidates(std::string_view executableDir) {
    const std::string directory(executableDir);
    return {directory + "/" + std::string(kUpdateModuleFileName),
            directory + "/../lib/quorvel/" + std::string(kUpdateModuleFileName)};
}

UpdateModuleLoad LoadUpdateModule(const std::vector<std::string>& candidates,
                                  const TextLookup& lookup) {
    UpdateModuleLoad load;
    for (const std::string& path : candidates) {
        // The loader would map a cut file and fault at its first touch, or wait forever for a
        // named pipe's writer: only a whole module of this machine reaches it.
        if (const std::string problem = SharedObjectProblem(path); !problem.empty()) {
            load.failures.push_back(path + ": " + problem);
            continue;
        }
        // RTLD_NOW: a module whose libraries are missing fails here, not halfway through a call.
        // The handle is never closed (see the header).
        void* const module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            load.failures.push_back(path + ": " + LoaderError(path, lookup));
            continue;
        }
        if (void* const entry = dlsym(module, kUpdateModuleEntryName); entry != nullptr) {
            load.entry = reinterpret_cast<UpdateModuleEntry>(entry);
            return load;
        }
        // Another program's library, or a module of an older or newer calculator.
        load.failures.push_back(path + ": " +
                                Say(lookup, kNotAnUpdateModuleText, kUpdateModuleEntryName));
        dlclose(module);
    }
    return load;
}

std::string RunUpdateCheckFromModule(const std::vector<std::string>& candidates,
                                     const std::string& configPath, const TextLookup& lookup) {
    const UpdateModuleLoad load = LoadUpdateModule(candidates, lookup);
    std::string problem;
    if (load.entry == nullptr) {
        problem = Say(lookup, kModuleNotLoadedText, kUpdateModuleFileName);
        for (const std::string& failure : load.failures) {
            problem += "\n\n" + failure;
        }
    } else if (load.entry(configPath.c_str()) != 1) {
        problem = Say(lookup, kDialogNotRunText);
    }
    return problem;
}
